// Appends games to the total-results log of its working folder, as another
// Tessaro sharing that folder would. The results tests start several at once.
//
//   protokoll_schreiber NAME ANZAHL THEMA
//       waits for a line on its input, appends games 1 to ANZAHL - 1 of NAME
//       (k points of 4k), writes "bereit", waits for another line and appends
//       game ANZAHL. After each append it checks that the log has lost none
//       of its games, and fails if so.
//   protokoll_schreiber --absturz
//       takes the log's lock and ends without giving it back.
//   protokoll_schreiber --halten gesperrt|geschrieben NAME
//       appends one game of NAME, stops at that point of the append, writes
//       "halte" and waits there to be killed.

#include "data/standardfehler.h"
#include "results/gesamtergebnis.h"
#include "results/protokollsperre.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// Whatever the other program does, the log holds the newest appends of all:
// this program's games in it are its newest ones, without a gap, up to game k,
// unless the other program has pushed all of them out.
bool Nichts_verloren(const QString& name, int k)
{
    Gesamtergebnisliste liste;
    Gesamtergebnisse_lesen(liste);
    QList<int> eigene;
    for (int i = 0; i < liste.Anzahl; ++i)
        if (Text(liste.Eintraege[i].Spielername) == name)
            eigene << liste.Eintraege[i].Punkte;
    for (int j = 0; j < eigene.size(); ++j)
        if (eigene[j] != k - eigene.size() + 1 + j) {
            std::fprintf(stderr, "nach Spiel %d von %s fehlt eines\n", k, qPrintable(name));
            return false;
        }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argumente = app.arguments();
    if (argumente.value(1) == QStringLiteral("--absturz")) {
        const Protokollsperre sperre(Gesamtprotokoll + QStringLiteral(".lock"));
        ::_exit(0);
    }
    if (argumente.value(1) == QStringLiteral("--halten") && argumente.size() == 4) {
        const Anhaengeschritt halt = argumente[2] == QStringLiteral("gesperrt") ? Anhaengeschritt::Gesperrt
                                                                               : Anhaengeschritt::Geschrieben;
        Spielstand stand;
        stand.Spielername = argumente[3];
        stand.Punkte_moeglich = 4;
        auto satz = std::make_unique<Aufgabensatz>();
        Gesamtergebnis_anhaengen(Neuer_Eintrag(stand, *satz, QDateTime::currentDateTime()), Gesamtprotokoll, {},
                                 [halt](Anhaengeschritt schritt) {
                                     if (schritt != halt)
                                         return;
                                     std::printf("halte\n");
                                     std::fflush(stdout);
                                     for (;;)
                                         QThread::sleep(60);
                                 });
        return 3; // not killed where it stopped
    }
    if (argumente.size() != 4)
        return 2;

    Spielstand stand;
    stand.Spielername = argumente[1];
    auto satz = std::make_unique<Aufgabensatz>();
    Setzen(satz->Kopf.Satz_Thema, argumente[3]);
    const int anzahl = argumente[2].toInt();
    std::getchar();
    try {
        for (int k = 1; k <= anzahl; ++k) {
            if (k == anzahl) {
                std::printf("bereit\n");
                std::fflush(stdout);
                std::getchar();
            }
            stand.Punkte = k;
            stand.Punkte_moeglich = 4 * k;
            Gesamtergebnis_anhaengen(Neuer_Eintrag(stand, *satz, QDateTime::currentDateTime()));
            if (!Nichts_verloren(stand.Spielername, k))
                return 1;
        }
    } catch (const Standardfehler& fehler) {
        std::fprintf(stderr, "%s\n", fehler.what());
        return 1;
    }
    return 0;
}
