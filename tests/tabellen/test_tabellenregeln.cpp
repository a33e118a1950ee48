#include "test_tabellenregeln.h"

#include "data/tabellendatei.h"
#include "editor/aufgaben_tabelle.h"
#include "results/ergebnis_tabelle.h"
#include "tabellenhilfen.h"
#include "testordner.h"

#include <QTest>
#include <memory>

namespace {

// Rows as "number:cell|cell" joined by " / ", so a table row reads at a glance.
QString Kurz(const Gelesene_Tabelle& tabelle)
{
    QStringList zeilen;
    for (const Tabellenzeile& z : tabelle.Zeilen)
        zeilen << QString::number(z.Nummer) + u':' + z.Zellen.join(u'|');
    return zeilen.join(QStringLiteral(" / "));
}

Aufgabenimport Importieren(const QByteArray& inhalt)
{
    Testordner ordner;
    ordner.Schreiben(QStringLiteral("tabelle.csv"), inhalt);
    return Aufgabentabelle_lesen(ordner.Pfad(QStringLiteral("tabelle.csv")));
}

QByteArray Bytes(const Aufgabensatz& satz)
{
    return QByteArray(reinterpret_cast<const char*>(&satz), sizeof satz);
}

std::unique_ptr<Aufgabensatz> Satz_aus(const std::vector<Aufgabentexte>& aufgaben)
{
    auto satz = std::make_unique<Aufgabensatz>();
    Str<100> thema{};
    Setzen(thema, QStringLiteral("Thema"));
    Aufgabensatz_einsetzen(*satz, thema, aufgaben);
    return satz;
}

} // namespace

void Test_Tabellenregeln::Zeichensatz_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text"); // a null text: refused
    QTest::newRow("UTF-8 mit Marke") << QByteArray("\xEF\xBB\xBF" "M\xC3\xBCnchen;\xE2\x82\xAC") << u"München;€"_qs;
    QTest::newRow("UTF-8 ohne Marke") << QByteArray("M\xC3\xBCnchen;\xE2\x82\xAC") << u"München;€"_qs;
    QTest::newRow("Windows-1252") << QByteArray("M\xFCnchen;\x80;\x84" "Faust\x93") << u"München;€;„Faust“"_qs;
    QTest::newRow("nur ASCII") << QByteArray("a;b\r\nc\td") << u"a;b\r\nc\td"_qs;
    QTest::newRow("leer") << QByteArray() << u""_qs;
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE" "a\0;\0", 6) << QString();
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0a\0;", 6) << QString();
    QTest::newRow("Marke vor ungültigem UTF-8") << QByteArray("\xEF\xBB\xBF" "M\xFCnchen") << QString();
    QTest::newRow("Byte 0x9D ohne Zeichen") << QByteArray("a\x9D") << QString();
    QTest::newRow("Nullbyte") << QByteArray("a\0b", 3) << QString();
    QTest::newRow("Steuerzeichen in UTF-8") << QByteArray("a\x1B[0m") << QString();
}

void Test_Tabellenregeln::Zeichensatz()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const std::optional<QString> gelesen = Tabellentext(bytes);
    QCOMPARE(gelesen.has_value(), !text.isNull());
    if (gelesen)
        QCOMPARE(*gelesen, text);
}

