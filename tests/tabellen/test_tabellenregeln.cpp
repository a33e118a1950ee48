/*
 * Checks how CSV tables are read and written, with Qt tests: a slot that has a _data partner runs
 * once for each named row that the partner adds. Reading is tested in layers: first bytes and
 * character set, then separators, rows and cells, then truth marks, header rows and whole task
 * sets with their error messages. Writing is tested by exact bytes, by a round trip through the
 * reader and by the tables made from results. The helpers at the top condense a read table to one
 * string, send bytes through a file, and build task sets that can be compared byte for byte. The
 * slots keep no members in common, so each one can be run alone.
 */
#include "test_tabellenregeln.h"

#include "data/tabellendatei.h"
#include "editor/aufgaben_tabelle.h"
#include "results/ergebnis_tabelle.h"
#include "tabellenhilfen.h"
#include "testordner.h"

#include <QStringEncoder>
#include <QTest>
#include <map>
#include <memory>

namespace {

// Rows as "number:cell|cell" joined by " / ", so a table row reads at a glance.
QString Kurz(const Gelesene_Tabelle& tabelle)
{
    // Cells are joined without escaping, so test texts should not contain "|" or " / ". A row
    // without cells and a row with one empty cell both give "1:", and a table without rows gives
    // an empty string.
    QStringList zeilen;
    for (const Tabellenzeile& z : tabelle.Zeilen)
        zeilen << QString::number(z.Nummer) + u':' + z.Zellen.join(u'|');
    return zeilen.join(QStringLiteral(" / "));
}

// What a file is read as: its rows, or why it has none.
QString Beschreibung(const Gelesene_Tabelle& tabelle)
{
    // The order matters: a file that is no text is reported as such before any row number is
    // considered, and rows are shown only if neither refusal applies. Fehlerhafte_Zeile does not
    // appear here, so a test that cares about it must compare it separately, as Zeilen_und_Zellen
    // does.
    if (tabelle.Kein_Text)
        return QStringLiteral("kein Text");
    if (tabelle.Zeile_nicht_utf8)
        return QStringLiteral("nicht UTF-8 ab Zeile %1").arg(*tabelle.Zeile_nicht_utf8);
    return Kurz(tabelle);
}

// WriteBom puts the byte order mark in front, FF FE for little endian and FE FF for big endian, so
// "a;b" becomes 2 + 6 = 8 bytes.
QByteArray Utf16(const QString& text, QStringConverter::Encoding zeichensatz)
{
    return QStringEncoder(zeichensatz, QStringConverter::Flag::WriteBom)(text);
}

// Aufgabentabelle_lesen takes a path, so the bytes are first written to a file. This way the tests
// cover the whole way from the file to the checked tasks.
Aufgabenimport Importieren(const QByteArray& inhalt)
{
    Testordner ordner;
    ordner.Schreiben(QStringLiteral("tabelle.csv"), inhalt);
    return Aufgabentabelle_lesen(ordner.Pfad(QStringLiteral("tabelle.csv")));
}

// Copies the memory of the whole object, including unused places behind short texts. A comparison
// is therefore stricter than one of the texts, and makes sense only for sets that were built in
// the same way, as Satz_aus builds them.
QByteArray Bytes(const Aufgabensatz& satz)
{
    return QByteArray(reinterpret_cast<const char*>(&satz), sizeof satz);
}

// The topic is the same in each set built here, so two sets can differ only by the tasks given.
// make_unique with empty parentheses value-initialises the set before the tasks are put in.
std::unique_ptr<Aufgabensatz> Satz_aus(const std::vector<Aufgabentexte>& aufgaben)
{
    auto satz = std::make_unique<Aufgabensatz>();
    Str<100> thema{};
    Setzen(thema, QStringLiteral("Thema"));
    Aufgabensatz_einsetzen(*satz, thema, aufgaben);
    return satz;
}

} // namespace

