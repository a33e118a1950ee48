#pragma once

#include "data/str.h"

#include <cstddef>

constexpr int Max_Aufgaben = 40;

// One task: a statement beginning, four proposed endings and which of them are
// true. The truth values are a set of the numbers 0 to 255 in 32 bytes; member
// k (1 to 4) means ending k is true.
struct Aufgabe {
    Str<100> Aussagenanfang;
    Str<100> Aussagenende_1;
    Str<100> Aussagenende_2;
    Str<100> Aussagenende_3;
    Str<100> Aussagenende_4;
    unsigned char Wahrheitswerte[32];
};
static_assert(sizeof(Aufgabe) == 537);
static_assert(offsetof(Aufgabe, Aussagenende_1) == 101);
static_assert(offsetof(Aufgabe, Aussagenende_4) == 404);
static_assert(offsetof(Aufgabe, Wahrheitswerte) == 505);

// Record 0 of the table: topic and the count as decimal text. The rest has the
// shape of a task record but carries nothing; it is kept and written back.
struct Satzkopf {
    Str<100> Satz_Thema;
    Str<100> Satz_Anzahl;
    unsigned char Rest[335];
};
static_assert(sizeof(Satzkopf) == sizeof(Aufgabe));
static_assert(offsetof(Satzkopf, Satz_Anzahl) == 101);

// The one task set in memory, byte for byte the image of a task-set file:
// the header and 40 task slots. Tasks are the slots 1 to the count; the slots
// behind it may hold stale tasks, which are still written to the file.
struct Aufgabensatz {
    Satzkopf Kopf;
    Aufgabe Aufgaben[Max_Aufgaben];

    // Task t, 1 to Max_Aufgaben.
    Aufgabe& Nr(int t) { return Aufgaben[t - 1]; }
    const Aufgabe& Nr(int t) const { return Aufgaben[t - 1]; }
};
static_assert(sizeof(Aufgabensatz) == 41 * 537);

// The count of tasks, converted afresh from the header's decimal text.
int Anzahl(const Aufgabensatz& satz);

Str<100>& Aussagenende(Aufgabe& aufgabe, int k);
const Str<100>& Aussagenende(const Aufgabe& aufgabe, int k);
bool Ist_wahr(const Aufgabe& aufgabe, int k);
void Setze_wahr(Aufgabe& aufgabe, int k, bool wahr);

// Reads a task-set file, the current layout first and the older one of
// 337-byte records as fall-back; a file of whole older records that is no file
// of whole current records is read in the older layout only. A file neither
// layout can read leaves the set exactly as it was and throws the error of the
// reading that came as far as its count (a file cut short or a count above 40
// in its own layout): the current layout's when both or neither did, the older
// layout's when only that one was tried. A file that cannot be opened throws
// the error of opening it.
void Aufgabensatz_laden(Aufgabensatz& satz, const QString& datei);

// Writes the header and all 40 slots (22,017 bytes), whatever the count says.
void Aufgabensatz_schreiben(const Aufgabensatz& satz, const QString& datei);

// The built-in sample set; bytes it does not name stay as they are.
void Beispielsatz_laden(Aufgabensatz& satz);
