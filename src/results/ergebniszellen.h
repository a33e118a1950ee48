#pragma once

#include "data/aufgabensatz.h"
#include "results/einzelergebnis.h"
#include "results/gesamtergebnis.h"

#include <QString>
#include <array>
#include <cstddef>
#include <vector>

// The texts of a results grid, [row][column]; cells not named stay empty.
template <std::size_t Spalten>
using Raster = std::vector<std::array<QString, Spalten>>;

constexpr std::size_t Einzel_Spalten = 5;
constexpr int Einzel_Zeilen = 250;
constexpr int Einzel_feste_Zeilen = 4;
constexpr std::size_t Gesamt_Spalten = 2;
constexpr int Gesamt_Zeilen = 60;

// One task of the individual results: its place and number labels, texts,
// truth values, choices and whether each decision was right.
struct Ergebnisblock {
    QString Platz, Nummer, Aussagenanfang;
    std::array<QString, 4> Aussagenenden, Loesung, Wahl;
    std::array<bool, 4> Richtig{};
};

// What the individual results show: the head, then the tasks in the order asked.
struct Ergebnisansicht {
    QString Name, Zeitpunkt, Punkte, Punkte_moeglich, Thema;
    std::vector<Ergebnisblock> Bloecke;
};

// The last game: the head from the record, the current player's name being
// already in it; the texts from the task set loaded now, or from the repeat's
// own set when the game was a repeat. An ending scores
// when its truth value is not empty and the choice equals it.
Ergebnisansicht Ansicht_letztes_Spiel(const Aufgezeichnetes_Spiel& letztes, const Aufgabensatz& satz);

// A result table as it stands. An ending scores when truth value and choice
// are equal, also both empty.
Ergebnisansicht Ansicht_Ergebnistabelle(const Ergebnistabelle& tabelle);

Raster<Einzel_Spalten> Einzelergebnis_Zellen(const Ergebnisansicht& ansicht);
Raster<Einzel_Spalten> Einzelergebnis_Zellen(const Aufgezeichnetes_Spiel& letztes, const Aufgabensatz& satz);
Raster<Einzel_Spalten> Ergebnistabelle_Zellen(const Ergebnistabelle& tabelle);

// Two lines per entry of the log and an empty one between entries.
Raster<Gesamt_Spalten> Gesamtergebnisse_Zellen(const Gesamtergebnisliste& liste);
