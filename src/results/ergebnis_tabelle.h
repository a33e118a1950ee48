#pragma once

#include "results/ergebniszellen.h"
#include "results/gesamtergebnis.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The results as spreadsheet rows, for a grade book.

// The individual results shown: a first row with name, topic, date, time,
// points and possible points; a row of column titles; then one row per
// ending, the tasks in the order asked, each with its number in the set.
std::vector<QStringList> Einzelergebnis_als_Tabelle(const Ergebnisansicht& ansicht);

// The log: a row of column titles, then one row per game, oldest first.
std::vector<QStringList> Gesamtergebnisse_als_Tabelle(const Gesamtergebnisliste& liste);

// Date and time out of a recorded date-time text, split at the last
// separator; a text without one is all date.
std::pair<QString, QString> Datum_und_Uhrzeit(const QString& zeitpunkt, const QString& trenner);

// The share of the possible points with one decimal place and a decimal
// comma, halves to even; empty when nothing was possible.
QString Prozent_Text(int punkte, int punkte_moeglich);
