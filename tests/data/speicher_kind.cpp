// Saves without end in its working folder, as the program does, for the test
// that kills it at any moment: a task set, a result file and the password
// file, each in turn in two versions, and a game appended to the log. After the first round it
// writes "bereit".

#include "data/aufgabensatz.h"
#include "results/einzelergebnis.h"
#include "results/gesamtergebnis.h"

#include <cstdio>
#include <memory>

#include "speicherstaende.h"

int main()
{
    const auto saetze = Zwei_Aufgabensaetze();
    const auto tabellen = Zwei_Ergebnistabellen();
    const auto passwoerter = Zwei_Passwortsaetze();
    for (int runde = 0;; ++runde) {
        Aufgabensatz_schreiben(*saetze[runde % 2], QStringLiteral("satz.AUS"));
        Einzelergebnis_schreiben(*tabellen[runde % 2], QStringLiteral("ergebnis.ERG"));
        Passwortsatz_schreiben(passwoerter[runde % 2]);
        Gesamtergebnis_anhaengen(Eintrag_des_Kindes(runde));
        if (runde == 0) {
            std::puts("bereit");
            std::fflush(stdout);
        }
    }
}
