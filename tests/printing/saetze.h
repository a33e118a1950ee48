#pragma once

#include "data/aufgabensatz.h"

// A set of n tasks whose texts name their numbers ("Anfang 3", "Ende 3.2");
// ending k of task t is true when k <= t mod 5. All 40 slots are filled.
inline Aufgabensatz Satz_mit(int n, const QString& thema = QStringLiteral("Flüsse"))
{
    Aufgabensatz satz{};
    Setzen(satz.Kopf.Satz_Thema, thema);
    Setzen(satz.Kopf.Satz_Anzahl, QString::number(n));
    for (int t = 1; t <= Max_Aufgaben; ++t) {
        Setzen(satz.Nr(t).Aussagenanfang, QStringLiteral("Anfang %1").arg(t));
        for (int k = 1; k <= 4; ++k) {
            Setzen(Aussagenende(satz.Nr(t), k), QStringLiteral("Ende %1.%2").arg(t).arg(k));
            Setze_wahr(satz.Nr(t), k, k <= t % 5);
        }
    }
    return satz;
}
