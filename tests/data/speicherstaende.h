/*
 * Supplies recognisable contents for files that are overwritten again and again. Each pair holds
 * two versions that differ by their index, and the log entry is computed from the round number, so
 * the expected contents can be built anew from a number alone.
 */
#pragma once

#include "data/aufgabensatz.h"
#include "editor/passwortsatz.h"
#include "results/einzelergebnis.h"
#include "results/gesamtergebnis.h"

#include <array>
#include <cstring>
#include <memory>

// The versions the saving child writes in turn; the test knows them too.

inline std::array<std::unique_ptr<Aufgabensatz>, 2> Zwei_Aufgabensaetze()
{
    // The array owns both sets, and its index is the version number.
    std::array<std::unique_ptr<Aufgabensatz>, 2> saetze{std::make_unique<Aufgabensatz>(),
                                                        std::make_unique<Aufgabensatz>()};
    for (int v = 0; v < 2; ++v) {
        Beispielsatz_laden(*saetze[v]);
        Setzen(saetze[v]->Kopf.Satz_Thema, QStringLiteral("Fassung %1").arg(v));
        // Fills 32 bytes of entry 40 with 0x10 or 0x11, a second mark of the version besides the
        // title in the head.
        std::memset(saetze[v]->Nr(40).Wahrheitswerte, 0x10 + v, 32);
    }
    return saetze;
}

inline std::array<std::unique_ptr<Ergebnistabelle>, 2> Zwei_Ergebnistabellen()
{
    std::array<std::unique_ptr<Ergebnistabelle>, 2> tabellen{std::make_unique<Ergebnistabelle>(),
                                                             std::make_unique<Ergebnistabelle>()};
    for (int v = 0; v < 2; ++v) {
        Setzen(tabellen[v]->Kopf.Kopf_Name, QStringLiteral("Fassung %1").arg(v));
        Setzen(tabellen[v]->Kopf.Kopf_Punkte_moeglich, QStringLiteral("0"));
        // Entry 40 reads "(0.)" or "(1.)", matching the "Fassung" number in the head.
        Setzen(tabellen[v]->Nr(40).Nummer_Text, QStringLiteral("(%1.)").arg(v));
    }
    return tabellen;
}

// Two password records; what they hold does not matter here, only that each
// is written whole.
inline std::array<Passwortsatz, 2> Zwei_Passwortsaetze()
{
    std::array<Passwortsatz, 2> saetze{};
    for (int v = 0; v < 2; ++v) {
        // A hundred times "A" in version 0 and "B" in version 1.
        Setzen(saetze[v].Zeichenfeld, QString(100, QChar(u'A' + v)));
        saetze[v].Passwortlaenge = 20;
    }
    return saetze;
}

inline Gesamtergebnis Eintrag_des_Kindes(int runde)
{
    Gesamtergebnis e{};
    Setzen(e.Spielername, QStringLiteral("Kind"));
    e.Punkte = runde;
    // Tied to the points, so an entry can be checked by itself: round 3 gives 3 of 12.
    e.Punkte_moeglich = 4 * runde;
    return e;
}
