#pragma once

#include "data/aufgabensatz.h"

#include <QString>
#include <array>

// "w" or " f" for each task number 1 to 40 and each ending 1 to 4.
using Wf_Tabelle = std::array<std::array<QString, 5>, Max_Aufgaben + 1>;

// The state of the running game. Arrays are indexed from 1 like the task
// numbers; element 0 is not used.
struct Spielstand {
    QString Spielername = QStringLiteral("Wer ist da ?");
    int Punkte = 0;
    int Punkte_moeglich = 0;
    int Anzahl_gestellt = 0; // 0: no game running
    int Anzahl_Spiel = 0;
    int Aktuelle_Aufgabe = 0;
    std::array<int, Max_Aufgaben + 1> Reihenfolge{}; // element r: task asked r-th
    Wf_Tabelle Loesung_wf;
    Wf_Tabelle Wahl_wf;
};
