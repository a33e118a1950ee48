/*
 * Supplies the table tests with example data: twelve tasks with their expected texts, paths to
 * spreadsheet files, and rows that pair a refused file with the messages it must produce. The
 * message builders at the top give wording that recurs in those rows, so a changed message text
 * has to be changed here too. The row builders produce valid lines around a fault, which fixes the
 * line number the message must name. Nothing is kept between calls; the rows go into the table of
 * the running test.
 */
#include "tabellenhilfen.h"

#include <QFile>
#include <QTest>

namespace {

// Takes endings and truth values in the same order, so ending k belongs to wahr[k]. `enden` needs
// at least four entries, because the loop indexes it without asking for its size.
Aufgabentexte Texte(const QString& anfang, const QStringList& enden, std::array<bool, 4> wahr)
{
    Aufgabentexte a;
    a.Aussagenanfang = anfang;
    for (int k = 0; k < 4; ++k)
        a.Aussagenenden[k] = enden[k];
    a.Wahr = wahr;
    return a;
}

const QString Kein_Text = QStringLiteral("Die Datei ist keine CSV-Tabelle in UTF-8, UTF-16 oder Windows-1252.");
const QString Keine_Aufgaben = QStringLiteral("Die Datei enthält keine Aufgaben.");
// The tail of a message: the rows put line, column and the quoted cell in front of it.
const QString Erlaubte_Zeichen =
    QStringLiteral("ist keine Wahrheitsangabe\n(erlaubt: w/f, wahr/falsch, x/leer, 1/0, ja/nein).");

QString Nicht_utf8(int zeile)
{
    return QStringLiteral("Zeile %1: Die Datei ist in UTF-8 geschrieben, aber diese Zeile enthält Bytes,\n"
                          "die kein UTF-8 sind: die Datei ist beschädigt oder mischt zwei Zeichensätze.\n"
                          "Speichere die Tabelle noch einmal als CSV in UTF-8.")
        .arg(zeile);
}

// The code appears in decimal, so a row that passes 0x81 expects "Zeichencode 129".
QString Steuerzeichen(int zeile, const QString& spalte, int code)
{
    return QStringLiteral("Zeile %1, Spalte „%2“: Das Feld enthält ein Steuerzeichen (Zeichencode %3).")
        .arg(zeile)
        .arg(spalte)
        .arg(code);
}

QByteArray Lesen(const QString& datei)
{
    QFile f(datei);
    // A missing file ends the whole test program. An empty array instead would look like an empty
    // table and make the rows fail with a misleading message.
    if (!f.open(QIODevice::ReadOnly))
        qFatal("%s fehlt", qPrintable(datei));
    return f.readAll();
}

// Nine cells, as in the header row, with `t` only making the beginnings differ. The line ends in a
// bare \n, so rows that put `kopf` in front also mix both kinds of line end.
QByteArray Gute_Zeile(int t)
{
    return QStringLiteral("Anfang %1;Ende 1;Ende 2;Ende 3;Ende 4;w;f;w;f\n").arg(t).toUtf8();
}

QByteArray Gute_Zeilen(int n)
{
    QByteArray bytes;
    for (int t = 1; t <= n; ++t)
        bytes += Gute_Zeile(t);
    return bytes;
}

} // namespace

