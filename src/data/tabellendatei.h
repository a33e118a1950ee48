#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Tables exchanged with spreadsheets as CSV files. Reading takes what the
// common spreadsheets save: UTF-8 with or without byte-order mark,
// Windows-1252, or UTF-16 with byte-order mark (little- or big-endian, the
// "Unicode text" of office spreadsheets), separated by semicolons, commas or
// tabs, with quoted fields that may hold separators, doubled quotes and line
// breaks. Writing gives what a German spreadsheet opens with the right
// columns and umlauts: UTF-8 with byte-order mark, semicolons, CRLF line
// ends, quotes where needed.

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
    // The file is no text: it holds a zero byte (a workbook, a picture,
    // UTF-16 without byte-order mark) or is broken UTF-16. No rows are read.
    bool Kein_Text = false;
    // The file holds UTF-8 (a byte-order mark or a valid multi-byte
    // sequence) and bytes that are not UTF-8: it is damaged or mixes two
    // character sets, and no reading of it is right. The first row holding
    // such bytes; no rows are read.
    std::optional<int> Zeile_nicht_utf8;
};

// A spreadsheet's CSV file never comes near this size; anything larger is no
// table of ours and is refused before it is read whole.
constexpr qint64 Groesste_Tabellendatei = 1024 * 1024;

// Rows and cells of a table file; cells keep their blanks and every
// character, control characters too.
//
// Character set: a byte-order mark of UTF-16 (FF FE or FE FF) gives UTF-16.
// Otherwise the file is UTF-8 when every cell read (up to a quoting fault)
// is valid UTF-8 (a UTF-8 byte-order mark is dropped), and Windows-1252 when
// some cell is not and the file holds neither a UTF-8 byte-order mark nor
// any valid multi-byte UTF-8 sequence; a file with both is refused
// (Zeile_nicht_utf8). Rows and cells are found in the bytes before they are
// decoded: the bytes that make them are ASCII, the same in both. The bytes
// Windows-1252 leaves without a character (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// read as the control characters of the same number.
//
// Separator: of tab, semicolon and comma the one that splits the most rows
// into the same number of cells, two or more; rows of one cell count for
// none. A tie goes to the one that gives more cells, a further tie to tab
// before semicolon before comma: a tab is never typed into a cell, a comma
// often. A file in which none splits a row takes the semicolon.
Gelesene_Tabelle Tabelle_lesen(const QByteArray& datei);

// The file's bytes for the rows.
QByteArray Tabelle_schreiben(const std::vector<QStringList>& zeilen);

// A spreadsheet takes a cell beginning with "=", "+", "-" or "@" for a
// formula. The writer puts an apostrophe before such a text (not before a
// plain number), and before a text that already begins with apostrophes
// followed by one of them; reading back takes exactly that apostrophe away.
QString Zelle_schuetzen(const QString& zelle);
QString Zelle_entschuetzen(const QString& zelle);