void Test_Tabellenregeln::Zeilen_und_Zellen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("trenner");
    QTest::addColumn<QString>("zeilen");
    QTest::addColumn<int>("fehlerhaft"); // 0: none

    QTest::newRow("Semikolon, LF") << u"a;b;c\nd;e;f\n"_qs << ';' << u"1:a|b|c / 2:d|e|f"_qs << 0;
    QTest::newRow("Komma, CRLF") << u"a,b,c\r\nd,e,f\r\n"_qs << ',' << u"1:a|b|c / 2:d|e|f"_qs << 0;
    QTest::newRow("Tabulator") << u"a\tb c\t\td"_qs << '\t' << u"1:a|b c||d"_qs << 0;
    QTest::newRow("Kommas im Text, Semikolon trennt")
        << u"Rom, Paris, Wien, Bern, Prag ...;a, b;c;d;e;w;f;w;f\n"_qs << ';'
        << u"1:Rom, Paris, Wien, Bern, Prag ...|a, b|c|d|e|w|f|w|f"_qs << 0;
    QTest::newRow("Semikolons im Text, Tabulator trennt") << u"a; b; c; d; e\tf\tg\th\ti"_qs << '\t'
                                                         << u"1:a; b; c; d; e|f|g|h|i"_qs << 0;
    QTest::newRow("wenige Zellen, gleich viele: Semikolon") << u"a;b,c"_qs << ';' << u"1:a|b,c"_qs << 0;
    QTest::newRow("wenige Zellen: die meisten") << u"a,b,c;d"_qs << ',' << u"1:a|b|c;d"_qs << 0;
    QTest::newRow("Anführung mit Trenner, Zeilenumbruch, doppeltem Zeichen")
        << u"\"a;1\";\"b\nzwei\";\"c \"\"d\"\"\"\r\nx;y;z\r\n"_qs << ';' << u"1:a;1|b\nzwei|c \"d\" / 2:x|y|z"_qs << 0;
    QTest::newRow("Kommadatei mit Semikolon in Anführung") << u"\"a;b\",c,d\n"_qs << ',' << u"1:a;b|c|d"_qs << 0;
    QTest::newRow("Leerzeichen bleiben") << u" a ; b\n"_qs << ';' << u"1: a | b"_qs << 0;
    QTest::newRow("Leerzeilen zählen mit") << u"\n\na;b\r\n\r\nc;d"_qs << ';' << u"1: / 2: / 3:a|b / 4: / 5:c|d"_qs << 0;
    QTest::newRow("nur CR") << u"a;b\rc;d\r"_qs << ';' << u"1:a|b / 2:c|d"_qs << 0;
    QTest::newRow("Anführung nie geschlossen") << u"a;b\nc;\"d\ne;f\n"_qs << ';' << u"1:a|b"_qs << 2;
    QTest::newRow("Anführungszeichen im Feld") << u"a;b\nc;d\"e\n"_qs << ';' << u"1:a|b"_qs << 2;
}

void Test_Tabellenregeln::Zeilen_und_Zellen()
{
    QFETCH(QString, text);
    QFETCH(char, trenner);
    QFETCH(QString, zeilen);
    QFETCH(int, fehlerhaft);
    const Gelesene_Tabelle tabelle = Tabelle_lesen(text);
    QCOMPARE(tabelle.Trennzeichen, trenner);
    QCOMPARE(Kurz(tabelle), zeilen);
    QCOMPARE(tabelle.Fehlerhafte_Zeile.value_or(0), fehlerhaft);
}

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
    const std::optional<bool> gelesen = ::Wahrheitszeichen(zelle);
    QCOMPARE(gelesen ? int(*gelesen) : -1, wert);
}

void Test_Tabellenregeln::Tabellen_der_Programme_data()
{
    QTest::addColumn<QString>("datei");
    for (const char* name : {"calc_semikolon_utf8.csv", "calc_semikolon_1252.csv", "calc_komma.csv", "calc_tab.csv",
                             "office_csv_utf8.csv", "office_csv_trennzeichen.csv", "calc_nach_export.csv"})
        QTest::newRow(name) << Tabellendatei(QString::fromLatin1(name));
}

// The sheet's own header row is skipped, every mark form is read, the cell
// with a semicolon and the one with a line break keep them.
void Test_Tabellenregeln::Tabellen_der_Programme()
{
    QFETCH(QString, datei);
    const Aufgabenimport import = Aufgabentabelle_lesen(datei);
    QCOMPARE(import.Fehler, QStringList());
    const std::vector<Aufgabentexte> soll = Zwoelf_Aufgaben();
    QCOMPARE(import.Aufgaben.size(), soll.size());
    for (size_t i = 0; i < soll.size(); ++i) {
        QCOMPARE(import.Aufgaben[i].Aussagenanfang, soll[i].Aussagenanfang);
        QCOMPARE(import.Aufgaben[i].Aussagenenden, soll[i].Aussagenenden);
        QCOMPARE(import.Aufgaben[i].Wahr, soll[i].Wahr);
    }
}

