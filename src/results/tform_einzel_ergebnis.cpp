#include "results/tform_einzel_ergebnis.h"

#include "data/aufgabensatz_dokument.h"
#include "data/zeichensatz.h"
#include "results/ergebnisse.h"
#include "results/ergebnis_druck.h"
#include "results/ergebnis_tabelle.h"
#include "results/ergebnisfenster.h"
#include "results/fehler_wiederholen.h"
#include "results/spaltenbreiten.h"
#include "ui/benutzeraktion.h"
#include "ui/fensterbau.h"
#include "ui/tabelle_speichern.h"

#include <QMenu>
#include <QShowEvent>

TForm_Einzel_Ergebnis::TForm_Einzel_Ergebnis(QWidget* eltern, Umgebung& umgebung, Ergebnisse& ergebnisse,
                                             const Aufgabensatz_Dokument& dokument,
                                             std::function<QString()> spielername)
    : QDialog(eltern),
      m_umgebung(umgebung),
      m_ergebnisse(ergebnisse),
      m_dokument(dokument),
      m_spielername(std::move(spielername)),
      Tabelle_speichern_Dialog(Tabellendialog())
{
    setObjectName(QStringLiteral("Form_Einzel_Ergebnis"));
    QMenu* datei = nullptr;
    StringGrid1 = Ergebnisfenster_einrichten(this, m_umgebung, Einzel_Spalten, Einzel_Zeilen, Einzel_feste_Zeilen, datei);
    StringGrid1->setAccessibleName(QStringLiteral("Einzel-Ergebnisse"));
    // The grid's text is 8 points at every screen size, so that a game of
    // several tasks fits on a screen; its rows follow the text.
    QFont schrift = StringGrid1->font();
    schrift.setPointSize(8);
    Rasterschrift_setzen(StringGrid1, schrift);
    QAction* oeffnen = Menueeintrag(datei, QStringLiteral("ffneneineEinzelErgebnisDatei1"),
                                    QStringLiteral("ö&ffnen (eine Einzel-Ergebnis-Datei)"));
    QAction* als_Tabelle =
        Menueeintrag(datei, QStringLiteral("AlsTabellespeichern1"), QStringLiteral("Als &Tabelle speichern …"));
    datei->addSeparator();
    Fehlerwiederholen1 =
        Menueeintrag(datei, QStringLiteral("Fehlerwiederholen1"), QStringLiteral("Fehler &wiederholen"));
    datei->addSeparator();
    QAction* drucken = Menueeintrag(datei, QStringLiteral("druckendasangezeigte1"),
                                    QStringLiteral("&drucken (das angezeigte Einzel-Ergebnis)"));
    QAction* ansicht = Seitenansicht_Eintrag(datei);
    datei->addSeparator();
    QAction* beenden = Menueeintrag(datei, QStringLiteral("beenden1"), QStringLiteral("&beenden"));

    connect(oeffnen, &QAction::triggered, this,
            Als_Aktion(m_umgebung, this, [this] { ffneneineEinzelErgebnisDatei1Click(); }));
    connect(als_Tabelle, &QAction::triggered, this, Als_Aktion(m_umgebung, this, [this] {
                Tabelle_speichern(m_umgebung, this, Tabelle_speichern_Dialog, Einzelergebnis_als_Tabelle(m_gezeigt));
            }));
    Druckeintraege_verbinden(this, m_umgebung, drucken, ansicht, PrintDialog1, [this] {
        return Rasterausdruck(m_umgebung, StringGrid1, Anzahl_angezeigt(), &Einzelergebnis_drucken);
    });
    connect(beenden, &QAction::triggered, this, &QDialog::reject);
    // The window closes first, so that the game begins over the main window.
    connect(Fehlerwiederholen1, &QAction::triggered, this, Als_Aktion(m_umgebung, this, [this] {
                std::shared_ptr<const Aufgabensatz> satz = Wiederholungssatz(m_gezeigt);
                if (Anzahl(*satz) == 0)
                    return;
                accept();
                emit Wiederholung_gewuenscht(std::move(satz));
            }));

    Spaltenbreiten_setzen();
    // A game recorded replaces what the grid showed, the file opened here
    // included.
    connect(&m_ergebnisse, &Ergebnisse::Spiel_aufgezeichnet, this, &TForm_Einzel_Ergebnis::Letztes_Spiel_zeigen);
}

void TForm_Einzel_Ergebnis::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    if (!ereignis->spontaneous())
        FormActivate();
}

void TForm_Einzel_Ergebnis::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    // Maximised, the window reaches its final size only after it is shown.
    Spaltenbreiten_setzen();
}

// Every opening starts with the last game, whatever file was shown before,
// under the name the player has now.
void TForm_Einzel_Ergebnis::FormActivate()
{
    Spaltenbreiten_setzen();
    Letztes_Spiel_zeigen();
}

void TForm_Einzel_Ergebnis::Letztes_Spiel_zeigen()
{
    Titel_setzen(this, QStringLiteral("   das letzte Einzel-Ergebnis"));
    Einzelergebnis_anzeigen();
}

void TForm_Einzel_Ergebnis::Spaltenbreiten_setzen()
{
    const auto breiten = Spaltenbreiten_Einzel(frameGeometry().width(), width());
    for (int spalte = 0; spalte < int(breiten.size()); ++spalte)
        StringGrid1->setColumnWidth(spalte, breiten[spalte]);
}

void TForm_Einzel_Ergebnis::Einzelergebnis_anzeigen()
{
    Ergebnisansicht ansicht = Ansicht_letztes_Spiel(m_ergebnisse.Letztes_Spiel(), m_dokument.Satz());
    // The head shows the name that is current when the grid is filled, as
    // the record would keep it.
    Str<20> name{};
    Setzen(name, m_spielername());
    ansicht.Name = Text(name);
    Zeigen(ansicht);
}

void TForm_Einzel_Ergebnis::Zeigen(const Ergebnisansicht& ansicht)
{
    m_gezeigt = ansicht;
    Raster_zeigen(StringGrid1, Einzelergebnis_Zellen(m_gezeigt));
    Fehlerwiederholen1->setEnabled(Anzahl(*Wiederholungssatz(m_gezeigt)) > 0);
}

void TForm_Einzel_Ergebnis::ffneneineEinzelErgebnisDatei1Click()
{
    const QString datei = m_umgebung.Datei_oeffnen(this, OpenDialog1);
    if (datei.isEmpty())
        return;
    m_ergebnisse.Ergebnisdatei_laden(datei);
    Titel_setzen(this, QStringLiteral("Daten aus ") + Sichtbar(datei));
    Zeigen(Ansicht_Ergebnistabelle(m_ergebnisse.Einzelergebnis()));
}
