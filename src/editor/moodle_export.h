#pragma once

#include "editor/aufgaben_bearbeiten.h"

#include <QByteArray>
#include <QString>
#include <vector>

// A task set as questions for the learning platform's question bank. Each
// task is one question named after the topic and its number
// ("Europäische Städte – Aufgabe 07"), in the category
// "$course$/Tessaro/<topic>"; texts are written as HTML that shows them as
// they are.
enum class Moodle_Form {
    // Moodle XML, question type "mtf": four rows, a True and a False column,
    // each row scored on its own.
    Mtf,
    // Moodle XML, question type "kprime": four statements, true or false.
    Kprime,
    // Moodle XML, built-in multiple choice with several answers: the true
    // endings share +100 %, the false ones -100 %.
    Multichoice,
    // GIFT, the platform's text format, with the same multiple choice.
    Gift,
};

// The numbers (from 1) of the tasks the form cannot hold: with multiple
// choice, those whose four endings are all false, since the platform refuses
// a question without a positive answer.
std::vector<int> Nicht_darstellbare_Aufgaben(const std::vector<Aufgabentexte>& aufgaben, Moodle_Form form);

// The file of the set in the form, UTF-8; the tasks the form cannot hold are
// left out, the others keep their numbers.
QByteArray Moodle_Datei(const QString& thema, const std::vector<Aufgabentexte>& aufgaben, Moodle_Form form);

// "Europäische Städte – Aufgabe 07".
QString Fragename(const QString& thema, int nummer);

// The category path for the topic; a slash in it is doubled, which the
// platform reads as a slash inside a name.
QString Kategoriepfad(const QString& thema);

// The message naming the tasks multiple choice cannot hold, before the
// teacher decides to write the others or nothing.
QString Nicht_darstellbar_Text(const std::vector<int>& nummern, int anzahl);
