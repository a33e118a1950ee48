#pragma once

#include "ui/umgebung.h"

#include <QStringList>
#include <vector>

class QWidget;

// The save dialog of a spreadsheet table, which remembers its folder and file.
Umgebung::Dateidialog Tabellendialog();

// Asks for a file name (the dialog asks before replacing a file as every save
// dialog does) and saves the rows as a CSV file as a whole, so that a failed
// save leaves an existing file as it was. Errors throw Standardfehler.
void Tabelle_speichern(Umgebung& umgebung, QWidget* eltern, Umgebung::Dateidialog& dialog,
                       const std::vector<QStringList>& zeilen);