// The second column is what Beschreibung returns: rows in the short form, "kein Text", or the row
// from which the file is not UTF-8.
void Test_Tabellenregeln::Zeichensatz_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("gelesen");
    // Holds characters beyond Latin-1 and a CRLF, so that both byte orders have to decode full
    // 16-bit units and not just every other byte.
    const QString zwei_zeilen = u"Größe;€ 5\r\n„a“;b"_qs;
    QTest::newRow("UTF-8 mit Marke") << QByteArray("\xEF\xBB\xBF" "M\xC3\xBCnchen;\xE2\x82\xAC") << u"1:München|€"_qs;
    QTest::newRow("UTF-8 ohne Marke") << QByteArray("M\xC3\xBCnchen;\xE2\x82\xAC") << u"1:München|€"_qs;
    // No multi-byte UTF-8 character occurs here, so the bytes are read as Windows-1252. The
    // literal is split before "Faust" because F is a hex digit and would otherwise be taken into
    // the escape \x84.
    QTest::newRow("Windows-1252") << QByteArray("M\xFCnchen;\x80;\x84" "Faust\x93") << u"1:München|€|„Faust“"_qs;
    QTest::newRow("nur ASCII") << QByteArray("a;b\r\nc;d") << u"1:a|b / 2:c|d"_qs;
    QTest::newRow("leer") << QByteArray() << u""_qs;
    QTest::newRow("UTF-16 LE") << Utf16(zwei_zeilen, QStringConverter::Utf16LE) << u"1:Größe|€ 5 / 2:„a“|b"_qs;
    QTest::newRow("UTF-16 BE") << Utf16(zwei_zeilen, QStringConverter::Utf16BE) << u"1:Größe|€ 5 / 2:„a“|b"_qs;
    // The emoji takes two UTF-16 units. A complete pair must be accepted, in contrast to the half
    // pair further down.
    QTest::newRow("UTF-16 mit Zeichen außerhalb der Grundebene")
        << Utf16(u"a;😀"_qs, QStringConverter::Utf16LE) << u"1:a|😀"_qs;
    // Leaves 7 of 8 bytes; an odd count cannot be UTF-16, and the file is refused as a whole
    // instead of losing its last character.
    QTest::newRow("UTF-16, ein Byte zu wenig") << Utf16(u"a;b"_qs, QStringConverter::Utf16LE).chopped(1)
                                               << u"kein Text"_qs;
    // The bytes 3D D8 are the unit D83D, the first half of a pair, and a separator follows where
    // the second half has to be. The length is passed explicitly because the zero bytes would
    // otherwise end the literal at the first of them.
    QTest::newRow("UTF-16 mit halbem Zeichenpaar")
        << QByteArray("\xFF\xFE" "a\0;\0\x3D\xD8;\0b\0", 10) << u"kein Text"_qs;
    QTest::newRow("UTF-16 mit Nullzeichen") << Utf16(QStringLiteral("a;b") + QChar::Null, QStringConverter::Utf16LE)
                                            << u"kein Text"_qs;
    // Without a mark UTF-16 is not guessed. The zero bytes alone make the file no text, just as
    // the single one in the next case does.
    QTest::newRow("UTF-16 ohne Marke") << QByteArray("a\0;\0b\0", 6) << u"kein Text"_qs;
    QTest::newRow("Nullbyte") << QByteArray("a\0b", 3) << u"kein Text"_qs;
    // One damaged byte in a UTF-8 file: the row is counted as the spreadsheet
    // counts it, past quoted line breaks of either kind.
    QTest::newRow("UTF-8, ein Byte beschädigt")
        << QByteArray("\xC3\xA4;b\n\"c\nd\";e\r\n\"f\r\ng\";h\r\ni;\xC3\x36j\nk;l\n") << u"nicht UTF-8 ab Zeile 4"_qs;
    // The mark settles the character set: the byte FC in row 2 is then reported as not UTF-8,
    // although the same byte reads as "ü" in a file without mark and without UTF-8 characters.
    QTest::newRow("Marke vor Windows-1252") << QByteArray("\xEF\xBB\xBF" "a\nM\xFCnchen") << u"nicht UTF-8 ab Zeile 2"_qs;
    // The valid UTF-8 characters in row 2 decide for the whole file, so the row reported is the
    // earlier one with the lone FC, row 1.
    QTest::newRow("UTF-8 nach Windows-1252") << QByteArray("M\xFCnchen\nGr\xC3\xB6\xC3\x9F" "e")
                                             << u"nicht UTF-8 ab Zeile 1"_qs;
    // The "ä" makes the file UTF-8. E2 82 lacks its third byte, and the separator behind it must
    // not be swallowed as part of the character.
    QTest::newRow("abgeschnittene Folge am Zellende") << QByteArray("\xC3\xA4;\xE2\x82;x") << u"nicht UTF-8 ab Zeile 1"_qs;
    // EF BF BD is a correctly encoded U+FFFD. Looking for that character in the decoded text would
    // name row 1, but the byte that fails to decode is in row 2.
    QTest::newRow("Ersatzzeichen der Datei zählt als UTF-8")
        << QByteArray("\xEF\xBF\xBD\n\xFC") << u"nicht UTF-8 ab Zeile 2"_qs;
    // Two bytes that would be one UTF-8 character, but the separator stands between them.
    QTest::newRow("Folge durch Trenner geteilt") << QByteArray("\xC3;\xBC") << u"1:Ã|¼"_qs;
    // "ß“" in Windows-1252 are the bytes of a valid UTF-8 character: such a
    // file cannot be told from a damaged UTF-8 file.
    QTest::newRow("Windows-1252 mit ß vor “") << QByteArray("\x84" "Fu\xDF\x93;Gr\xFC\xDF" "e")
                                               << u"nicht UTF-8 ab Zeile 1"_qs;
    // Windows-1252 assigns no character to 9D. The byte is kept as the control character U+009D,
    // so a later check can still see it.
    QTest::newRow("Byte 0x9D ohne Zeichen") << QByteArray("a\x9D") << u"1:a\u009D"_qs;
    // Reading changes no control characters. The tab stays inside its cell because the semicolon
    // is the separator: it gives three cells, the tab would give two.
    QTest::newRow("Steuerzeichen bleiben") << QByteArray("a\x1B[0m;\x01;b\tc") << u"1:a\u001B[0m|\u0001|b\tc"_qs;
}

void Test_Tabellenregeln::Zeichensatz()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, gelesen);
    QCOMPARE(Beschreibung(Tabelle_lesen(bytes)), gelesen);
}

