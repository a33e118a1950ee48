#pragma once

#include "editor/aufgaben_bearbeiten.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The twelve tasks of the sheet the committed spreadsheet files were saved
// from (dateien/LIESMICH.md).
std::vector<Aufgabentexte> Zwoelf_Aufgaben();

// A committed spreadsheet file.
QString Tabellendatei(const QString& name);

// Adds the columns "inhalt" (QByteArray, a table file) and "fehler"
// (QStringList, the faults it is refused with, in order) and one row per
// way a table is refused.
void Ablehnungen_eintragen();

// The tasks as the CSV text a user would type: one row each, "w"/"f" marks.
QByteArray Als_Zeilen(const std::vector<Aufgabentexte>& aufgaben, const QByteArray& zeilenende = "\n");
