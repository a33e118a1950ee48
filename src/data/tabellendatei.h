#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Tables exchanged with spreadsheets as CSV files. Reading takes what the
// common spreadsheets save: UTF-8 with or without byte-order mark or
// Windows-1252, separated by semicolons, commas or tabs, with quoted fields
// that may hold separators, doubled quotes and line breaks. Writing gives
// what a German spreadsheet opens with the right columns and umlauts: UTF-8
// with byte-order mark, semicolons, CRLF line ends, quotes where needed.

// A row with its number as the spreadsheet counts it, from 1; a quoted line
// break inside a cell does not begin a new row.
struct Tabellenzeile {
    int Nummer = 0;
    QStringList Zellen;
};

struct Gelesene_Tabelle {
    std::vector<Tabellenzeile> Zeilen;
    char Trennzeichen = ';';
    // The row in which the quoting breaks the CSV rules (a quote inside an
    // unquoted cell, text behind a closing quote, a quote never closed);
    // the rows before it are read.
    std::optional<int> Fehlerhafte_Zeile;
};

// A spreadsheet's CSV file never comes near this size; anything larger is no
// table of ours and is refused before it is read whole.
constexpr qint64 Groesste_Tabellendatei = 1024 * 1024;

// The file's text, when it is UTF-8 (with or without byte-order mark) or
// Windows-1252 and holds no control characters but tab and line ends;
// otherwise nothing.
std::optional<QString> Tabellentext(const QByteArray& bytes);

// Rows and cells of a CSV text, the separator found from its first row that
// holds anything: of tab, semicolon and comma the first that splits it into
// at least five cells; failing that, the one that splits it into the most,
// a semicolon on a tie. Cells keep their blanks.
Gelesene_Tabelle Tabelle_lesen(const QString& text);

// The file's bytes for the rows.
QByteArray Tabelle_schreiben(const std::vector<QStringList>& zeilen);

// A spreadsheet takes a cell beginning with "=", "+", "-" or "@" for a
// formula. The writer puts an apostrophe before such a text (not before a
// plain number), and before a text that already begins with apostrophes
// followed by one of them; reading back takes exactly that apostrophe away.
QString Zelle_schuetzen(const QString& zelle);
QString Zelle_entschuetzen(const QString& zelle);