// The file itself has to show its separator. These cases fix the order of the criteria: more rows
// that are split, then more cells, then on a tie the tab before the semicolon and the semicolon
// before the comma.
void Test_Tabellenregeln::Zeilen_und_Zellen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("trenner");
    QTest::addColumn<QString>("zeilen");
    // Rows count from 1, so 0 is free for "none". In the cases with a bad row the expected table
    // ends before it: the rows already read stay, the bad one and those after it are absent.
    QTest::addColumn<int>("fehlerhaft"); // 0: none

    QTest::newRow("Semikolon, LF") << u"a;b;c\nd;e;f\n"_qs << ';' << u"1:a|b|c / 2:d|e|f"_qs << 0;
    QTest::newRow("Komma, CRLF") << u"a,b,c\r\nd,e,f\r\n"_qs << ',' << u"1:a|b|c / 2:d|e|f"_qs << 0;
    QTest::newRow("Tabulator") << u"a\tb c\t\td"_qs << '\t' << u"1:a|b c||d"_qs << 0;
    QTest::newRow("Kommas im Text, Semikolon trennt")
        << u"Rom, Paris, Wien, Bern, Prag ...;a, b;c;d;e;w;f;w;f\n"_qs << ';'
        << u"1:Rom, Paris, Wien, Bern, Prag ...|a, b|c|d|e|w|f|w|f"_qs << 0;
    // Four semicolons and four tabs would each give five cells; the tab wins the tie.
    QTest::newRow("Semikolons im Text, Tabulator trennt") << u"a; b; c; d; e\tf\tg\th\ti"_qs << '\t'
                                                         << u"1:a; b; c; d; e|f|g|h|i"_qs << 0;
    QTest::newRow("wenige Zellen, gleich viele: Semikolon") << u"a;b,c"_qs << ';' << u"1:a|b,c"_qs << 0;
    // The comma gives three cells and the semicolon two, so the preference for the semicolon does
    // not come into play.
    QTest::newRow("wenige Zellen: die meisten") << u"a,b,c;d"_qs << ',' << u"1:a|b|c;d"_qs << 0;
    QTest::newRow("kein Trenner: Semikolon") << u"abc\ndef"_qs << ';' << u"1:abc / 2:def"_qs << 0;
    // The whole file decides, not its first row.
    QTest::newRow("Titelzeile mit Semikolons über einer Kommadatei")
        << u"Test: Rom; Paris; Wien; Bern; Prag,,,\nA,b,c,d\nE,f,g,h\n"_qs << ','
        << u"1:Test: Rom; Paris; Wien; Bern; Prag||| / 2:A|b|c|d / 3:E|f|g|h"_qs << 0;
    // The comma would give five cells, but in one row only. The semicolon splits all three rows,
    // if only into two cells each, and that counts more.
    QTest::newRow("mehr Zeilen vor mehr Zellen") << u"a,b,c,d,e;f\ng;h\ni;j\n"_qs << ';'
                                                 << u"1:a,b,c,d,e|f / 2:g|h / 3:i|j"_qs << 0;
    // Both candidates split both rows, so the cells decide: three with the comma against two with
    // the semicolon.
    QTest::newRow("gleich viele Zeilen: mehr Zellen") << u"a;b,c,d\ne;f,g,h\n"_qs << ','
                                                      << u"1:a;b|c|d / 2:e;f|g|h"_qs << 0;
    QTest::newRow("ganz gleich: Tabulator") << u"a, b; c\td\ne, f; g\th"_qs << '\t'
                                            << u"1:a, b; c|d / 2:e, f; g|h"_qs << 0;
    // If the quoted commas counted, the comma would win with three cells against two.
    QTest::newRow("Trenner in Anführung zählen nicht") << u"\"a,b,c\";d\n\"e,f,g\";h\n"_qs << ';'
                                                       << u"1:a,b,c|d / 2:e,f,g|h"_qs << 0;
    QTest::newRow("Fehler in der Anführung ändert den Trenner nicht")
        << u"a;b;c\nd;e\"f;g\nh;i;j\n"_qs << ';' << u"1:a|b|c"_qs << 2;
    // Inside quotes a separator and a line break belong to the text, and a doubled quote stands
    // for one, so "c ""d""" is read as c "d". The row after it is number 2, although it starts on
    // the third line of the file.
    QTest::newRow("Anführung mit Trenner, Zeilenumbruch, doppeltem Zeichen")
        << u"\"a;1\";\"b\nzwei\";\"c \"\"d\"\"\"\r\nx;y;z\r\n"_qs << ';' << u"1:a;1|b\nzwei|c \"d\" / 2:x|y|z"_qs << 0;
    QTest::newRow("Kommadatei mit Semikolon in Anführung") << u"\"a;b\",c,d\n"_qs << ',' << u"1:a;b|c|d"_qs << 0;
    // Blanks are kept at this level; ignoring them is left to the checks that want to, such as the
    // one for truth marks.
    QTest::newRow("Leerzeichen bleiben") << u" a ; b\n"_qs << ';' << u"1: a | b"_qs << 0;
    // Empty lines keep their place as rows, so "c;d" is row 5 and a message can name the number
    // the teacher sees in the spreadsheet.
    QTest::newRow("Leerzeilen zählen mit") << u"\n\na;b\r\n\r\nc;d"_qs << ';' << u"1: / 2: / 3:a|b / 4: / 5:c|d"_qs << 0;
    QTest::newRow("nur CR") << u"a;b\rc;d\r"_qs << ';' << u"1:a|b / 2:c|d"_qs << 0;
    // The open quote runs on to the end of the file, yet the row reported is the one where it was
    // opened, because that is where it has to be corrected.
    QTest::newRow("Anführung nie geschlossen") << u"a;b\nc;\"d\ne;f\n"_qs << ';' << u"1:a|b"_qs << 2;
    // A quote is allowed only around a whole cell. One in the middle of an unquoted cell makes the
    // row faulty instead of being taken as text.
    QTest::newRow("Anführungszeichen im Feld") << u"a;b\nc;d\"e\n"_qs << ';' << u"1:a|b"_qs << 2;
}

void Test_Tabellenregeln::Zeilen_und_Zellen()
{
    QFETCH(QString, text);
    QFETCH(char, trenner);
    QFETCH(QString, zeilen);
    QFETCH(int, fehlerhaft);
    const Gelesene_Tabelle tabelle = Tabelle_lesen(text.toUtf8());
    QCOMPARE(tabelle.Trennzeichen, trenner);
    QCOMPARE(Kurz(tabelle), zeilen);
    QCOMPARE(tabelle.Fehlerhafte_Zeile.value_or(0), fehlerhaft);
}