// The window tests compare these by position, so the order must stay that of the sheet. The texts
// hold umlauts, a euro sign, straight quotes and, in the third task, a semicolon, so that encoding
// and CSV quoting are both exercised.
std::vector<Aufgabentexte> Zwoelf_Aufgaben()
{
    const bool w = true, f = false;
    return {
        Texte("Die Stadt Genua liegt ...", {"in Italien.", "am Mittelmeer.", "an der Adria.", "südlich von Mailand."},
                {w, w, f, w}),
        Texte("Göteborg ...",
                {"liegt in Schweden.", "ist größer als Stockholm.", "hat einen Hafen.", "liegt an der Ostsee."},
                {w, f, w, f}),
        Texte("Der Euro (€) ...",
                {"ist seit 2002 Bargeld in Deutschland.", "gilt in Dänemark.",
                 "ist in 20 Ländern Zahlungsmittel; Stand 2023.", "wird in Athen bezahlt."},
                {w, f, w, w}),
        Texte("Der Satz \"Wissen ist Macht\" ...",
                {"stammt von Francis Bacon.", "ist ein Sprichwort aus China.", "steht im Grundgesetz.",
                 "wird oft zitiert."},
                {w, f, f, w}),
        Texte("Wasser ...",
                {"siedet auf Meereshöhe bei 100 °C.", "ist bei 20 °C fest.", "besteht aus Wasserstoff und Sauerstoff.",
                 "ist schwerer als Quecksilber."},
                {w, f, w, f}),
        Texte("Österreich ...",
                {"grenzt an die Schweiz.", "hat Wien als Hauptstadt.", "liegt am Meer.", "ist Mitglied der EU."},
                {w, w, f, w}),
        Texte("Die Zugspitze ...",
                {"ist Deutschlands höchster Berg.", "liegt in Bayern.", "ist über 3000 m hoch.",
                 "liegt an der Grenze zu Österreich."},
                {w, w, f, w}),
        Texte("Der Rhein ...",
                {"mündet in die Nordsee.", "fließt durch Basel.", "entspringt in Frankreich.",
                 "ist länger als die Donau."},
                {w, w, f, f}),
        Texte("Die Zahl 7 ...", {"ist eine Primzahl.", "ist gerade.", "ist größer als 5.", "ist durch 3 teilbar."},
                {w, f, w, f}),
        Texte("Ein Quadrat ...",
                {"hat vier gleich lange Seiten.", "hat drei Ecken.", "ist ein Rechteck.", "hat rechte Winkel."},
                {w, f, w, w}),
        Texte("Goethe ...", {"schrieb „Faust“.", "lebte in Weimar.", "wurde 1900 geboren.", "schrieb auch Gedichte."},
                {w, w, f, w}),
        Texte("Die Sonne ...", {"ist ein Stern.", "kreist um die Erde.", "ist größer als der Mond.", "geht im Westen auf."},
                {w, f, w, f}),
    };
}

QString Tabellendatei(const QString& name)
{
    // The literals are joined at compile time, so TESSARO_TABELLEN must be defined as a string
    // literal.
    return QStringLiteral(TESSARO_TABELLEN "/") + name;
}

// Cells are joined as they stand, without quoting, so a semicolon within a text starts a new cell.
// The line end follows the last row too.
QByteArray Als_Zeilen(const std::vector<Aufgabentexte>& aufgaben, const QByteArray& zeilenende)
{
    QByteArray bytes;
    for (const Aufgabentexte& a : aufgaben) {
        QStringList zellen{a.Aussagenanfang};
        for (const QString& ende : a.Aussagenenden)
            zellen << ende;
        for (bool wahr : a.Wahr)
            zellen << (wahr ? QStringLiteral("w") : QStringLiteral("f"));
        bytes += zellen.join(u';').toUtf8() + zeilenende;
    }
    return bytes;
}

