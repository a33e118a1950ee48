#include "game/spielphase.h"

bool Erlaubt(Spielphase phase, Spielaktion aktion)
{
    switch (aktion) {
    case Spielaktion::Aufgabe_ziehen:
        // An open choice is closed before the next task is asked.
        return phase == Spielphase::Ruhe || phase == Spielphase::Ausgewertet;
    case Spielaktion::Wahl_auswerten:
        // Only the choice of the task drawn last, and only once.
        return phase == Spielphase::Wahl_offen;
    case Spielaktion::Stoppen:
        return phase == Spielphase::Wahl_offen || phase == Spielphase::Ausgewertet;
    case Spielaktion::Zuruecksetzen:
        return phase == Spielphase::Beendet;
    case Spielaktion::Satz_wechseln:
        return phase == Spielphase::Ruhe;
    }
    return false;
}
