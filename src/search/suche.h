#pragma once

#include "data/aufgabensatz.h"

#include <QString>

// Finding tasks of the set by a piece of their texts.

// The form in which texts are compared: the first 100 characters, with the
// letters a to z as capitals. Umlauts, ß and every other character stay as
// they are, so "ä" finds no "Ä" and "SS" no "ß".
QString Vergleichstext(const QString& text);

// Whether the field holds the text sought anywhere, as an unbroken run of
// characters; blanks count like any other character.
bool Enthaelt(const QString& feld, const QString& gesucht);

// The two texts of the search window. An empty one takes no part: the other
// decides alone. At least one of them is filled.
struct Suchtexte {
    QString Aussagenanfang;
    QString Aussagenende; // sought in all four endings
};

bool Passt(const Aufgabe& aufgabe, const Suchtexte& texte);

enum class Suchbeginn {
    Neu,   // from the first task
    Weiter // behind the task shown, or from the first after the last
};

// One search: the editor shows the tasks `von` to `bis` in turn (none when
// `bis` < `von`), and `bis` is the task found or, when none is, the last.
struct Suchlauf {
    int von = 1;
    int bis = 0;
    bool gefunden = false;
    // What becomes of "&weiter suchen": enabled after a find before the last
    // task, disabled when nothing is found, and left alone after a find at
    // the last task.
    enum class Weiter { Freigeben, Sperren, Lassen } weiter_suchen = Weiter::Sperren;
};

// The search with task c shown in the editor (0: none). A walk never passes
// the last task; only a continued search begins at the first again.
Suchlauf Suchlauf_bestimmen(const Aufgabensatz& satz, const Suchtexte& texte, Suchbeginn beginn, int c);
