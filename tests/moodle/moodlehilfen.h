#pragma once

#include "editor/aufgaben_bearbeiten.h"

#include <QString>
#include <vector>

// A committed question file (dateien/).
QString Moodledatei(const QString& name);

// A task from its five texts and its truths as "wffw".
Aufgabentexte Aufgabe(const QString& anfang, const QStringList& enden, const char* wahr);

// n tasks that walk through all 16 patterns of truths (task t has the
// pattern t - 1 modulo 16: task 1 all false, task 16 all true), with texts
// that HTML, XML and GIFT must escape.
std::vector<Aufgabentexte> Alle_Muster(int n);
