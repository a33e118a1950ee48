#pragma once

#include "data/aufgabensatz.h"
#include "data/str.h"
#include "game/spielstand.h"

#include <QDateTime>
#include <cstddef>
#include <memory>

// The last finished game, kept after the game state has been reset for the
// next one. Arrays are indexed from 1 like those of the game state.
struct Aufgezeichnetes_Spiel {
    Str<20> Spielername{};
    Str<100> Spielthema{};
    Str<20> Zeitpunkt{};
    int Punkte = 0;
    int Punkte_moeglich = 0;
    int Anzahl_gestellt = 0;
    std::array<int, Max_Aufgaben + 1> Reihenfolge{};
    Wf_Tabelle Loesung_wf;
    Wf_Tabelle Wahl_wf;
    // The set a repeat was played from, whose texts the game shows; nothing
    // when it was the loaded set.
    std::shared_ptr<const Aufgabensatz> Eigener_Satz;
};

// One task asked, as a record of the result table and of a result file.
struct Ergebnissatz {
    Str<100> Aussagenanfang;
    Str<100> Aussagenende_1;
    Str<100> Aussagenende_2;
    Str<100> Aussagenende_3;
    Str<100> Aussagenende_4;
    Str<2> Loesung_1;
    Str<2> Loesung_2;
    Str<2> Loesung_3;
    Str<2> Loesung_4;
    Str<2> Wahl_1;
    Str<2> Wahl_2;
    Str<2> Wahl_3;
    Str<2> Wahl_4;
    Str<8> Platz_Text;
    Str<8> Nummer_Text;
};
static_assert(sizeof(Ergebnissatz) == 547);
static_assert(offsetof(Ergebnissatz, Aussagenende_4) == 404);
static_assert(offsetof(Ergebnissatz, Loesung_1) == 505);
static_assert(offsetof(Ergebnissatz, Wahl_1) == 517);
static_assert(offsetof(Ergebnissatz, Wahl_4) == 526);
static_assert(offsetof(Ergebnissatz, Platz_Text) == 529);
static_assert(offsetof(Ergebnissatz, Nummer_Text) == 538);

// Record 0: who played, when, and the points, numbers as decimal text. The
// fields of a task record behind them stay empty.
struct Ergebniskopf {
    Str<100> Kopf_Name;
    Str<100> Kopf_Thema;
    Str<100> Kopf_Zeitpunkt;
    Str<100> Kopf_Punkte;
    Str<100> Kopf_Punkte_moeglich;
    unsigned char Rest[42];
};
static_assert(sizeof(Ergebniskopf) == sizeof(Ergebnissatz));
static_assert(offsetof(Ergebniskopf, Kopf_Punkte_moeglich) == 404);

// The result table, byte for byte the image of a result file: the header and
// one record per place of the task-set capacity, those behind the tasks asked
// empty. The number of tasks is not stored; it follows from the possible points.
struct Ergebnistabelle {
    Ergebniskopf Kopf;
    Ergebnissatz Saetze[Max_Aufgaben];

    // The task asked r-th, 1 to Max_Aufgaben.
    Ergebnissatz& Nr(int r) { return Saetze[r - 1]; }
    const Ergebnissatz& Nr(int r) const { return Saetze[r - 1]; }
};
static_assert(sizeof(Ergebnistabelle) == 22427);

Str<100>& Aussagenende(Ergebnissatz& satz, int k);
const Str<100>& Aussagenende(const Ergebnissatz& satz, int k);
Str<2>& Loesung(Ergebnissatz& satz, int k);
const Str<2>& Loesung(const Ergebnissatz& satz, int k);
Str<2>& Wahl(Ergebnissatz& satz, int k);
const Str<2>& Wahl(const Ergebnissatz& satz, int k);

// "  9." for place 9, "10." for place 10.
QString Platz_Text(int r);
// "(  7.)" for task 7, "(12.)" for task 12.
QString Nummer_Text(int t);

// Copies the game that has just ended.
void Einzelergebnis_erfassen(Aufgezeichnetes_Spiel& letztes, const Spielstand& stand, const Aufgabensatz& satz,
                             const QDateTime& jetzt);
// Brings name, topic, time and points up to date from the game state; the
// tasks asked and the choices stay as recorded.
void Spielkopf_auffrischen(Aufgezeichnetes_Spiel& letztes, const Spielstand& stand, const Aufgabensatz& satz,
                           const QDateTime& jetzt);

// The table of the last game, with the texts of the task set loaded now.
void Einzelergebnis_aufbauen(Ergebnistabelle& tabelle, const Aufgezeichnetes_Spiel& letztes, const Aufgabensatz& satz);

// The number of tasks a header stands for: the possible points divided by 4,
// toward zero. A text that is not a whole number throws Standardfehler.
int Aufgaben_im_Kopf(const Ergebniskopf& kopf);

// Writes all 41 records (22,427 bytes). Errors throw Standardfehler and leave
// an existing file as it was.
void Einzelergebnis_schreiben(const Ergebnistabelle& tabelle, const QString& datei);

// Reads the first 41 records of a result file and returns its number of tasks.
// The file is only read, so a write-protected one can be shown. A short file,
// a header that is no number or stands for fewer than 0 or more than 40 tasks
// throw Standardfehler and leave the table as it was.
int Einzelergebnis_laden(Ergebnistabelle& tabelle, const QString& datei);
