/*
 * Builds the body the results windows share and connects their print entries. The menu bar comes
 * first, because its height goes into the scaling; window size, fonts and grid then follow from
 * the scale found. The grid gets all its cell items once, and afterwards the header's templates
 * only read or replace their texts. Printing asks for the printout when an entry is chosen, not
 * when it is connected.
 */
#include "results/ergebnisfenster.h"

#include "results/feste_zeilen.h"
#include "ui/benutzeraktion.h"
#include "ui/farben.h"
#include "ui/fensterbau.h"
#include "ui/schriften.h"
#include "ui/skalierung.h"
#include "ui/umgebung.h"

#include <QAction>
#include <QDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

// Every cell must get an item here: Raster_lesen and Raster_zeigen follow the pointer from item()
// without testing it, so a cell left without one would crash them.
QTableWidget* Raster_anlegen(QWidget* eltern, int spalten, int zeilen, int feste_zeilen, const QFont& schrift)
{
    auto* grid = Anlegen<QTableWidget>(eltern, QStringLiteral("StringGrid1"));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setColumnCount(spalten);
    grid->setRowCount(zeilen);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    Rasterschrift_setzen(grid, schrift);
    QPalette palette = grid->palette();
    // The items colour only their own cells; the base colour fills the area beyond the last row
    // and column.
    palette.setColor(QPalette::Base, Marineblau);
    grid->setPalette(palette);
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        for (int spalte = 0; spalte < spalten; ++spalte) {
            auto* zelle = new QTableWidgetItem;
            // Enabled alone, without the selectable and editable flags, keeps the text in its full
            // colour but lets the user change nothing.
            zelle->setFlags(Qt::ItemIsEnabled);
            zelle->setBackground(spalte == 0 || zeile < feste_zeilen ? Gruen : Marineblau);
            zelle->setForeground(Weiss);
            grid->setItem(zeile, spalte, zelle);
        }
    }
    return grid;
}

} // namespace

QTableWidget* Ergebnisfenster_einrichten(QDialog* fenster, Umgebung& umgebung, int spalten, int zeilen,
                                         int feste_zeilen, QMenu*& menue)
{
    auto* leiste = Anlegen<QMenuBar>(fenster, QStringLiteral("MainMenu1"));
    menue = leiste->addMenu(QStringLiteral("&Datei"));
    menue->setObjectName(QStringLiteral("Datei1"));

    // The grid scrolls, so the window scales as the main window does.
    const int menueleiste = Menuehoehe(
        leiste, Fensterschrift(Schriftgroesse_Ergebnisse(Nach_Bildschirmbreite(umgebung.Bildschirm()).Schriftbreite)));
    const Fensterskalierung skalierung = Zeilenfenster_skalieren(umgebung, fenster, menueleiste);
    const int s = skalierung.s;
    // Restored from maximised, it takes the size the main window is designed with.
    Normalgroesse_setzen(fenster, QSize(Skaliert(798, s), Skaliert(566, s)), umgebung);
    const QFont schrift = Fensterschrift(Schriftgroesse_Ergebnisse(skalierung.Schriftbreite));
    fenster->setFont(schrift);
    Menueschrift_setzen(leiste, schrift);
    fenster->setWindowState(Qt::WindowMaximized);

    // The grid has a font of its own, scaled from 13, which takes precedence over the window's
    // font set above.
    QTableWidget* grid = Raster_anlegen(fenster, spalten, zeilen, feste_zeilen, Schrift(Skaliert(13, s), false));
    // To QTableWidget the first rows are ordinary ones that scroll away with the rest, so holding
    // them in place takes a helper.
    if (feste_zeilen > 0)
        new Feste_Zeilen(grid, feste_zeilen);
    auto* anordnung = new QVBoxLayout(fenster);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->setSpacing(0);
    // As the layout's menu bar it stands above the grid and takes its height off the space the
    // grid fills.
    anordnung->setMenuBar(leiste);
    anordnung->addWidget(grid);
    return grid;
}

void Rasterschrift_setzen(QTableWidget* grid, const QFont& schrift)
{
    // The font first: a change of the font sets the rows back to the style's
    // height. The fixed rows follow the rows.
    grid->setFont(schrift);
    // Six pixels of room beyond the font's height: a font 20 pixels high gives rows of 26.
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(schrift).height() + 6);
}

// The environment and the dialog are captured by reference and must outlive the window, while
// `ausdruck` is copied into both connections. With the window as context, the connections end when
// it is destroyed.
void Druckeintraege_verbinden(QDialog* fenster, Umgebung& umgebung, QAction* drucken, QAction* ansicht,
                              Umgebung::Druckdialog& dialog, std::function<Ausdruck()> ausdruck)
{
    QObject::connect(drucken, &QAction::triggered, fenster, Als_Aktion(umgebung, fenster, [=, &umgebung, &dialog] {
                         umgebung.Drucken(fenster, dialog, ausdruck());
                     }));
    QObject::connect(ansicht, &QAction::triggered, fenster, Als_Aktion(umgebung, fenster, [=, &umgebung, &dialog] {
                         umgebung.Seitenansicht(fenster, dialog, ausdruck());
                     }));
}
