#pragma once

#include "data/aufgabensatz.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

// The class analysis: many result files read together, grouped by topic, and
// for every task of a topic how often it was asked and how often each of its
// endings was decided right. A task is the same task in every file that holds
// the same beginning and the same four endings, whatever place it was asked
// at. Files are only read.

// One task of a topic, over every game that asked it. The solution is the
// one of the first file that held the task.
struct Aufgabenauswertung {
    QString Aussagenanfang;
    std::array<QString, 4> Aussagenenden;
    std::array<bool, 4> Wahr{};
    int Gestellt = 0;                 // games that asked it
    std::array<int, 4> Richtig_je_Ende{}; // right decisions per ending

    int Richtig() const;
    // Shares of right decisions in thousandths, halves to even: of all four
    // endings, and of ending k (0 to 3).
    int Anteil_Promille() const;
    int Ende_Promille(int k) const;
};

// One game of a topic, as its file's header has it.
struct Spielzeile {
    QString Datei, Name, Datum, Uhrzeit;
    int Punkte = 0;
    int Punkte_moeglich = 0;
};

struct Themenauswertung {
    QString Thema;
    // Most-missed first: the lowest share of right decisions first; equal
    // shares by more games asked first, then as first met.
    std::vector<Aufgabenauswertung> Aufgaben;
    // In the order the files were read.
    std::vector<Spielzeile> Spiele;
};

// A file that was left out, and why.
struct Uebersprungene_Datei {
    QString Datei;
    QString Grund;
};

struct Klassenauswertung {
    // Most games first, equal counts by topic.
    std::vector<Themenauswertung> Themen;
    std::vector<Uebersprungene_Datei> Uebersprungen;
};

// Reads the files one after the other and counts as it reads: what is kept
// grows with the tasks met, not with the files. A file that cannot be read,
// is damaged or is no result file is skipped with its reason.
Klassenauswertung Klasse_auswerten(const QStringList& dateien);

// Every file of a folder and its subfolders whose name ends in ".ERG" (any
// case), sorted by path.
QStringList Ergebnisdateien_im_Ordner(const QString& ordner);

// A game's percent of its possible points in thousandths of 100 %; nothing
// for a game with no possible points.
std::optional<int> Spiel_Promille(const Spielzeile& spiel);
// The class's mean and median of the games' percents, in thousandths of
// 100 %, halves to even; games with no possible points do not count, and
// with no game left there is none.
std::optional<int> Mittelwert_Promille(const std::vector<Spielzeile>& spiele);
std::optional<int> Median_Promille(const std::vector<Spielzeile>& spiele);
// "62,5" for 625 thousandths.
QString Promille_als_Prozent(int promille);

// The analysis of one topic as spreadsheet rows: a head row (topic, games,
// mean, median), the tasks most-missed first, an empty row, the games.
std::vector<QStringList> Auswertung_als_Tabelle(const Themenauswertung& thema);

// The topic list's text: "Erdkunde (12 Spiele)".
QString Themen_Text(const Themenauswertung& thema);

// The message naming the skipped files and their reasons, the first
// `Hoechstens_genannt` of them and how many more there are.
constexpr std::size_t Hoechstens_genannt = 15;
QString Uebersprungen_Text(const std::vector<Uebersprungene_Datei>& uebersprungen);

// A new task set of the tasks whose share of right decisions is below the
// threshold (percent), most-missed first, at most 40, with a proposed topic.
// Nothing when no task is below it.
constexpr int Uebungsschwelle_Prozent = 50;
std::optional<Aufgabensatz> Uebungssatz(const Themenauswertung& thema, int schwelle_prozent);
QString Uebungsthema(const QString& thema);
