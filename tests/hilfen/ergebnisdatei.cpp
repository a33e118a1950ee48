/*
 * Builds a finished game in memory from the wanted verdicts and passes it through the program's
 * table builder and writer. Tasks and endings count from 1, while the list and the verdict strings
 * count from 0. Each verdict string must have at least four characters.
 */
#include "ergebnisdatei.h"

#include "results/einzelergebnis.h"

#include <memory>

void Ergebnisdatei_schreiben(const Aufgabensatz& satz, const QString& name,
                             const std::vector<std::pair<int, QString>>& gestellt, const QString& datei)
{
    Aufgezeichnetes_Spiel spiel;
    Setzen(spiel.Spielername, name);
    Setzen(spiel.Spielthema, Text(satz.Kopf.Satz_Thema));
    Setzen(spiel.Zeitpunkt, QStringLiteral("17.12.2026-09:30:05"));
    spiel.Anzahl_gestellt = int(gestellt.size());
    for (int r = 1; r <= spiel.Anzahl_gestellt; ++r) {
        const auto& [t, urteil] = gestellt[r - 1];
        spiel.Reihenfolge[r] = t;
        for (int k = 1; k <= 4; ++k) {
            const bool wahr = Ist_wahr(satz.Nr(t), k);
            const bool richtig = urteil[k - 1] == u'r';
            spiel.Loesung_wf[t][k] = wahr ? QStringLiteral("w") : QStringLiteral(" f");
            // The choice follows from truth and verdict: a false ending decided wrongly has both
            // flags false, hence "w". "rrfr" scores 3 - 1 = 2 of 4.
            spiel.Wahl_wf[t][k] = wahr == richtig ? QStringLiteral("w") : QStringLiteral(" f");
            spiel.Punkte += richtig ? 1 : -1;
        }
        spiel.Punkte_moeglich += 4;
    }
    auto tabelle = std::make_unique<Ergebnistabelle>();
    Einzelergebnis_aufbauen(*tabelle, spiel, satz);
    Einzelergebnis_schreiben(*tabelle, datei);
}
