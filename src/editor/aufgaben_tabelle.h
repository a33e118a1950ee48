#pragma once

#include "data/aufgabensatz.h"
#include "data/tabellendatei.h"
#include "editor/aufgaben_bearbeiten.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// A task set as a spreadsheet table: one task per row, in these columns. A
// first row that names the columns is a header row and is skipped: it begins
// with "Aussagenanfang", or each of its four truth cells holds a text that
// is no truth mark. Further columns are ignored, and so are rows without
// texts.
//
// A text is taken as the teacher sees it in the cell: a line break (CR, LF
// or CRLF alike) or a tab becomes one blank, since the game's panels and the
// editor's fields hold one line, and the text is brought to Unicode's
// composed form (NFC), so that an "a" followed by a combining diaeresis is
// the one character "ä", counted once against the 100 characters. Any other
// control character refuses the cell.
inline const std::array<QString, 9> Aufgabenspalten = {
    QStringLiteral("Aussagenanfang"),      QStringLiteral("Aussagenende 1"),      QStringLiteral("Aussagenende 2"),
    QStringLiteral("Aussagenende 3"),      QStringLiteral("Aussagenende 4"),      QStringLiteral("Aussagenende 1 wahr"),
    QStringLiteral("Aussagenende 2 wahr"), QStringLiteral("Aussagenende 3 wahr"), QStringLiteral("Aussagenende 4 wahr"),
};

// A truth mark as people type it: w/f, wahr/falsch, x or empty, 1/0, ja/nein,
// in any case, blanks around it ignored. Nothing for anything else.
std::optional<bool> Wahrheitszeichen(const QString& zelle);

// Why a text cannot be a field of a task: a control character, a character
// Windows-1252 cannot hold, more than 100 characters, or none; empty when it can.
QString Textfehler(const QString& text);

// The tasks of a table file, or the faults that refuse it in the order they
// stand in the file, each naming its row and, where one is at fault, its column.
struct Aufgabenimport {
    std::vector<Aufgabentexte> Aufgaben;
    QStringList Fehler;
    // The header row skipped only because its truth cells hold no truth
    // mark, not because it begins with "Aussagenanfang": it may be a task
    // whose marks were mistyped, so the teacher is told before it is taken.
    std::optional<Tabellenzeile> Unbenannte_Kopfzeile;
};

// Checks the whole file: every text 1 to 100 characters that Windows-1252 can
// hold (a blank counts, as in the editor), every truth mark known, 1 to 40 tasks.
Aufgabenimport Aufgaben_aus_Tabelle(const QByteArray& inhalt);

// Reads and checks the file; errors in reading it throw Standardfehler.
Aufgabenimport Aufgabentabelle_lesen(const QString& datei);

// The message for a refused file: the first few faults, each with its row
// and column on a line of their own, and how many more.
QString Importfehler_Text(const QString& datei, const QStringList& fehler);

// The notice for a header row skipped by its truth cells: its number, its
// beginning and marks, and how to take it as a task.
QString Kopfzeilen_Hinweis(const Tabellenzeile& zeile);

// The set's tasks as table rows under the header row; true endings "w", false "f".
std::vector<QStringList> Aufgaben_als_Tabelle(const Aufgabensatz& satz);