// Marks are compared as whole words, without regard to case or surrounding blanks. An empty cell
// is false, so that a sheet with only its true columns ticked can be read; "wahr." and "w f" are
// unknown rather than nearly right.
void Test_Tabellenregeln::Wahrheitszeichen_data()
{
    QTest::addColumn<QString>("zelle");
    QTest::addColumn<int>("wert"); // 1 true, 0 false, -1 unknown
    for (const char* w : {"w", "W", "wahr", "WAHR", "Wahr", "x", "X", "1", "ja", "JA", "  w ", "\tx"})
        QTest::newRow(w) << QString::fromUtf8(w) << 1;
    for (const char* f : {"f", "F", "falsch", "FALSCH", "", "   ", "0", "nein", "Nein", " f"})
        QTest::newRow(f) << QString::fromUtf8(f) << 0;
    for (const char* u : {"richtig", "true", "y", "wahr.", "w f", "2", "-", "o", "ja!"})
        QTest::newRow(u) << QString::fromUtf8(u) << -1;
}

void Test_Tabellenregeln::Wahrheitszeichen()
{
    QFETCH(QString, zelle);
    QFETCH(int, wert);
    // The leading :: is needed: inside the class the plain name finds the test slot, not the
    // function under test. The same holds for the other calls written this way.
    const std::optional<bool> gelesen = ::Wahrheitszeichen(zelle);
    QCOMPARE(gelesen ? int(*gelesen) : -1, wert);
}

// All files are expected to give the same twelve tasks, whatever their separator, character set or
// spelling of marks. They differ in the second column, which is 1 where a foreign header row is
// reported.
void Test_Tabellenregeln::Tabellen_der_Programme_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("kopfzeile"); // the number of the header row named to the teacher; 0: none
    for (const char* name : {"calc_semikolon_utf8.csv", "calc_semikolon_1252.csv", "calc_komma.csv", "calc_tab.csv",
                             "calc_unicode_tab.csv", "calc_zerlegte_umlaute.csv", "office_csv_utf8.csv",
                             "office_csv_trennzeichen.csv", "office_unicode_text.txt"})
        QTest::newRow(name) << Tabellendatei(QString::fromLatin1(name)) << 1;
    QTest::newRow("calc_nach_export.csv") << Tabellendatei(u"calc_nach_export.csv"_qs) << 0;
}

// The sheet's own header row is skipped and named, Tessaro's is skipped
// silently; every mark form is read, the cell with a semicolon keeps it, the
// one with a line break has a blank in its place, umlauts written as a
// letter and a combining mark are the umlauts.
void Test_Tabellenregeln::Tabellen_der_Programme()
{
    QFETCH(QString, datei);
    QFETCH(int, kopfzeile);
    const Aufgabenimport import = Aufgabentabelle_lesen(datei);
    QCOMPARE(import.Fehler, QStringList());
    const std::vector<Aufgabentexte> soll = Zwoelf_Aufgaben();
    // Must come before the loop: QCOMPARE leaves the slot on a mismatch, so the index below cannot
    // run past a shorter import.
    QCOMPARE(import.Aufgaben.size(), soll.size());
    for (size_t i = 0; i < soll.size(); ++i) {
        QCOMPARE(import.Aufgaben[i].Aussagenanfang, soll[i].Aussagenanfang);
        QCOMPARE(import.Aufgaben[i].Aussagenenden, soll[i].Aussagenenden);
        QCOMPARE(import.Aufgaben[i].Wahr, soll[i].Wahr);
    }
    QCOMPARE(import.Unbenannte_Kopfzeile ? import.Unbenannte_Kopfzeile->Nummer : 0, kopfzeile);
}

// The inputs are raw bytes, quotes included, because the cases depend on the exact line break or
// combining mark in the file.
void Test_Tabellenregeln::Zellentexte_data()
{
    QTest::addColumn<QByteArray>("zelle");
    QTest::addColumn<QString>("text");
    QTest::newRow("Zeilenumbruch LF") << QByteArray("\"zwei\nZeilen\"") << u"zwei Zeilen"_qs;
    QTest::newRow("Zeilenumbruch CRLF: ein Blank") << QByteArray("\"zwei\r\nZeilen\"") << u"zwei Zeilen"_qs;
    QTest::newRow("Zeilenumbruch CR") << QByteArray("\"zwei\rZeilen\"") << u"zwei Zeilen"_qs;
    // Each CRLF turns into one blank, so the two in a row give two; runs of blanks are not
    // collapsed.
    QTest::newRow("Leerzeile in der Zelle: zwei Blanks") << QByteArray("\"Absatz\r\n\r\nda\"") << u"Absatz  da"_qs;
    QTest::newRow("Tabulator") << QByteArray("Tab\tin der Mitte") << u"Tab in der Mitte"_qs;
    // The result is a blank and not an empty text, so it passes as a beginning, while an empty
    // field would be reported as an error.
    QTest::newRow("nur ein Zeilenumbruch: ein Blank") << QByteArray("\"\n\"") << u" "_qs;
    // The protecting apostrophe goes away and the tab behind it becomes a blank, so both steps
    // have to work on the same cell.
    QTest::newRow("geschützt, mit Tabulator vorn") << QByteArray("'\t=1") << u" =1"_qs;
    QTest::newRow("a mit Trema") << QByteArray("Da\xCC\x88nemark") << u"Dänemark"_qs;
    QTest::newRow("A mit Ring") << QByteArray("A\xCC\x8A") << u"Å"_qs;
    QTest::newRow("Angström-Zeichen") << QByteArray("\xE2\x84\xAB") << u"Å"_qs;
    // Each "ö" arrives as two characters, 200 in all, and is 100 after composing. A length check
    // before composing would see twice the text that is stored.
    QTest::newRow("100 zusammengesetzte Zeichen")
        << QString(100, u'o').replace(u"o"_qs, u"o\u0308"_qs).toUtf8() << QString(100, u'ö');
    // 98 + 2 + 1 = 101 characters in the file, but 100 once the CRLF is a single blank.
    QTest::newRow("99 Zeichen und CRLF") << "\"" + QByteArray(98, 'x') + "\r\ny\""
                                         << QString(98, u'x') + u" y"_qs;
}