// Call it from a test's _data function, where Qt has a table to fill. Both columns must exist
// before the first row, and the test must fetch them under these names and types.
void Ablehnungen_eintragen()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QStringList>("fehler");

    const QByteArray kopf = "Aussagenanfang;Aussagenende 1;Aussagenende 2;Aussagenende 3;Aussagenende 4;"
                            "Aussagenende 1 wahr;Aussagenende 2 wahr;Aussagenende 3 wahr;Aussagenende 4 wahr\r\n";
    QTest::newRow("leere Datei") << QByteArray() << QStringList{Keine_Aufgaben};
    QTest::newRow("nur die Kopfzeile") << kopf << QStringList{Keine_Aufgaben};
    // Truth marks alone do not make a task: the third line has four of them but five empty text
    // cells, and is expected to be passed over instead of reported.
    QTest::newRow("nur leere Zeilen") << QByteArray(";;;;;;;;\r\n\r\n;;;;;w;w;w;w\r\n") << QStringList{Keine_Aufgaben};
    QTest::newRow("Zeile 7, zu langes Ende")
        << kopf + Gute_Zeilen(5) + "Anfang;Ende;" + QByteArray(101, 'x') + ";Ende;Ende;w;w;w;w\n"
        << QStringList{QStringLiteral("Zeile 7, Spalte „Aussagenende 2“: Der Text hat 101 Zeichen; erlaubt sind "
                                      "höchstens 100.")};
    // The 101 umlauts take 202 bytes in UTF-8; the message must count characters.
    QTest::newRow("Anfang mit 101 Zeichen, Umlaute zählen einfach")
        << QString(QString(101, u'ä') + QStringLiteral(";a;b;c;d;w;w;w;w")).toUtf8()
        << QStringList{QStringLiteral("Zeile 1, Spalte „Aussagenanfang“: Der Text hat 101 Zeichen; erlaubt sind "
                                      "höchstens 100.")};
    QTest::newRow("Zeichen außerhalb von Windows-1252")
        << QByteArray("Pfeil \xE2\x86\x92 nach rechts;a;b;c;d;w;w;w;w")
        << QStringList{QStringLiteral("Zeile 1, Spalte „Aussagenanfang“: Das Zeichen „→“ gibt es in Windows-1252 "
                                      "nicht.")};
    // This character takes two UTF-16 units in a QString. The message has to quote the pair whole,
    // not one half of it.
    QTest::newRow("Bildzeichen außerhalb der Grundebene")
        << QByteArray("Anfang;a;b;Lachen \xF0\x9F\x98\x80;d;w;w;w;w")
        << QStringList{QStringLiteral("Zeile 1, Spalte „Aussagenende 3“: Das Zeichen „😀“ gibt es in Windows-1252 "
                                      "nicht.")};
    QTest::newRow("leerer Anfang") << QByteArray(";a;b;c;d;w;w;w;w")
                                   << QStringList{QStringLiteral("Zeile 1, Spalte „Aussagenanfang“: Das Feld ist leer.")};
    // The second row stops after four cells. The missing ending is a fault, the four missing truth
    // cells are not, since an empty cell is an allowed mark.
    QTest::newRow("fehlende Spalten") << Gute_Zeile(1) + "Anfang;a;b;c\n"
                                      << QStringList{QStringLiteral("Zeile 2, Spalte „Aussagenende 4“: Das Feld ist "
                                                                    "leer.")};
    // The blanks around the word are gone in the expected message.
    QTest::newRow("unbekannte Wahrheitsangabe")
        << kopf + "Anfang;a;b;c;d;w;f; richtig ;f\r\n"
        << QStringList{QStringLiteral("Zeile 2, Spalte „Aussagenende 3 wahr“: „richtig“ ") + Erlaubte_Zeichen};
    QTest::newRow("mehrere Fehler in ihrer Reihenfolge")
        << QByteArray("Anfang;;b;c;d;w;ok;w;w\nAnfang;a;b;c;d;w;w;w;w\n;a;b;c;d;w;w;w;w\n")
        << QStringList{QStringLiteral("Zeile 1, Spalte „Aussagenende 1“: Das Feld ist leer."),
                       QStringLiteral("Zeile 1, Spalte „Aussagenende 2 wahr“: „ok“ ") + Erlaubte_Zeichen,
                       QStringLiteral("Zeile 3, Spalte „Aussagenanfang“: Das Feld ist leer.")};
    QTest::newRow("41 Aufgaben")
        << kopf + Gute_Zeilen(41)
        << QStringList{QStringLiteral("Zeile 42: Hier beginnt die 41. Aufgabe; ein Aufgabensatz hat höchstens 40.")};
    QTest::newRow("Anführungszeichen nie geschlossen")
        << Gute_Zeilen(2) + "Anfang;\"a;b;c;d;w;w;w;w\n" + Gute_Zeile(4)
        << QStringList{QStringLiteral("Zeile 3: Die Anführungszeichen stehen nicht nach den Regeln für CSV-Dateien.")};
    QTest::newRow("Text hinter dem schließenden Anführungszeichen")
        << QByteArray("Anfang;\"a\" b;b;c;d;w;w;w;w\n")
        << QStringList{QStringLiteral("Zeile 1: Die Anführungszeichen stehen nicht nach den Regeln für CSV-Dateien.")};
    // 17 characters of two bytes each make the 34. The array does not copy them, which works
    // because a literal lives as long as the program.
    QTest::newRow("UTF-16 ohne Bytereihenfolge-Marke")
        << QByteArray::fromRawData(reinterpret_cast<const char*>(u"A;b;c;d;e;w;w;w;w"), 34) << QStringList{Kein_Text};
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    QTest::newRow("Arbeitsmappe statt CSV") << QByteArray("PK\x03\x04\x14\x00\x06\x00\x08\x00", 10)
                                            << QStringList{Kein_Text};
    // One bit lost in the "ö" of "höchster", in the row of the Zugspitze: the
    // ninth line of the file, the eighth row of the sheet.
    QTest::newRow("UTF-8 mit einem beschädigten Byte")
        << Lesen(Tabellendatei(QStringLiteral("calc_utf8_ein_byte_beschaedigt.csv"))) << QStringList{Nicht_utf8(8)};
    // Read with commas, whatever the title's semicolons: the title is the
    // only row at fault.
    QStringList titel;
    // One fault per ending and none for the empty truth cells.
    for (int k = 1; k <= 4; ++k)
        titel << QStringLiteral("Zeile 1, Spalte „Aussagenende %1“: Das Feld ist leer.").arg(k);
    QTest::newRow("Kommadatei mit Titelzeile") << Lesen(Tabellendatei(QStringLiteral("calc_komma_titelzeile.csv")))
                                               << titel;
    // The mark settles the encoding, so the byte FC is a fault here, while the next row but one,
    // without a mark, has it accepted.
    QTest::newRow("UTF-8-Marke vor Windows-1252") << QByteArray("\xEF\xBB\xBF" "M\xFCnchen;b;c;d;e;w;w;w;w")
                                                  << QStringList{Nicht_utf8(1)};
    // Control characters are named with their cell; so are the bytes
    // Windows-1252 leaves without a character, which read as such.
    QTest::newRow("Steuerzeichen")
        << kopf + Gute_Zeile(2) + "Anfang;a;b\x1B[1m;c;d;w;w;w;w\r\nA\x01;b;c;d;e;w;w;w;w\r\n"
        << QStringList{Steuerzeichen(3, u"Aussagenende 2"_qs, 27), Steuerzeichen(4, u"Aussagenanfang"_qs, 1)};
    QTest::newRow("Byte ohne Zeichen in Windows-1252")
        << QByteArray("A\xFC;b;c;d;e;w;w;w;w\nA;b;c;d\x81;e;w;w;w;w")
        << QStringList{Steuerzeichen(2, u"Aussagenende 3"_qs, 0x81)};
    // Valid UTF-8 for U+0085, a control character, although the single byte 85 is a printable one
    // in Windows-1252.
    QTest::newRow("Steuerzeichen C1 in UTF-8") << QByteArray("A;b;c;d;e\xC2\x85;w;w;w;w")
                                               << QStringList{Steuerzeichen(1, u"Aussagenende 4"_qs, 0x85)};
    // Code 127 lies above the blank, so a check for codes below 32 alone would miss it.
    QTest::newRow("Löschzeichen") << QByteArray("A\x7F;b;c;d;e;w;w;w;w")
                                  << QStringList{Steuerzeichen(1, u"Aussagenanfang"_qs, 127)};
    // A combining mark composes only where Unicode has a character for the pair.
    QTest::newRow("Trema ohne Zeichen für das Paar")
        << QByteArray("q\xCC\x88;b;c;d;e;w;w;w;w")
        << QStringList{QStringLiteral("Zeile 1, Spalte „Aussagenanfang“: Das Zeichen „\u0308“ gibt es in "
                                      "Windows-1252 nicht.")};
    // Each "a" with its mark is two characters before composing, 202 in all. The expected 101
    // shows that the length is measured afterwards.
    QTest::newRow("101 Zeichen nach dem Zusammensetzen")
        << (QString(101, u'a').replace(u"a"_qs, u"a\u0308"_qs) + QStringLiteral(";b;c;d;e;w;w;w;w")).toUtf8()
        << QStringList{QStringLiteral("Zeile 1, Spalte „Aussagenanfang“: Der Text hat 101 Zeichen; erlaubt sind "
                                      "höchstens 100.")};
    // The line feeds alone fill exactly 1 MB, and header and task push the file over it. The
    // content is otherwise one good task, so size is the sole reason to refuse it.
    QTest::newRow("größer als 1 MB")
        << kopf + Gute_Zeile(1) + QByteArray(1024 * 1024, '\n')
        << QStringList{QStringLiteral("Die Datei ist größer als 1 MB und damit keine Aufgabentabelle.")};
}
