#pragma once

#include "data/aufgabensatz.h"
#include "results/ergebniszellen.h"

#include <QString>
#include <memory>

// A round of the mistakes: the tasks of a game that the player got wrong,
// taken from what its results show alone, the texts and truth values of its
// result table, so that a result file opened without its task set can be
// practised again.

// The topic of a repeat: "Wdh: " before the topic; a topic already marked
// so is not marked twice. The set's field keeps its first 100 characters.
QString Wiederholungsthema(const QString& thema);

// The tasks shown that had at least one wrong decision, each once (a task
// whose texts repeat one already taken is left out), in the order asked,
// with the texts and truth values shown ("w" is true) and the topic of a
// repeat. No tasks when nothing was wrong; tasks not asked, as in a stopped
// game, are not shown and so not wrong.
std::unique_ptr<Aufgabensatz> Wiederholungssatz(const Ergebnisansicht& ansicht);