// A cell as the beginning of a task: the text the task takes.
void Test_Tabellenregeln::Zellentexte()
{
    QFETCH(QByteArray, zelle);
    QFETCH(QString, text);
    // The eight cells behind the tested one are valid, so any error can only come from that cell.
    const Aufgabenimport import = Importieren(zelle + ";a;b;c;d;w;f;w;f\r\n");
    QCOMPARE(import.Fehler, QStringList());
    QCOMPARE(import.Aufgaben.size(), size_t(1));
    QCOMPARE(import.Aufgaben.front().Aussagenanfang, text);
}


// A first row counts as a header if its first cell is the program's own heading or if none of its
// four mark columns holds a truth mark. Only in the second case is it named, because it might be a
// task.
void Test_Tabellenregeln::Kopfzeile_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("aufgaben");
    QTest::addColumn<QString>("erster_anfang");
    QTest::addColumn<int>("genannt"); // the header row named to the teacher; 0: none
    const QByteArray daten = "Anfang 1;a;b;c;d;w;f;w;f\nAnfang 2;a;b;c;d;x;;;\n";
    QTest::newRow("ohne Kopfzeile") << daten << 2 << u"Anfang 1"_qs << 0;
    QTest::newRow("eigene Kopfzeile")
        << "Aussagenanfang;Aussagenende 1;Aussagenende 2;Aussagenende 3;Aussagenende 4;Aussagenende 1 wahr;"
           "Aussagenende 2 wahr;Aussagenende 3 wahr;Aussagenende 4 wahr\n" + daten
        << 2 << u"Anfang 1"_qs << 0;
    // "wahr" is a valid mark, so the mark columns would make this row a task. It is recognised by
    // its first cell alone, despite the small letter and the blank at its end.
    QTest::newRow("beginnt mit Aussagenanfang, Spalten wahr") << "aussagenanfang ;1;2;3;4;wahr;wahr;wahr;wahr\n" + daten
                                                             << 2 << u"Anfang 1"_qs << 0;
    QTest::newRow("Überschriften über den Wahrheitswerten") << "Frage;A;B;C;D;A?;B?;C?;D?\n" + daten << 2
                                                           << u"Anfang 1"_qs << 1;
    // A task whose marks were mistyped looks like a header: it is skipped, but named.
    QTest::newRow("Aufgabe mit vertippten Zeichen") << "Anfang 0;a;b;c;d;r;r;r;r\n" + daten << 2 << u"Anfang 1"_qs
                                                   << 1;
    // Empty rows are passed over in the search for the first row but still counted, so the header
    // is named as row 3.
    QTest::newRow("nach Leerzeilen: ihre wahre Nummer") << ";;;;;;;;\n\nFrage;A;B;C;D;A?;B?;C?;D?\n" + daten << 2
                                                        << u"Anfang 1"_qs << 3;
    // The missing mark cells are read as empty and thus as false, which is valid. The row is
    // therefore taken as a task, giving three.
    QTest::newRow("Überschriften nur über den Texten: eine Aufgabe") << "Frage;A;B;C;D\n" + daten << 3 << u"Frage"_qs
                                                                    << 0;
    // Further down the same headings are unknown marks and no header. That is an error, and it
    // costs the two good tasks as well.
    QTest::newRow("nur die erste Zeile") << daten + "Frage;A;B;C;D;A?;B?;C?;D?\n" << 0 << QString() << 0;
}

void Test_Tabellenregeln::Kopfzeile()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(int, aufgaben);
    QFETCH(QString, erster_anfang);
    QFETCH(int, genannt);
    const Aufgabenimport import = Importieren(inhalt);
    QCOMPARE(int(import.Aufgaben.size()), aufgaben);
    // Holds the all-or-nothing rule: an import has either tasks or errors, not both and not
    // neither.
    QCOMPARE(import.Fehler.isEmpty(), aufgaben > 0);
    if (aufgaben > 0)
        QCOMPARE(import.Aufgaben.front().Aussagenanfang, erster_anfang);
    QCOMPARE(import.Unbenannte_Kopfzeile ? import.Unbenannte_Kopfzeile->Nummer : 0, genannt);
}

// The notice shows the row as the teacher wrote it, long texts shortened.
void Test_Tabellenregeln::Kopfzeilen_Hinweis()
{
    // The empty first line makes this row 2. Its first mark is unknown because of the full stop,
    // so none of the four is valid; the notice drops the blank before "wahr." and shows "…" in
    // place of the four endings.
    const Aufgabenimport import =
        Importieren("\r\nDie Hauptstadt von Frankreich ist ...;Paris;Lyon;Rom;Nizza; wahr.;nö;nö;nö\r\n"
                    "Anfang;a;b;c;d;w;f;w;f\r\n");
    // The optional must be checked first, as the next statement dereferences it.
    QVERIFY(import.Unbenannte_Kopfzeile);
    QCOMPARE(::Kopfzeilen_Hinweis(*import.Unbenannte_Kopfzeile),
             u"Die Zeile 2 der Tabelle wird nicht als Aufgabe übernommen, sondern\n"
             "als Kopfzeile übersprungen, weil in ihren Spalten „Aussagenende 1 wahr“\n"
             "bis „Aussagenende 4 wahr“ keine Wahrheitsangabe steht:\n\n"
             "    „Die Hauptstadt von Frankreich…“ … „wahr.“, „nö“, „nö“, „nö“\n\n"
             "Ist sie eine Aufgabe, dann brich im nächsten Fenster ab und\n"
             "berichtige ihre Wahrheitsangaben (w/f, wahr/falsch, x/leer, 1/0, ja/nein)."_qs);
}

void Test_Tabellenregeln::Ablehnungen_data()
{
    // Has to add the columns "inhalt" and "fehler", which Ablehnungen fetches by these names.
    Ablehnungen_eintragen();
}

