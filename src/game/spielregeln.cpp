/*
 * Holds the rules of the game as functions without state of their own: drawing a task, scoring a
 * choice, and the texts and bar width that show the score. The one thing that lasts between calls
 * is the random engine inside the generator.
 */
#include "game/spielregeln.h"

#include "ui/runden.h"

#include <algorithm>
#include <memory>
#include <random>

namespace {

bool Schon_gestellt(int t, const Spielstand& stand)
{
    // Only the first Anzahl_gestellt entries count; later ones may be left from an earlier game.
    const auto anfang = stand.Reihenfolge.begin() + 1;
    return std::find(anfang, anfang + stand.Anzahl_gestellt, t) != anfang + stand.Anzahl_gestellt;
}

} // namespace

int Aufgabe_auslosen(int n, const Spielstand& stand, const Zufallszahl& zufall)
{
    constexpr int Versuche = 301;
    for (int versuch = 0; versuch < Versuche; ++versuch) {
        const int c = zufall(n);
        if (!Schon_gestellt(c, stand))
            return c;
    }
    // With tasks 1 and 3 of 3 asked, this gives 2. The loop has no upper bound and relies on a
    // free number.
    int c = 1;
    while (Schon_gestellt(c, stand))
        ++c;
    return c;
}

Zufallszahl Zufallsgenerator(quint64 saat)
{
    // Shared, because copying a std::function copies its target: all copies then advance one
    // engine instead of repeating the same draws.
    auto engine = std::make_shared<std::mt19937_64>(saat);
    return [engine](int n) { return std::uniform_int_distribution<int>(1, n)(*engine); };
}

QString Wf(bool wahr)
{
    return wahr ? QStringLiteral("w") : QStringLiteral(" f");
}

Bewertung Wahl_bewerten(const Aufgabe& aufgabe, const std::array<bool, 4>& angekreuzt)
{
    Bewertung b;
    for (int k = 1; k <= 4; ++k) {
        b.richtig[k - 1] = Ist_wahr(aufgabe, k) == angekreuzt[k - 1];
        b.punkte += b.richtig[k - 1] ? 1 : -1;
    }
    return b;
}

int Balkenbreite(int W, int punkte, int punkte_moeglich)
{
    if (punkte_moeglich == 0)
        return 0;
    // The order of evaluation decides how halves round; it stays exactly so.
    return Runden(W * (punkte / (punkte_moeglich / 100.0)) / 100);
}

QString Punktetext(int punkte, int punkte_moeglich)
{
    return QStringLiteral("Bisher wurden   ") + QString::number(punkte) + QStringLiteral("   von   ")
           + QString::number(punkte_moeglich) + QStringLiteral("  möglichen Punkten erreicht.");
}

QString Startknopf_Text(int naechste_aufgabe)
{
    return QStringLiteral("&Aufgabe %1 stellen").arg(naechste_aufgabe);
}
