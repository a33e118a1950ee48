#pragma once

#include "data/aufgabensatz.h"
#include "ui/zeichenflaeche.h"

#include <QDateTime>
#include <functional>

// What the print settings ask for.
struct Druckeinstellungen {
    bool alle = true;    // all tasks, or the range from `von` to `bis`
    int von = 0, bis = 0;
    bool datum = true;   // print date and time in the page heads
    bool wahrheitswerte = true; // "w" or "f" before each ending
    bool kaestchen = true;      // a tick box at the right of each ending
    bool name = true;           // the player's name in the page heads
    bool erlaeuterung = false;  // the explanatory line in the head of page 1
    QString zusatzzeile;
};

// Prints the task set as a worksheet or a solution sheet, seven tasks a page
// (fewer on paper too short for seven), each page with its head. The clock is
// read for every page head.
void Aufgabensatz_drucken(Zeichenflaeche& flaeche, const Aufgabensatz& satz, const Druckeinstellungen& einstellungen,
                          const QString& spielername, const std::function<QDateTime()>& jetzt);