void Test_Tabellenregeln::Kopfzeile_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("aufgaben");
    QTest::addColumn<QString>("erster_anfang");
    const QByteArray daten = "Anfang 1;a;b;c;d;w;f;w;f\nAnfang 2;a;b;c;d;x;;;\n";
    QTest::newRow("ohne Kopfzeile") << daten << 2 << u"Anfang 1"_qs;
    QTest::newRow("eigene Kopfzeile")
        << "Aussagenanfang;Aussagenende 1;Aussagenende 2;Aussagenende 3;Aussagenende 4;Aussagenende 1 wahr;"
           "Aussagenende 2 wahr;Aussagenende 3 wahr;Aussagenende 4 wahr\n" + daten
        << 2 << u"Anfang 1"_qs;
    QTest::newRow("beginnt mit Aussagenanfang, Spalten wahr") << "aussagenanfang ;1;2;3;4;wahr;wahr;wahr;wahr\n" + daten
                                                             << 2 << u"Anfang 1"_qs;
    QTest::newRow("Überschriften über den Wahrheitswerten") << "Frage;A;B;C;D;A?;B?;C?;D?\n" + daten << 2
                                                           << u"Anfang 1"_qs;
    QTest::newRow("nach Leerzeilen") << ";;;;;;;;\n\nFrage;A;B;C;D;A?;B?;C?;D?\n" + daten << 2 << u"Anfang 1"_qs;
    QTest::newRow("Überschriften nur über den Texten: eine Aufgabe") << "Frage;A;B;C;D\n" + daten << 3 << u"Frage"_qs;
    QTest::newRow("nur die erste Zeile") << daten + "Frage;A;B;C;D;A?;B?;C?;D?\n" << 0 << QString();
}

void Test_Tabellenregeln::Kopfzeile()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(int, aufgaben);
    QFETCH(QString, erster_anfang);
    const Aufgabenimport import = Importieren(inhalt);
    QCOMPARE(int(import.Aufgaben.size()), aufgaben);
    QCOMPARE(import.Fehler.isEmpty(), aufgaben > 0);
    if (aufgaben > 0)
        QCOMPARE(import.Aufgaben.front().Aussagenanfang, erster_anfang);
}

void Test_Tabellenregeln::Ablehnungen_data()
{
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
    for (int t = 1; t <= 7; ++t)
        inhalt += QStringLiteral("Anfang %1;a;b;c;d;w;w;w;?\n").arg(t).toUtf8();
    inhalt += "\xE2\x86\x92"; // a row of its own, beginning with "→"
    const Aufgabenimport import = Importieren(inhalt);
    QCOMPARE(import.Fehler.size(), 12);
    const QString text = Importfehler_Text(QStringLiteral("/tmp/Fragen.csv"), import.Fehler);
    const QString soll_anfang =
        u"Die Tabelle\n/tmp/Fragen.csv\nwurde nicht übernommen; der Aufgabensatz bleibt, wie er war.\n\n"
        "Zeile 1, Spalte „Aussagenende 4 wahr“:\n    „?“ ist keine Wahrheitsangabe\n"
        "    (erlaubt: w/f, wahr/falsch, x/leer, 1/0, ja/nein).\n"
        "Zeile 2, Spalte „Aussagenende 4 wahr“:\n"_qs;
    QVERIFY2(text.startsWith(soll_anfang), qPrintable(text));
    QVERIFY(text.contains(u"\nZeile 5, Spalte „Aussagenende 4 wahr“:\n"_qs));
    QVERIFY(!text.contains(u"Zeile 6"_qs));
    QVERIFY(text.endsWith(u"ja/nein).\n… und 7 weitere Fehler."_qs));
    QVERIFY(Importfehler_Text(u"a.csv"_qs, import.Fehler.mid(0, 6)).endsWith(u"\n… und ein weiterer Fehler."_qs));
    // The last row: its beginning, then its four empty endings.
    QCOMPARE(import.Fehler[7], u"Zeile 8, Spalte „Aussagenanfang“: Das Zeichen „→“ gibt es in Windows-1252 nicht."_qs);
    QCOMPARE(import.Fehler[11], u"Zeile 8, Spalte „Aussagenende 4“: Das Feld ist leer."_qs);
    QCOMPARE(Importfehler_Text(u"a.csv"_qs, {u"Die Datei enthält keine Aufgaben."_qs}),
             u"Die Tabelle\na.csv\nwurde nicht übernommen; der Aufgabensatz bleibt, wie er war.\n\n"
             "Die Datei enthält keine Aufgaben."_qs);
}

// UTF-8 with its mark, semicolons, CRLF; quoted only where a spreadsheet needs it.
void Test_Tabellenregeln::Geschriebene_Datei()
{
    Aufgabentexte a;
    a.Aussagenanfang = QStringLiteral("Der Satz \"Ja; nein\" ...");
    a.Aussagenenden = {QStringLiteral("kostet 5 €."), QStringLiteral(" beginnt mit Blank"), QStringLiteral("zwei\nZeilen"),
                       QStringLiteral("Straße")};
    a.Wahr = {true, false, false, true};
    const auto satz = Satz_aus({a});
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

// Written and read back, a set is byte for byte the set it was.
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
    for (int t = 0; t < 8; ++t) {
        Aufgabentexte a;
        a.Aussagenanfang = texte[(5 * t) % texte.size()];
        for (int k = 0; k < 4; ++k) {
            a.Aussagenenden[k] = texte[(5 * t + k + 1) % texte.size()];
            a.Wahr[k] = (t + k) % 3 == 0;
        }
        aufgaben.push_back(a);
    }
    const auto satz = Satz_aus(aufgaben);
    const Aufgabenimport import = Importieren(Tabelle_schreiben(Aufgaben_als_Tabelle(*satz)));
    QCOMPARE(import.Fehler, QStringList());
    QCOMPARE(Bytes(*Satz_aus(import.Aufgaben)), Bytes(*satz));
}

