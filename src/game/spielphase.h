#pragma once

// Where a round of the game stands. Between games and before the first the
// game is at rest; a draw asks a task and opens its choice; closing the
// choice scores it and shows its solution; the last task's choice or a stop
// ends the game, which stays ended until its end has been recorded and it is
// reset.
enum class Spielphase { Ruhe, Wahl_offen, Ausgewertet, Beendet };

// What may be done with a game.
enum class Spielaktion {
    Aufgabe_ziehen,
    Wahl_auswerten,
    Stoppen,
    Zuruecksetzen,
    // Loading another task set or editing this one: the game reads the set
    // from the first draw until it is reset.
    Satz_wechseln,
};

// Whether the action is allowed in the phase; the game refuses the others.
bool Erlaubt(Spielphase phase, Spielaktion aktion);
