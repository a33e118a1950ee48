/*
 * Moves tasks between the slots of a set and the plain texts the editor works with. The count in
 * the set's header decides which slots are tasks, so storing, deleting and clearing each keep it
 * in step with the slots. Tasks and endings are numbered from 1, the arrays of Aufgabentexte from
 * 0.
 */
#include "editor/aufgaben_bearbeiten.h"

#include <algorithm>
#include <cstring>

namespace {

bool Vollstaendig(const Aufgabentexte& texte)
{
    return !texte.Aussagenanfang.isEmpty()
           && std::none_of(texte.Aussagenenden.begin(), texte.Aussagenenden.end(),
                           [](const QString& ende) { return ende.isEmpty(); });
}

void Speichern(Aufgabe& ziel, const Aufgabentexte& texte)
{
    Setzen(ziel.Aussagenanfang, texte.Aussagenanfang);
    std::memset(ziel.Wahrheitswerte, 0, sizeof ziel.Wahrheitswerte);
    for (int k = 1; k <= 4; ++k) {
        Setzen(Aussagenende(ziel, k), texte.Aussagenenden[k - 1]);
        Setze_wahr(ziel, k, texte.Wahr[k - 1]);
    }
}

void Anzahl_setzen(Aufgabensatz& satz, int n)
{
    Setzen(satz.Kopf.Satz_Anzahl, QString::number(n));
}

} // namespace

Aufgabentexte Anzeige(const Aufgabensatz& satz, int t)
{
    Aufgabentexte texte;
    if (!Im_Satz(t, Anzahl(satz)))
        return texte;
    const Aufgabe& aufgabe = satz.Nr(t);
    texte.Aussagenanfang = Text(aufgabe.Aussagenanfang);
    for (int k = 1; k <= 4; ++k) {
        texte.Aussagenenden[k - 1] = Text(Aussagenende(aufgabe, k));
        texte.Wahr[k - 1] = Ist_wahr(aufgabe, k);
    }
    return texte;
}

std::vector<Aufgabentexte> Aufgaben_des_Satzes(const Aufgabensatz& satz)
{
    std::vector<Aufgabentexte> aufgaben;
    for (int t = 1; t <= std::clamp(Anzahl(satz), 0, Max_Aufgaben); ++t)
        aufgaben.push_back(Anzeige(satz, t));
    return aufgaben;
}

std::optional<int> Aktualisieren(Editorzustand& zustand, Aufgabensatz& satz, int c, const Aufgabentexte& texte)
{
    if (!Vollstaendig(texte))
        return std::nullopt;
    int ziel = c;
    if (zustand.Neue_Aufgabe) {
        // With 12 tasks the new one becomes number 13. A full set must not get here:
        // Neue_Aufgabe_beginnen refuses to start an edit at Max_Aufgaben.
        ziel = Anzahl(satz) + 1;
        Anzahl_setzen(satz, ziel);
        zustand.Neue_Aufgabe = false;
    }
    Speichern(satz.Nr(ziel), texte);
    zustand.Ansichtsmodus = true;
    return Anzahl(satz);
}

int Aufgabe_loeschen(Aufgabensatz& satz, int t)
{
    const int n = Anzahl(satz);
    // Ascending order is needed, as each slot must be copied before it is overwritten: deleting 2
    // of 4 copies 3 to 2, then 4 to 3.
    for (int j = t + 1; j <= n; ++j)
        satz.Nr(j - 1) = satz.Nr(j);
    Anzahl_setzen(satz, n - 1);
    // Deleting the only task gives 0, the number for no task.
    return t == n ? t - 1 : t;
}

void Aufgabensatz_leeren(Aufgabensatz& satz, const Str<100>& thema)
{
    Setzen(satz.Kopf.Satz_Thema, thema);
    Anzahl_setzen(satz, 0);
    std::memset(static_cast<void*>(satz.Aufgaben), 0, sizeof satz.Aufgaben);
}

void Aufgabensatz_einsetzen(Aufgabensatz& satz, const Str<100>& thema, const std::vector<Aufgabentexte>& aufgaben)
{
    Aufgabensatz_leeren(satz, thema);
    for (int t = 1; t <= int(aufgaben.size()); ++t)
        Speichern(satz.Nr(t), aufgaben[t - 1]);
    // Clearing has set the count to 0, so it is written again after the slots are filled.
    Anzahl_setzen(satz, int(aufgaben.size()));
}