void Test_Tabellenregeln::Formeln_werden_nicht_ausgefuehrt_data()
{
    QTest::addColumn<QString>("zelle");
    QTest::addColumn<QString>("geschrieben");
    QTest::newRow("Formel") << u"=1+2"_qs << u"'=1+2"_qs;
    QTest::newRow("Plus") << u"+49 30"_qs << u"'+49 30"_qs;
    QTest::newRow("Minus vor Text") << u"-5 Grad"_qs << u"'-5 Grad"_qs;
    QTest::newRow("At") << u"@A1"_qs << u"'@A1"_qs;
    QTest::newRow("Tabulator vorn") << u"\t=1"_qs << u"'\t=1"_qs;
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
    QCOMPARE(Zelle_entschuetzen(geschrieben), zelle);
}

void Test_Tabellenregeln::Einzelergebnis_als_Tabelle()
{
    Ergebnisansicht ansicht{u"Anna"_qs, u"17.12.26-09:30:05"_qs, u"-2"_qs, u"8"_qs, u"Städte"_qs, {}};
    ansicht.Bloecke.push_back({u"  1."_qs, u"(12.)"_qs, u"Genua ..."_qs, {u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs},
                               {u"w"_qs, u"w"_qs, u" f"_qs, u" f"_qs}, {u"w"_qs, u" f"_qs, u"w"_qs, u" f"_qs},
                               {true, false, false, true}});
    ansicht.Bloecke.push_back({u"  2."_qs, u"(  3.)"_qs, u"Wien ..."_qs, {u"e"_qs, u"f"_qs, u"g"_qs, u"h"_qs},
                               {u" f"_qs, u" f"_qs, u" f"_qs, u" f"_qs}, {u"w"_qs, u" f"_qs, u" f"_qs, u" f"_qs},
                               {false, true, true, true}});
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
    liste.Eintraege[2] = eintrag(u"Cem"_qs, u"kaputt"_qs, 0, 0, QString());
    liste.Anzahl = 3;
    const std::vector<QStringList> soll = {
        {u"Name"_qs, u"Datum"_qs, u"Uhrzeit"_qs, u"Punkte"_qs, u"mögliche Punkte"_qs, u"Prozent"_qs, u"Thema"_qs},
        {u"Jürgen"_qs, u"16.12.26"_qs, u"14:05:09"_qs, u"12"_qs, u"16"_qs, u"75,0"_qs, u"Europäische Städte"_qs},
        {u"=Bea"_qs, u"2026-12-17"_qs, u"09:30:05"_qs, u"-3"_qs, u"16"_qs, u"-18,8"_qs, u"Flüsse; Seen"_qs},
        {u"Cem"_qs, u"kaputt"_qs, QString(), u"0"_qs, u"0"_qs, QString(), QString()},
    };
    QCOMPARE(::Gesamtergebnisse_als_Tabelle(liste), soll);
    const QByteArray datei = Tabelle_schreiben(soll);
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
    QTest::newRow("Hälfte zur geraden Ziffer ab") << 5 << 16 << u"31,2"_qs;
    QTest::newRow("Hälfte zur geraden Ziffer auf") << 7 << 16 << u"43,8"_qs;
    QTest::newRow("negativ") << -1 << 8 << u"-12,5"_qs;
    QTest::newRow("knapp unter null") << -1 << 160 << u"-0,6"_qs;
    QTest::newRow("null Punkte") << 0 << 4 << u"0,0"_qs;
    QTest::newRow("nichts möglich") << 0 << 0 << QString();
    QTest::newRow("beschädigt: riesig") << 2147483647 << 1 << u"214748364700,0"_qs;
}

void Test_Tabellenregeln::Prozent()
{
    QFETCH(int, punkte);
    QFETCH(int, moeglich);
    QFETCH(QString, text);
    QCOMPARE(Prozent_Text(punkte, moeglich), text);
}
