#include "results/tform_ges_ergebnis.h"

#include "app/programm.h"
#include "results/ergebnisfenster.h"
#include "ui/benutzeraktion.h"
#include "ui/runden.h"

#include <QMenu>
#include <QShowEvent>

TForm_Ges_Ergebnis::TForm_Ges_Ergebnis(Programm& programm)
    : m_umgebung(programm.umgebung), m_daten(programm.daten)
{
    setObjectName(QStringLiteral("Form_Ges_Ergebnis"));
    QMenu* datei = nullptr;
    StringGrid1 = Ergebnisfenster_einrichten(this, m_umgebung, Gesamt_Spalten, Gesamt_Zeilen, 0, datei);
    Menueeintrag(datei, QStringLiteral("druckendieangezeigtenGesamtErgebnisse1"),
                 QStringLiteral("&drucken (die angezeigten Gesamt-Ergebnisse)"));
    QAction* beenden = Menueeintrag(datei, QStringLiteral("beenden1"), QStringLiteral("&beenden"));
    connect(beenden, &QAction::triggered, this, &QDialog::reject);

    Spaltenbreiten_setzen();
    Gesamtergebnisse_anzeigen();
}

void TForm_Ges_Ergebnis::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    if (!ereignis->spontaneous())
        Benutzeraktion(m_umgebung, this, [this] {
            Gesamtergebnisse_lesen(m_daten.Gesamtliste);
            Gesamtergebnisse_anzeigen();
        });
}

void TForm_Ges_Ergebnis::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    // Maximised, the window reaches its final size only after it is shown.
    Spaltenbreiten_setzen();
}

void TForm_Ges_Ergebnis::Spaltenbreiten_setzen()
{
    StringGrid1->setColumnWidth(0, Runden(frameGeometry().width() / 15.0));
    StringGrid1->setColumnWidth(1, width() - StringGrid1->columnWidth(0) - 25);
}

void TForm_Ges_Ergebnis::Gesamtergebnisse_anzeigen()
{
    Raster_zeigen(StringGrid1, Gesamtergebnisse_Zellen(m_daten.Gesamtliste));
}