void Test_Tabellenregeln::Ablehnungen()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QStringList, fehler);
    const Aufgabenimport import = Importieren(inhalt);
    QCOMPARE(import.Fehler, fehler);
    QVERIFY(import.Aufgaben.empty());
}

void Test_Tabellenregeln::Meldung_nennt_die_ersten_Fehler()
{
    QByteArray inhalt;
    // Only the fourth mark is bad. With three valid ones row 1 is not mistaken for a header, so
    // each of the seven rows gives exactly one error.
    for (int t = 1; t <= 7; ++t)
        inhalt += QStringLiteral("Anfang %1;a;b;c;d;w;w;w;?\n").arg(t).toUtf8();
    inhalt += "\xE2\x86\x92"; // a row of its own, beginning with "→"
    const Aufgabenimport import = Importieren(inhalt);
    // Seven errors from the marks, then five from row 8: its beginning and four empty endings. Its
    // missing marks count as false and add none.
    QCOMPARE(import.Fehler.size(), 12);
    const QString text = Importfehler_Text(QStringLiteral("/tmp/Fragen.csv"), import.Fehler);
    // The message breaks each error after its place and indents the reason, whereas the list holds
    // it as one line.
    const QString soll_anfang =
        u"Die Tabelle\n/tmp/Fragen.csv\nwurde nicht übernommen; der Aufgabensatz bleibt, wie er war.\n\n"
        "Zeile 1, Spalte „Aussagenende 4 wahr“:\n    „?“ ist keine Wahrheitsangabe\n"
        "    (erlaubt: w/f, wahr/falsch, x/leer, 1/0, ja/nein).\n"
        "Zeile 2, Spalte „Aussagenende 4 wahr“:\n"_qs;
    QVERIFY2(text.startsWith(soll_anfang), qPrintable(text));
    QVERIFY(text.contains(u"\nZeile 5, Spalte „Aussagenende 4 wahr“:\n"_qs));
    QVERIFY(!text.contains(u"Zeile 6"_qs));
    // Five of the twelve errors are written out, so 7 remain. With six errors, as checked next,
    // one remains and the wording changes to the singular.
    QVERIFY(text.endsWith(u"ja/nein).\n… und 7 weitere Fehler."_qs));
    QVERIFY(Importfehler_Text(u"a.csv"_qs, import.Fehler.mid(0, 6)).endsWith(u"\n… und ein weiterer Fehler."_qs));
    // The last row: its beginning, then its four empty endings.
    QCOMPARE(import.Fehler[7], u"Zeile 8, Spalte „Aussagenanfang“: Das Zeichen „→“ gibt es in Windows-1252 nicht."_qs);
    QCOMPARE(import.Fehler[11], u"Zeile 8, Spalte „Aussagenende 4“: Das Feld ist leer."_qs);
    // An error without row and column has no place to break after, so it stands unindented, and no
    // count follows.
    QCOMPARE(Importfehler_Text(u"a.csv"_qs, {u"Die Datei enthält keine Aufgaben."_qs}),
             u"Die Tabelle\na.csv\nwurde nicht übernommen; der Aufgabensatz bleibt, wie er war.\n\n"
             "Die Datei enthält keine Aufgaben."_qs);
}

// UTF-8 with its mark, semicolons, CRLF; quoted only where a spreadsheet needs it.
void Test_Tabellenregeln::Geschriebene_Datei()
{
    // Each text tries one reason for quoting: quote and semicolon, none despite the euro sign, a
    // leading blank, a line break, and none again.
    Aufgabentexte a;
    a.Aussagenanfang = QStringLiteral("Der Satz \"Ja; nein\" ...");
    a.Aussagenenden = {QStringLiteral("kostet 5 €."), QStringLiteral(" beginnt mit Blank"), QStringLiteral("zwei\nZeilen"),
                       QStringLiteral("Straße")};
    a.Wahr = {true, false, false, true};
    const auto satz = Satz_aus({a});
    // The line break inside the cell stays a bare LF while rows end in CRLF. The last text is
    // split before its "e", which would otherwise extend the hex escape.
    const QByteArray soll =
        "\xEF\xBB\xBF"
        "Aussagenanfang;Aussagenende 1;Aussagenende 2;Aussagenende 3;Aussagenende 4;Aussagenende 1 wahr;"
        "Aussagenende 2 wahr;Aussagenende 3 wahr;Aussagenende 4 wahr\r\n"
        "\"Der Satz \"\"Ja; nein\"\" ...\";kostet 5 \xE2\x82\xAC.;\" beginnt mit Blank\";\"zwei\nZeilen\";"
        "Stra\xC3\x9F" "e;w;f;f;w\r\n";
    QCOMPARE(Tabelle_schreiben(Aufgaben_als_Tabelle(*satz)), soll);
    // A set without tasks gives the header row alone: a sheet to fill in.
    QCOMPARE(Tabelle_schreiben(Aufgaben_als_Tabelle(*Satz_aus({}))), soll.left(soll.indexOf("\r\n") + 2));
}

