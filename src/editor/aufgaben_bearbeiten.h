#pragma once

#include "data/aufgabensatz.h"
#include "editor/editorzustand.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// What the editor's five fields and four tick boxes hold.
struct Aufgabentexte {
    QString Aussagenanfang;
    std::array<QString, 4> Aussagenenden;
    std::array<bool, 4> Wahr{};
};

// What the editor shows for task t: its texts and truth values when it is one
// of the set's tasks, otherwise empty fields and no ticks. The slots behind
// the count hold no task, and the header is never one.
Aufgabentexte Anzeige(const Aufgabensatz& satz, int t);

// The set's tasks 1 to its count (at most Max_Aufgaben), as Anzeige shows them.
std::vector<Aufgabentexte> Aufgaben_des_Satzes(const Aufgabensatz& satz);

// "aktual&isieren" with task c in the selector. Every field needs at least one
// character (a blank counts); otherwise nothing is stored and the edit stays
// open. A new task goes behind the last one, whatever the selector shows; a
// change goes into task c. Texts keep their first 100 characters. Returns the
// task to show afterwards: the last of the set.
std::optional<int> Aktualisieren(Editorzustand& zustand, Aufgabensatz& satz, int c, const Aufgabentexte& texte);

// "lö&schen" of task t, one of the set's: the later tasks move down by one and
// keep their order; the former last slot keeps its task behind the new count.
// Returns the task to show: the one that moved into number t, or the new last.
int Aufgabe_loeschen(Aufgabensatz& satz, int t);

// A new set without tasks under the given topic. Every slot is cleared to
// zero, so that nothing of the former set is written into the new set's file.
void Aufgabensatz_leeren(Aufgabensatz& satz, const Str<100>& thema);

// A new set of the given tasks under the topic, as a set is made new: every
// slot cleared first. Needs at most Max_Aufgaben tasks, each complete.
void Aufgabensatz_einsetzen(Aufgabensatz& satz, const Str<100>& thema, const std::vector<Aufgabentexte>& aufgaben);
