#pragma once

#include "results/ergebniszellen.h"
#include "ui/umgebung.h"
#include "ui/zeichenflaeche.h"

#include <QDateTime>
#include <QTableWidget>
#include <functional>

class QAction;
class QDialog;
class QMenu;

// What both results windows share: scaled to the screen and shown maximised,
// a "&Datei" menu, and a grid filling the rest of the window with column 0
// and the first rows fixed and green, the other cells navy, all text white.
// The user reads the grid and does not edit it. Returns the grid; the menu is
// found as `menue`.
QTableWidget* Ergebnisfenster_einrichten(QDialog* fenster, Umgebung& umgebung, int spalten, int zeilen,
                                         int feste_zeilen, QMenu*& menue);

// The grid's font; the rows follow its height.
void Rasterschrift_setzen(QTableWidget* grid, const QFont& schrift);

// The texts the grid shows.
template <std::size_t Spalten>
Raster<Spalten> Raster_lesen(const QTableWidget* grid)
{
    Raster<Spalten> raster(grid->rowCount());
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
        for (std::size_t spalte = 0; spalte < Spalten; ++spalte)
            raster[zeile][spalte] = grid->item(zeile, int(spalte))->text();
    return raster;
}

// Puts the texts into the grid; every cell not named in them is emptied.
template <std::size_t Spalten>
void Raster_zeigen(QTableWidget* grid, const Raster<Spalten>& raster)
{
    for (int zeile = 0; zeile < grid->rowCount(); ++zeile)
        for (std::size_t spalte = 0; spalte < Spalten; ++spalte)
            grid->item(zeile, int(spalte))->setText(zeile < int(raster.size()) ? raster[zeile][spalte] : QString());
}

// A results printout: the grid's cells, how many entries of them are filled,
// and the clock for the page heads.
template <std::size_t Spalten>
using Rasterdruck = void (*)(Zeichenflaeche&, const Raster<Spalten>&, int, const std::function<QDateTime()>&);

// The printout of what the grid shows now: its cells are read at once, so
// that the pages show this moment's grid however often they are drawn.
template <std::size_t Spalten>
Ausdruck Rasterausdruck(Umgebung& umgebung, const QTableWidget* grid, int anzahl, Rasterdruck<Spalten> drucken)
{
    return [&umgebung, zellen = Raster_lesen<Spalten>(grid), anzahl, drucken](Zeichenflaeche& flaeche) {
        drucken(flaeche, zellen, anzahl, [&umgebung] { return umgebung.Jetzt(); });
    };
}

// The window's print and preview entries: each sends the printout
// `ausdruck` makes at that moment through the print dialog, as one user
// action of the window.
void Druckeintraege_verbinden(QDialog* fenster, Umgebung& umgebung, QAction* drucken, QAction* ansicht,
                              Umgebung::Druckdialog& dialog, std::function<Ausdruck()> ausdruck);
