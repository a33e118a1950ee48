#include "game/bedienzustand.h"

#include "game/spielregeln.h"

namespace {

const QString Hinweis_keine_Aufgaben = QStringLiteral(
    "Dieser Aufgabensatz enthält keine Aufgaben. Öffnen Sie über 'Datei/ Datensatz-Datei öffnen' einen anderen.");

// The start button names the task asked now while its choice is open, the
// next one once it is scored, and the first of the next game otherwise.
int Aufgabe_auf_dem_Startknopf(const Spiellage& lage)
{
    switch (lage.phase) {
    case Spielphase::Wahl_offen:
        return lage.gestellt;
    case Spielphase::Ausgewertet:
        return lage.gestellt + 1;
    case Spielphase::Ruhe:
    case Spielphase::Beendet:
        break;
    }
    return 1;
}

} // namespace

Bedienzustand Bedienzustand_fuer(const Spiellage& lage)
{
    const bool ruhe = lage.phase == Spielphase::Ruhe;
    // A set without tasks has nothing to ask: until one with tasks is
    // loaded, a game cannot begin, and the menu stays open to load another.
    const bool leer = ruhe && !lage.satz_hat_aufgaben;
    Bedienzustand z;
    z.start_text = Startknopf_Text(Aufgabe_auf_dem_Startknopf(lage));
    z.start = Erlaubt(lage.phase, Spielaktion::Aufgabe_ziehen) && !leer;
    z.start_hinweis = leer ? Hinweis_keine_Aufgaben : QString();
    z.wahl_abschliessen = Erlaubt(lage.phase, Spielaktion::Wahl_auswerten);
    z.stopp = Erlaubt(lage.phase, Spielaktion::Stoppen);
    z.auswahl_frei = Erlaubt(lage.phase, Spielaktion::Wahl_auswerten);
    z.loesung_sichtbar = lage.loesung_gezeigt && lage.phase != Spielphase::Wahl_offen;
    z.bearbeitung = Erlaubt(lage.phase, Spielaktion::Satz_wechseln);
    z.satz_oeffnen = Erlaubt(lage.phase, Spielaktion::Satz_wechseln);
    // The last game's record is being replaced while a game runs.
    z.einzelergebnisse = ruhe;
    return z;
}
