#include "editor/editorzustand.h"

#include "data/aufgabensatz.h"

bool Im_Satz(int t, int n)
{
    return t >= 1 && t <= n;
}

int Navigieren(Schritt schritt, int c, int n)
{
    switch (schritt) {
    case Schritt::Erste:
        return 1;
    case Schritt::Vorherige:
        return c > 1 ? c - 1 : c;
    case Schritt::Naechste:
        return c < n ? c + 1 : c;
    case Schritt::Letzte:
        return n;
    }
    return c;
}

Auswahl Auswahl_pruefen(const Editorzustand& zustand, int i, int n)
{
    const bool neue_Aufgabe = !zustand.Ansichtsmodus && zustand.Neue_Aufgabe;
    // A new task may go to the first free number, but no gap may open before it.
    if (neue_Aufgabe && i > n + 1)
        return {n + 1, Auswahl::Meldung::Nicht_ueberspringen};
    // Viewing and changing need a task of the set: a change stored into a free
    // number would lie behind the count, unseen.
    if (!neue_Aufgabe && i > n)
        return {n, Auswahl::Meldung::Datensatz_leer};
    return {i, Auswahl::Meldung::Keine};
}

bool Neue_Aufgabe_beginnen(Editorzustand& zustand, int n, int c)
{
    if (n >= Max_Aufgaben)
        return false;
    zustand.Neue_Aufgabe = true;
    zustand.Ansichtsmodus = false;
    zustand.Rueckkehr_Index = c;
    return true;
}

bool Bearbeitung_beginnen(Editorzustand& zustand, int n, int c)
{
    if (!Im_Satz(c, n))
        return false;
    zustand.Ansichtsmodus = false;
    zustand.Rueckkehr_Index = c;
    return true;
}

int Bearbeitung_abbrechen(Editorzustand& zustand)
{
    zustand.Ansichtsmodus = true;
    zustand.Neue_Aufgabe = false;
    return zustand.Rueckkehr_Index;
}

void Gesichert(Editorzustand& zustand)
{
    zustand.Ansichtsmodus = true;
}

Wache Wache_pruefen(const Editorzustand& zustand, bool satz_gesichert)
{
    if (!zustand.Ansichtsmodus)
        return Wache::Erst_aktualisieren;
    if (!satz_gesichert)
        return Wache::Sichern_fragen;
    return Wache::Frei;
}
