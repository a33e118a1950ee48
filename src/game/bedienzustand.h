#pragma once

#include "game/spielphase.h"

#include <QString>

// Where the game stands, as the main window sees it.
struct Spiellage {
    Spielphase phase = Spielphase::Ruhe;
    int gestellt = 0; // tasks asked in the running game
    bool satz_hat_aufgaben = true;
    // The window shows the solution of the task scored last: after the
    // player closed a choice, and after a game's last task until the next
    // draw; not after a stop.
    bool loesung_gezeigt = false;
};

// What the main window's controls show: which can be used, which are
// visible, and the start button's caption and hint.
struct Bedienzustand {
    QString start_text;
    bool start = false;
    QString start_hinweis; // why the start button is off, or nothing
    bool wahl_abschliessen = false;
    bool stopp = false;
    bool auswahl_frei = false;     // the player's boxes take ticks
    bool loesung_sichtbar = false; // the solution's boxes and their caption
    bool bearbeitung = false;
    bool satz_oeffnen = false;
    bool einzelergebnisse = false;

    bool operator==(const Bedienzustand&) const = default;
};

Bedienzustand Bedienzustand_fuer(const Spiellage& lage);
