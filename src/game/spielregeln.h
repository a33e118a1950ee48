#pragma once

#include "game/spielstand.h"

#include <array>
#include <functional>

// A uniformly drawn number in 1 to n.
using Zufallszahl = std::function<int(int n)>;

// The number of a task of 1 to n not yet asked in this game: up to 301 random
// attempts, then the smallest number not yet asked. Needs fewer than n asked.
int Aufgabe_auslosen(int n, const Spielstand& stand, const Zufallszahl& zufall);

// A generator seeded once, uniform over 1 to n.
Zufallszahl Zufallsgenerator(quint64 saat);

// "w" for a true or ticked ending, " f" otherwise.
QString Wf(bool wahr);

struct Bewertung {
    std::array<bool, 4> richtig{}; // decision on ending 1 to 4 correct
    int punkte = 0;                // +1 per correct, -1 per wrong decision
};
// Ticking a true ending or leaving a false one unticked is correct.
Bewertung Wahl_bewerten(const Aufgabe& aufgabe, const std::array<bool, 4>& angekreuzt);

// Width of the percentage bar for the width W between the side columns. It is
// 0 before any task has been asked and may be negative for negative points.
int Balkenbreite(int W, int punkte, int punkte_moeglich);

QString Punktetext(int punkte, int punkte_moeglich);

// "&Aufgabe <n> stellen".
QString Startknopf_Text(int naechste_aufgabe);
