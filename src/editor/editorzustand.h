#pragma once

// The editing level's state, which lives for the whole run, and the rules that
// move it: which task the selector may show, where the navigation goes, when
// an edit may begin, and what a file command or the closing must ask first.
// Task numbers are 1 to 40; 0 stands for no task (the selector shows no entry).
struct Editorzustand {
    // No task is being entered or changed.
    bool Ansichtsmodus = true;
    // While a task is entered or changed: the pending edit creates a new task.
    bool Neue_Aufgabe = false;
    // The task shown when the pending edit began; cancelling returns to it.
    int Rueckkehr_Index = 0;
};

// Whether task t is one of the n tasks of the set.
bool Im_Satz(int t, int n);

enum class Schritt { Erste, Vorherige, Naechste, Letzte };

// The task a navigation button shows, from task c of n.
int Navigieren(Schritt schritt, int c, int n);

// What the selector shows when the user picks task number i of a set of n.
struct Auswahl {
    enum class Meldung { Keine, Nicht_ueberspringen, Datensatz_leer };
    int Nummer;
    Meldung meldung;
};
Auswahl Auswahl_pruefen(const Editorzustand& zustand, int i, int n);

// "ne&ue" from task c of n; false when the set is full.
bool Neue_Aufgabe_beginnen(Editorzustand& zustand, int n, int c);
// "&bearbeiten" of task c of n; false when the selector shows none of the set's tasks.
bool Bearbeitung_beginnen(Editorzustand& zustand, int n, int c);
// "&abbrechen": returns the task to show again.
int Bearbeitung_abbrechen(Editorzustand& zustand);
// After a successful save.
void Gesichert(Editorzustand& zustand);

// What stands before a file command and before the editor closes.
enum class Wache {
    Erst_aktualisieren, // a task is being entered or changed
    Sichern_fragen,     // the set holds unsaved changes
    Frei,
};
Wache Wache_pruefen(const Editorzustand& zustand, bool satz_gesichert);