// Written and read back, a set is byte for byte the set it was, but for the
// line breaks and tabs that a set from elsewhere may hold: each is a blank.
void Test_Tabellenregeln::Rundreise()
{
    std::vector<Aufgabentexte> aufgaben;
    const QStringList texte = {u"Äpfel, Öl & Übermut"_qs, u"kostet 3,50 €"_qs,    u"\"Zitat\" mit ; darin"_qs,
                               u"; nur Trenner ;"_qs,     u" Blank vorn und hinten "_qs, u"=SUMME(A1:A3)"_qs,
                               u"-5 Grad"_qs,             u"-5"_qs,                  u"'=schon geschützt"_qs,
                               u"'s Wirtshaus"_qs,        u"@Name"_qs,               u"+49 30"_qs,
                               u"Aussagenanfang"_qs,      u"zwei\r\nZeilen"_qs,       u"Tab\tin der Mitte"_qs,
                               QString(100, u'ß'),        u" "_qs,                   u"1"_qs,
                               u"w"_qs,                   u"„Gänsefüßchen“ – ‚halbe‘ … ™"_qs};
    // The step of 5 gives each task five texts of its own. Eight tasks need 40, so each of the 20
    // texts is used twice.
    for (int t = 0; t < 8; ++t) {
        Aufgabentexte a;
        a.Aussagenanfang = texte[(5 * t) % texte.size()];
        for (int k = 0; k < 4; ++k) {
            a.Aussagenenden[k] = texte[(5 * t + k + 1) % texte.size()];
            // The marks shift with the task: true, false, false, true for t = 0 and false, false,
            // true, false for t = 1. Tasks 0 and 4 hold the same texts but differ in their marks,
            // so a mix-up would show.
            a.Wahr[k] = (t + k) % 3 == 0;
        }
        aufgaben.push_back(a);
    }
    // The set is built before the expected texts are changed below. The other way round the file
    // would contain no line break or tab, and their conversion would go untested.
    const auto satz = Satz_aus(aufgaben);
    const Aufgabenimport import = Importieren(Tabelle_schreiben(Aufgaben_als_Tabelle(*satz)));
    QCOMPARE(import.Fehler, QStringList());
    const std::map<QString, QString> zurueck = {{u"zwei\r\nZeilen"_qs, u"zwei Zeilen"_qs},
                                                {u"Tab\tin der Mitte"_qs, u"Tab in der Mitte"_qs}};
    // Turns the original tasks into what reading must yield. Only the two texts in the map change,
    // the CRLF to a single blank.
    for (Aufgabentexte& a : aufgaben)
        for (QString* text : {&a.Aussagenanfang, &a.Aussagenenden[0], &a.Aussagenenden[1], &a.Aussagenenden[2],
                              &a.Aussagenenden[3]})
            if (const auto gefunden = zurueck.find(*text); gefunden != zurueck.end())
                *text = gefunden->second;
    QCOMPARE(Bytes(*Satz_aus(import.Aufgaben)), Bytes(*Satz_aus(aufgaben)));
}

// A text that a spreadsheet would take for a formula gets an apostrophe in front. Numbers such as
// "-18,8" stay bare so that the spreadsheet can calculate with them.
void Test_Tabellenregeln::Formeln_werden_nicht_ausgefuehrt_data()
{
    QTest::addColumn<QString>("zelle");
    QTest::addColumn<QString>("geschrieben");
    QTest::newRow("Formel") << u"=1+2"_qs << u"'=1+2"_qs;
    QTest::newRow("Plus") << u"+49 30"_qs << u"'+49 30"_qs;
    QTest::newRow("Minus vor Text") << u"-5 Grad"_qs << u"'-5 Grad"_qs;
    QTest::newRow("At") << u"@A1"_qs << u"'@A1"_qs;
    QTest::newRow("Tabulator vorn") << u"\t=1"_qs << u"'\t=1"_qs;
    // A text that already looks protected gets a second apostrophe. Without it, "'=1" would be
    // written unchanged and read back as "=1".
    QTest::newRow("schon mit Apostroph") << u"'=1"_qs << u"''=1"_qs;
    QTest::newRow("negative Zahl") << u"-5"_qs << u"-5"_qs;
    QTest::newRow("Dezimalzahl") << u"-18,8"_qs << u"-18,8"_qs;
    QTest::newRow("Apostroph vor Text") << u"'s Wirtshaus"_qs << u"'s Wirtshaus"_qs;
    QTest::newRow("Gleichheitszeichen später") << u"a = b"_qs << u"a = b"_qs;
}

void Test_Tabellenregeln::Formeln_werden_nicht_ausgefuehrt()
{
    QFETCH(QString, zelle);
    QFETCH(QString, geschrieben);
    QCOMPARE(Zelle_schuetzen(zelle), geschrieben);
    // Reading must undo exactly what writing did, also where nothing was added: the apostrophe of
    // "'s Wirtshaus" belongs to the text and stays.
    QCOMPARE(Zelle_entschuetzen(geschrieben), zelle);
}

void Test_Tabellenregeln::Einzelergebnis_als_Tabelle()
{
    // The score -2 is copied from the view as it stands, not added up from the blocks, whose
    // points come to 0 + 2 = 2. The time is split at its hyphen into date and time.
    Ergebnisansicht ansicht{u"Anna"_qs, u"17.12.26-09:30:05"_qs, u"-2"_qs, u"8"_qs, u"Städte"_qs, {}};
    // The table takes the number in brackets, "(12.)", as a bare "12" and not the position "  1.".
    // The two lists of marks are solution and choice; their padded " f" loses its blank.
    ansicht.Bloecke.push_back({u"  1."_qs, u"(12.)"_qs, u"Genua ..."_qs, {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs},
                               {u"w"_qs, u"w"_qs, u" f"_qs, u" f"_qs}, {u"w"_qs, u" f"_qs, u"w"_qs, u" f"_qs},
                               {true, false, false, true}});
    ansicht.Bloecke.push_back({u"  2."_qs, u"(  3.)"_qs, u"Wien ..."_qs, {u"e"_qs, u"f"_qs, u"g"_qs, u"h"_qs},
                               {u" f"_qs, u" f"_qs, u" f"_qs, u" f"_qs}, {u"w"_qs, u" f"_qs, u" f"_qs, u" f"_qs},
                               {false, true, true, true}});
    // One row per ending repeats the task's number and beginning, so the rows can be sorted or
    // filtered. An ending brings 1 point where solution and choice agree and -1 where they differ.
    const std::vector<QStringList> soll = {
        {u"Anna"_qs, u"Städte"_qs, u"17.12.26"_qs, u"09:30:05"_qs, u"-2"_qs, u"8"_qs},
        {u"Aufgabe"_qs, u"Aussagenanfang"_qs, u"Aussagenende"_qs, u"Lösung"_qs, u"Wahl"_qs, u"Punkte"_qs},
        {u"12"_qs, u"Genua ..."_qs, u"a"_qs, u"w"_qs, u"w"_qs, u"1"_qs},
        {u"12"_qs, u"Genua ..."_qs, u"b"_qs, u"w"_qs, u"f"_qs, u"-1"_qs},
        {u"12"_qs, u"Genua ..."_qs, u"c"_qs, u"f"_qs, u"w"_qs, u"-1"_qs},
        {u"12"_qs, u"Genua ..."_qs, u"d"_qs, u"f"_qs, u"f"_qs, u"1"_qs},
        {u"3"_qs, u"Wien ..."_qs, u"e"_qs, u"f"_qs, u"w"_qs, u"-1"_qs},
        {u"3"_qs, u"Wien ..."_qs, u"f"_qs, u"f"_qs, u"f"_qs, u"1"_qs},
        {u"3"_qs, u"Wien ..."_qs, u"g"_qs, u"f"_qs, u"f"_qs, u"1"_qs},
        {u"3"_qs, u"Wien ..."_qs, u"h"_qs, u"f"_qs, u"f"_qs, u"1"_qs},
    };
    QCOMPARE(::Einzelergebnis_als_Tabelle(ansicht), soll);
}

