/*
 * Shows the total-results list in a grid, filled once on construction and again each time the
 * results object signals a new reading. The window keeps no list of its own: saving and printing
 * go back to the results object when they need it. Column widths depend on the window's width and
 * are set on construction and on each resize.
 */
#include "results/tform_ges_ergebnis.h"

#include "results/ergebnisse.h"
#include "results/ergebnis_druck.h"
#include "results/ergebnis_tabelle.h"
#include "results/ergebnisfenster.h"
#include "results/spaltenbreiten.h"
#include "ui/benutzeraktion.h"
#include "ui/fensterbau.h"
#include "ui/tabelle_speichern.h"

#include <QMenu>

TForm_Ges_Ergebnis::TForm_Ges_Ergebnis(QWidget* eltern, Umgebung& umgebung, const Ergebnisse& ergebnisse,
                                       Umgebung::Druckdialog& druckdialog)
    : QDialog(eltern),
      m_umgebung(umgebung),
      m_ergebnisse(ergebnisse),
      m_druckdialog(druckdialog),
      Tabelle_speichern_Dialog(Tabellendialog())
{
    setObjectName(QStringLiteral("Form_Ges_Ergebnis"));
    // The window has no caption text; an empty one would show the program's name.
    Titel_setzen(this, QStringLiteral(" "));
    QMenu* datei = nullptr;
    // datei is null until this call sets it to the menu, so the entries below have to be made
    // after it. The 0 means no fixed rows.
    StringGrid1 = Ergebnisfenster_einrichten(this, m_umgebung, Gesamt_Spalten, Gesamt_Zeilen, 0, datei);
    StringGrid1->setAccessibleName(QStringLiteral("Gesamt-Ergebnisse"));
    QAction* als_Tabelle =
        Menueeintrag(datei, QStringLiteral("AlsTabellespeichern1"), QStringLiteral("Als &Tabelle speichern …"));
    QAction* drucken = Menueeintrag(datei, QStringLiteral("druckendieangezeigtenGesamtErgebnisse1"),
                                    QStringLiteral("&drucken (die angezeigten Gesamt-Ergebnisse)"));
    QAction* ansicht = Seitenansicht_Eintrag(datei);
    QAction* beenden = Menueeintrag(datei, QStringLiteral("beenden1"), QStringLiteral("&beenden"));
    // The list is fetched inside the lambda, so the saved table holds the log as last read at that
    // moment, not as it was when the window was built.
    connect(als_Tabelle, &QAction::triggered, this, Als_Aktion(m_umgebung, this, [this] {
                Tabelle_speichern(m_umgebung, this, Tabelle_speichern_Dialog,
                                  Gesamtergebnisse_als_Tabelle(m_ergebnisse.Gesamtliste()));
            }));
    // The printer chosen for task sets prints here too.
    Druckeintraege_verbinden(this, m_umgebung, drucken, ansicht, m_druckdialog, [this] {
        // The count is taken anew on each call, so it belongs to the same reading as the rows now
        // in the grid.
        return Rasterausdruck(m_umgebung, StringGrid1, m_ergebnisse.Gesamtliste().Anzahl, &Gesamtergebnisse_drucken);
    });
    connect(beenden, &QAction::triggered, this, &QDialog::reject);

    Spaltenbreiten_setzen();
    // The grid lists the log as last read, and follows each new reading.
    Liste_zeigen();
    connect(&m_ergebnisse, &Ergebnisse::Gesamtliste_gelesen, this, &TForm_Ges_Ergebnis::Liste_zeigen);
}

void TForm_Ges_Ergebnis::Liste_zeigen()
{
    Raster_zeigen(StringGrid1, Gesamtergebnisse_Zellen(m_ergebnisse.Gesamtliste()));
}

void TForm_Ges_Ergebnis::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    // Maximised, the window reaches its final size only after it is shown.
    Spaltenbreiten_setzen();
}

void TForm_Ges_Ergebnis::Spaltenbreiten_setzen()
{
    // Both widths are passed, with and without the window frame. Before the window is first shown
    // the frame is not yet known, so the widths set by the constructor are provisional.
    const auto breiten = Spaltenbreiten_Gesamt(frameGeometry().width(), width());
    for (int spalte = 0; spalte < int(breiten.size()); ++spalte)
        StringGrid1->setColumnWidth(spalte, breiten[spalte]);
}
