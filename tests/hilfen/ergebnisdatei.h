#pragma once

#include "data/aufgabensatz.h"

#include <QString>
#include <utility>
#include <vector>

// The result file of one game on `satz`, as a pupil's game leaves it: the
// tasks asked in `gestellt`, in their order, each with its four decisions
// ("rrfr": the third ending decided wrongly). Written through the program's
// own writer, at a fixed time, for the tests, the guide and the benchmarks.
void Ergebnisdatei_schreiben(const Aufgabensatz& satz, const QString& name,
                             const std::vector<std::pair<int, QString>>& gestellt, const QString& datei);