void Test_Tabellenregeln::Gesamtergebnisse_als_Tabelle()
{
    Gesamtergebnisliste liste;
    auto eintrag = [](const QString& name, const QString& zeit, int punkte, int moeglich, const QString& thema) {
        Gesamtergebnis e{};
        Setzen(e.Spielername, name);
        Setzen(e.Zeitpunkt, zeit);
        e.Punkte = punkte;
        e.Punkte_moeglich = moeglich;
        Setzen(e.Spielthema, thema);
        return e;
    };
    liste.Eintraege[0] = eintrag(u"Jürgen"_qs, u"16.12.26--14:05:09"_qs, 12, 16, u"Europäische Städte"_qs);
    liste.Eintraege[1] = eintrag(u"=Bea"_qs, u"2026-12-17--09:30:05"_qs, -3, 16, u"Flüsse; Seen"_qs);
    // The time lacks the "--" that separates date and time, so the whole text goes to the date
    // column and the time stays empty. With 0 points possible the percentage stays empty too.
    liste.Eintraege[2] = eintrag(u"Cem"_qs, u"kaputt"_qs, 0, 0, QString());
    // The count must match the entries filled above, because it tells how many of them become
    // rows.
    liste.Anzahl = 3;
    const std::vector<QStringList> soll = {
        {u"Name"_qs, u"Datum"_qs, u"Uhrzeit"_qs, u"Punkte"_qs, u"mögliche Punkte"_qs, u"Prozent"_qs, u"Thema"_qs},
        {u"Jürgen"_qs, u"16.12.26"_qs, u"14:05:09"_qs, u"12"_qs, u"16"_qs, u"75,0"_qs, u"Europäische Städte"_qs},
        {u"=Bea"_qs, u"2026-12-17"_qs, u"09:30:05"_qs, u"-3"_qs, u"16"_qs, u"-18,8"_qs, u"Flüsse; Seen"_qs},
        {u"Cem"_qs, u"kaputt"_qs, QString(), u"0"_qs, u"0"_qs, QString(), QString()},
    };
    QCOMPARE(::Gesamtergebnisse_als_Tabelle(liste), soll);
    const QByteArray datei = Tabelle_schreiben(soll);
    // The table holds "=Bea" unchanged; the apostrophe is added only when the file is written. The
    // negative numbers in the same row stay bare, and the topic is quoted for its semicolon.
    QVERIFY(datei.contains("\r\n'=Bea;2026-12-17;09:30:05;-3;16;-18,8;\"Flüsse; Seen\"\r\n"));
}

void Test_Tabellenregeln::Prozent_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("moeglich");
    QTest::addColumn<QString>("text");
    QTest::newRow("drei Viertel") << 12 << 16 << u"75,0"_qs;
    QTest::newRow("alles") << 16 << 16 << u"100,0"_qs;
    QTest::newRow("ein Drittel") << 1 << 3 << u"33,3"_qs;
    QTest::newRow("zwei Drittel") << 2 << 3 << u"66,7"_qs;
    // 5/16 is exactly 31.25 and 7/16 in the next case exactly 43.75. Such halves go to the even
    // digit, 31,2 and 43,8, so one falls and the other rises.
    QTest::newRow("Hälfte zur geraden Ziffer ab") << 5 << 16 << u"31,2"_qs;
    QTest::newRow("Hälfte zur geraden Ziffer auf") << 7 << 16 << u"43,8"_qs;
    QTest::newRow("negativ") << -1 << 8 << u"-12,5"_qs;
    // The exact value is -0.625. The sign must survive although the part before the comma is 0.
    QTest::newRow("knapp unter null") << -1 << 160 << u"-0,6"_qs;
    QTest::newRow("null Punkte") << 0 << 4 << u"0,0"_qs;
    // Nothing possible means no percentage at all, which also avoids a division by zero.
    QTest::newRow("nichts möglich") << 0 << 0 << QString();
    // The product with 100 is far beyond a 32-bit int, so the calculation has to be done in a
    // wider type.
    QTest::newRow("beschädigt: riesig") << 2147483647 << 1 << u"214748364700,0"_qs;
}

void Test_Tabellenregeln::Prozent()
{
    QFETCH(int, punkte);
    QFETCH(int, moeglich);
    QFETCH(QString, text);
    QCOMPARE(Prozent_Text(punkte, moeglich), text);
}
