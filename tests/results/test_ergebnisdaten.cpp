/*
 * Checks how a quiz game is recorded, logged and shown. A Spielstand goes through
 * Einzelergebnis_erfassen into an Aufgezeichnetes_Spiel, and from there either through a table
 * into a result file, which is read back byte by byte, or straight into the cells of a grid. The
 * log tests first make a Testordner, because the log functions are called without a path and work
 * in that folder; expected entries are built by hand and compared as bytes. The tests of the log's
 * lock hold it from a second thread or from helper programs, so there the order of locking,
 * releasing and joining matters.
 */
#include "test_ergebnisdaten.h"

#include "formate.h"
#include "testordner.h"

#include "data/aufgabensatz.h"
#include "data/standardfehler.h"
#include "data/zeitpunkt.h"
#include "results/einzelergebnis.h"
#include "results/ergebnisse.h"
#include "results/ergebniszellen.h"
#include "results/gesamtergebnis.h"
#include "results/protokollsperre.h"
#include "results/spaltenbreiten.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <utility>

using namespace formate;

namespace {

// A fixed moment instead of the clock, so that the expected texts can be written out. The second 5
// and the hour 9 have one digit each and show whether a format pads them: German gives 09:30:05,
// Hungarian starts with 9:30.
const QDateTime Jetzt(QDate(2026, 12, 17), QTime(9, 30, 5));

// Twelve tasks: "Anfang t", "Ende t.k".
std::unique_ptr<Aufgabensatz> Satz_mit_12_Aufgaben()
{
    auto satz = std::make_unique<Aufgabensatz>();
    Setzen(satz->Kopf.Satz_Thema, QStringLiteral("Städte und Flüsse"));
    // The number of tasks is a text field in the head and has to agree with the loop below by
    // hand.
    Setzen(satz->Kopf.Satz_Anzahl, QStringLiteral("12"));
    for (int t = 1; t <= 12; ++t) {
        Setzen(satz->Nr(t).Aussagenanfang, QStringLiteral("Anfang %1").arg(t));
        for (int k = 1; k <= 4; ++k)
            Setzen(Aussagenende(satz->Nr(t), k), QStringLiteral("Ende %1.%2").arg(t).arg(k));
    }
    return satz;
}

// Fills the four endings of task t. The list counts from 0 and the table from 1, so werte[0] goes
// to ending 1; the list must hold at least four texts. "w" stands without a blank and " f" with
// one, and the scoring of loaded files depends on that blank.
void Wf_setzen(Wf_Tabelle& tabelle, int t, const QStringList& werte)
{
    for (int k = 1; k <= 4; ++k)
        tabelle[t][k] = werte[k - 1];
}

// Tasks 7, 12 and 3 asked in that order, with -2 of 12 points. Task 3's last
// ending has neither truth value nor choice; task 5 was never asked.
Spielstand Drei_Aufgaben()
{
    Spielstand stand;
    stand.Spielername = QStringLiteral("Maximiliane Mustermann");
    // The points are set by hand and are not the sum of the decisions below: counted as the grid
    // does, the three tasks give 0, 4 and 0. The tests thereby show that the head takes over the
    // points of the game and does not add them up again.
    stand.Punkte = -2;
    stand.Punkte_moeglich = 12;
    stand.Anzahl_gestellt = 3;
    // Place in the game to task number, counted from 1. The tables below are indexed by task
    // number, not by place: the first task asked is found under 7, not under 1.
    stand.Reihenfolge[1] = 7;
    stand.Reihenfolge[2] = 12;
    stand.Reihenfolge[3] = 3;
    Wf_setzen(stand.Loesung_wf, 7, {"w", " f", "w", " f"});
    Wf_setzen(stand.Wahl_wf, 7, {"w", "w", " f", " f"});
    Wf_setzen(stand.Loesung_wf, 12, {"w", "w", "w", "w"});
    Wf_setzen(stand.Wahl_wf, 12, {"w", "w", "w", "w"});
    Wf_setzen(stand.Loesung_wf, 3, {" f", " f", " f", ""});
    Wf_setzen(stand.Wahl_wf, 3, {" f", "w", " f", ""});
    // Task 5 has truth values but no place in Reihenfolge. It shows that recording copies the
    // tables whole, while the file contains just the tasks that have a place.
    Wf_setzen(stand.Loesung_wf, 5, {"w", "w", "w", "w"});
    return stand;
}

// The memory of the table as bytes. This can be compared with a file's content because the table
// has the layout of the file: a successful load leaves exactly the file's bytes in it.
QByteArray Abbild(const Ergebnistabelle& tabelle)
{
    return QByteArray(reinterpret_cast<const char*>(&tabelle), sizeof tabelle);
}

// A table with the same conspicuous byte everywhere. A field that the code under test forgets to
// set keeps 0xA5 and fails the comparison, where a zeroed table would look like an empty field. It
// also shows whether a refused load has touched anything.
std::unique_ptr<Ergebnistabelle> Gemusterte_Tabelle()
{
    auto tabelle = std::make_unique<Ergebnistabelle>();
    std::memset(static_cast<void*>(tabelle.get()), 0xA5, sizeof(Ergebnistabelle));
    return tabelle;
}

// Ends the whole test program on failure: with the wrong rights, the cases that expect a refusal
// would check something else than they claim.
void Rechte_setzen(const QString& pfad, mode_t rechte)
{
    if (::chmod(QFile::encodeName(pfad).constData(), rechte) != 0)
        qFatal("chmod %s misslungen", qPrintable(pfad));
}

// Returns an empty text for equal grids, otherwise the place and both values of the first
// difference, row by row. Comparing the result with QString() thus puts the differing cell into
// the test's message.
template <std::size_t N>
QString Unterschied(const Raster<N>& ist, const Raster<N>& soll)
{
    // Has to come before the loop, which uses the row numbers of ist for soll as well.
    if (ist.size() != soll.size())
        return QStringLiteral("%1 Zeilen statt %2").arg(ist.size()).arg(soll.size());
    for (std::size_t z = 0; z < ist.size(); ++z)
        for (std::size_t s = 0; s < N; ++s)
            if (ist[z][s] != soll[z][s])
                return QStringLiteral("Zeile %1, Spalte %2: '%3' statt '%4'").arg(z).arg(s).arg(ist[z][s], soll[z][s]);
    return {};
}

} // namespace

// ---------------------------------------------------------------------------

void Test_Ergebnisdaten::Platz_und_Nummer_data()
{
    QTest::addColumn<int>("zahl");
    QTest::addColumn<QString>("platz");
    QTest::addColumn<QString>("nummer");
    // The width changes between 9 and 10: a single digit gets two blanks, not one. "  9."
    // therefore has four characters and "10." three, and the same holds inside the brackets of the
    // number.
    QTest::newRow("1") << 1 << "  1." << "(  1.)";
    QTest::newRow("7") << 7 << "  7." << "(  7.)";
    QTest::newRow("9") << 9 << "  9." << "(  9.)";
    QTest::newRow("10") << 10 << "10." << "(10.)";
    QTest::newRow("12") << 12 << "12." << "(12.)";
    QTest::newRow("40") << 40 << "40." << "(40.)";
}

void Test_Ergebnisdaten::Platz_und_Nummer()
{
    QFETCH(int, zahl);
    QFETCH(QString, platz);
    QFETCH(QString, nummer);
    QCOMPARE(Platz_Text(zahl), platz);
    QCOMPARE(Nummer_Text(zahl), nummer);
}

void Test_Ergebnisdaten::Zeitpunkt_data()
{
    QTest::addColumn<QString>("gebiet");
    QTest::addColumn<QString>("trenner");
    QTest::addColumn<QString>("text");
    // The text is cut to 20 characters. The German forms, with 17 and 18, stay whole.
    QTest::newRow("deutsch, Tabelle") << "de_DE" << "-" << "17.12.26-09:30:05";
    QTest::newRow("deutsch, Protokoll") << "de_DE" << "--" << "17.12.26--09:30:05";
    // The blank before "AM" is the locale data's own (a narrow no-break space
    // since CLDR 42): the time as the locale writes it, with the seconds.
    const QString us_zeit = QLocale(QStringLiteral("en_US"))
                                .toString(QTime(9, 30), QLocale::ShortFormat)
                                .replace(QStringLiteral("9:30"), QStringLiteral("9:30:05"));
    QTest::newRow("amerikanisch, genau 20") << "en_US" << "--" << QStringLiteral("12/17/26--") + us_zeit;
    // 11 characters of date, 1 of separator and 8 of time make exactly 20. With the longer
    // separator in the next row it is 21, and the last digit of the seconds is lost.
    QTest::newRow("C, genau 20") << "C" << "-" << "17 Dec 2026-09:30:05";
    QTest::newRow("C, gekürzt") << "C" << "--" << "17 Dec 2026--09:30:0";
    // 13 characters of date, 2 of separator and 7 of time make 22, so both digits of the seconds
    // fall away and the colon before them stays.
    QTest::newRow("ungarisch, gekürzt") << "hu_HU" << "--" << "2026. 12. 17.--9:30:";
    // In this row and the next the locale's long time format names the time zone, before the time
    // or in brackets. The expected text has no zone and no blank or bracket left over from it.
    QTest::newRow("Zeitzone vorn") << "zh_CN" << "-" << "2026/12/17-09:30:05";
    QTest::newRow("Zeitzone in Klammern") << "es_ES" << "--" << "17/12/26--9:30:05";
}

void Test_Ergebnisdaten::Zeitpunkt()
{
    QFETCH(QString, gebiet);
    QFETCH(QString, trenner);
    QFETCH(QString, text);
    // The locale is handed over explicitly, so these rows do not depend on the settings of the
    // machine.
    QCOMPARE(Zeitpunkt_Text(Jetzt, trenner, QLocale(gebiet)), text);
}

void Test_Ergebnisdaten::Spiel_mit_drei_Aufgaben_als_Datei()
{
    const auto satz = Satz_mit_12_Aufgaben();
    Aufgezeichnetes_Spiel letztes;
    Einzelergebnis_erfassen(letztes, Drei_Aufgaben(), *satz, Jetzt);
    // Every task number is copied, not only those asked.
    QCOMPARE(letztes.Loesung_wf[5][4], QStringLiteral("w"));

    // Starts from a patterned table, so that the empty records expected at the end prove that
    // Einzelergebnis_aufbauen clears what it does not fill.
    auto tabelle = Gemusterte_Tabelle();
    Einzelergebnis_aufbauen(*tabelle, letztes, *satz);
    Testordner ordner;
    Einzelergebnis_schreiben(*tabelle, ordner.Pfad("drei.ERG"));
    const QByteArray datei = ordner.Lesen("drei.ERG");

    QCOMPARE(datei.size(), Ergebnisdateilaenge);
    // The name of 22 characters is cut to 20: "Mustermann" loses its last two letters. The time
    // uses the single "-", whereas entries of the log use "--".
    QCOMPARE(Satz_lesen(datei, 0), Kopfsatz("Maximiliane Musterma", Latin(QStringLiteral("Städte und Flüsse")),
                                            Latin(Zeitpunkt_Text(Jetzt, "-")), "-2", "12"));
    Satzbild erster;
    // Records follow the order of asking: record 1 holds task 7. The place text carries the 1 and
    // the number text the 7.
    erster.texte = {"Anfang 7", "Ende 7.1", "Ende 7.2", "Ende 7.3", "Ende 7.4"};
    erster.wahr = {"w", " f", "w", " f"};
    erster.wahl = {"w", "w", " f", " f"};
    erster.platz = "  1.";
    erster.nummer = "(  7.)";
    QCOMPARE(Satz_lesen(datei, 1), erster);
    Satzbild zweiter;
    zweiter.texte = {"Anfang 12", "Ende 12.1", "Ende 12.2", "Ende 12.3", "Ende 12.4"};
    zweiter.wahr = zweiter.wahl = {"w", "w", "w", "w"};
    zweiter.platz = "  2.";
    zweiter.nummer = "(12.)";
    QCOMPARE(Satz_lesen(datei, 2), zweiter);
    Satzbild dritter;
    dritter.texte = {"Anfang 3", "Ende 3.1", "Ende 3.2", "Ende 3.3", "Ende 3.4"};
    // The last ending has neither truth value nor choice and has to arrive in the file as two
    // empty fields, not as " f".
    dritter.wahr = {" f", " f", " f", ""};
    dritter.wahl = {" f", "w", " f", ""};
    dritter.platz = "  3.";
    dritter.nummer = "(  3.)";
    QCOMPARE(Satz_lesen(datei, 3), dritter);
    // The file has a fixed number of records whatever the length of the game, so the 37 places
    // behind the three tasks must be there and be empty.
    for (int r = 4; r <= 40; ++r)
        QVERIFY2(Satz_lesen(datei, r) == Satzbild(), qPrintable(QStringLiteral("Satz %1").arg(r)));
}

void Test_Ergebnisdaten::Spielkopf_auffrischen_laesst_die_Aufgaben()
{
    auto satz = Satz_mit_12_Aufgaben();
    Spielstand stand = Drei_Aufgaben();
    Aufgezeichnetes_Spiel letztes;
    Einzelergebnis_erfassen(letztes, stand, *satz, Jetzt);

    // Changes values of both kinds: name, points, count and topic belong to the head and must come
    // through; the order and the choice belong to the tasks and must not.
    stand.Spielername = QStringLiteral("Neu");
    stand.Punkte = 5;
    stand.Punkte_moeglich = 20;
    stand.Anzahl_gestellt = 5;
    stand.Reihenfolge[1] = 1;
    stand.Wahl_wf[7][1] = QStringLiteral(" f");
    Setzen(satz->Kopf.Satz_Thema, QStringLiteral("Anderes Thema"));
    const QDateTime spaeter = Jetzt.addSecs(3600);
    Spielkopf_auffrischen(letztes, stand, *satz, spaeter);

    QCOMPARE(Text(letztes.Spielername), QStringLiteral("Neu"));
    QCOMPARE(Text(letztes.Spielthema), QStringLiteral("Anderes Thema"));
    QCOMPARE(Text(letztes.Zeitpunkt), Zeitpunkt_Text(spaeter, "-"));
    QCOMPARE(letztes.Punkte, 5);
    QCOMPARE(letztes.Punkte_moeglich, 20);
    QCOMPARE(letztes.Anzahl_gestellt, 5);
    // The count is already the new 5, but place 1 still names task 7 and its first choice is still
    // "w": order and tables remain those of the moment of recording.
    QCOMPARE(letztes.Reihenfolge[1], 7);
    QCOMPARE(letztes.Wahl_wf[7][1], QStringLiteral("w"));
}

void Test_Ergebnisdaten::Ergebnisdatei_laden_data()
{
    QTest::addColumn<bool>("vorhanden");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<int>("anzahl"); // -1: refused
    QTest::addColumn<QString>("meldung");

    // Builds a file whose head states the possible points and which holds the given number of
    // records. The two are independent, because the loader takes the number of tasks from the
    // points and not from the records.
    auto datei = [](const QByteArray& moeglich, int saetze) {
        QList<Satzbild> liste;
        for (int r = 1; r <= saetze; ++r) {
            Satzbild s;
            s.texte = {"Anfang", "E1", "E2", "E3", "E4"};
            s.wahr = s.wahl = {"w", " f", "w", " f"};
            s.platz = "  " + QByteArray::number(r) + ".";
            s.nummer = "(  1.)";
            liste << s;
        }
        return Ergebnisdatei(Kopfsatz("Eva", "Fl\xFC" "sse", "01.02.26-08:00:00", "-3", moeglich), liste);
    };
    // The expected messages. The %1 in the second stands for the path, which is known only in the
    // test itself and is filled in there.
    const QString dateiende = QStringLiteral("Versuch hinter dem Dateiende zu lesen");
    const QString beschaedigt = QStringLiteral("Die Datei\n%1\nist beschädigt und kann nicht gelesen werden.");

    QTest::newRow("vier Aufgaben") << true << datei("16", 4) << 4 << QString();
    QTest::newRow("länger: die ersten 41 Sätze") << true << datei("16", 4) + "Rest" << 4 << QString();
    // The number of tasks is the possible points divided by 4, rounded towards zero, and must lie
    // from 0 to 40. 163 / 4 gives 40 and -3 / 4 gives 0, both accepted; 164 gives 41 and -4 gives
    // -1, both refused.
    QTest::newRow("163 Punkte: 40 Aufgaben") << true << datei("163", 40) << 40 << QString();
    QTest::newRow("-3 Punkte: 0 Aufgaben") << true << datei("-3", 0) << 0 << QString();
    QTest::newRow("ein Byte zu kurz") << true << datei("16", 4).chopped(1) << -1 << dateiende;
    QTest::newRow("leer") << true << QByteArray() << -1 << dateiende;
    // The umlaut is a single byte in the file and must appear as "ö" in the message, so the field
    // is decoded before it is quoted.
    QTest::newRow("keine Zahl") << true << datei("zw\xF6lf", 4) << -1
                                << QStringLiteral("'zwölf' ist kein gültiger Integerwert");
    QTest::newRow("164 Punkte: 41 Aufgaben") << true << datei("164", 40) << -1 << beschaedigt;
    QTest::newRow("-4 Punkte: -1 Aufgaben") << true << datei("-4", 0) << -1 << beschaedigt;
    QTest::newRow("fehlt") << false << QByteArray() << -1 << QStringLiteral("Datei nicht gefunden");
}

void Test_Ergebnisdaten::Ergebnisdatei_laden()
{
    QFETCH(bool, vorhanden);
    QFETCH(QByteArray, inhalt);
    QFETCH(int, anzahl);
    QFETCH(QString, meldung);

    Testordner ordner;
    const QString pfad = ordner.Pfad("fremd.ERG");
    if (vorhanden)
        ordner.Schreiben("fremd.ERG", inhalt);
    auto tabelle = Gemusterte_Tabelle();
    // Kept to show that a refused file changes nothing: the table is either taken over completely
    // or left as it was.
    const QByteArray vorher = Abbild(*tabelle);
    try {
        // A file that should be refused but loads fails here, since anzahl is -1 for it. The
        // reverse, a good file that is refused, fails at the first comparison in the catch block.
        QCOMPARE(Einzelergebnis_laden(*tabelle, pfad), anzahl);
        // Of a longer file the first Ergebnisdateilaenge bytes count; the "Rest" appended in one
        // row is ignored.
        QCOMPARE(Abbild(*tabelle), inhalt.left(Ergebnisdateilaenge));
    } catch (const Standardfehler& fehler) {
        QCOMPARE(anzahl, -1);
        QCOMPARE(fehler.Meldungstext(), meldung.contains("%1") ? meldung.arg(pfad) : meldung);
        QCOMPARE(Abbild(*tabelle), vorher);
    }
}

void Test_Ergebnisdaten::Schreibgeschuetzte_Ergebnisdatei_lesbar()
{
    Testordner ordner;
    const QByteArray inhalt = Ergebnisdatei(Kopfsatz("Eva", "Thema", "", "1", "4"), {Satzbild()});
    ordner.Schreiben("nur_lesen.ERG", inhalt);
    Rechte_setzen(ordner.Pfad("nur_lesen.ERG"), 0444);
    // Permission bits do not bind root, so the read-only file means something only for an ordinary
    // user. The file is written and protected before this point. Loading must therefore open it
    // for reading alone.
    Als_gewoehnlicher_Nutzer nutzer;
    auto tabelle = Gemusterte_Tabelle();
    QCOMPARE(Einzelergebnis_laden(*tabelle, ordner.Pfad("nur_lesen.ERG")), 1);
    QCOMPARE(Abbild(*tabelle), inhalt);
}

// ---------------------------------------------------------------------------

namespace {

// The same for one entry of the log, so that entries in memory can be compared with the bytes that
// Eintrag builds by hand.
QByteArray Abbild(const Gesamtergebnis& eintrag)
{
    return QByteArray(reinterpret_cast<const char*>(&eintrag), sizeof eintrag);
}

// The entry for a 20-character name, negative points and a topic cut to 100 characters.
Gesamtergebnis Neues_Spiel(Eintrag& soll)
{
    // Produces the entry twice: the program's Neuer_Eintrag makes the one returned, while soll
    // receives the expected values written out by hand. Callers compare the two as bytes.
    Spielstand stand;
    stand.Spielername = QStringLiteral("Zwanzig Zeichen lang");
    stand.Punkte = -7;
    stand.Punkte_moeglich = 40;
    auto satz = std::make_unique<Aufgabensatz>();
    const QString thema = QStringLiteral("Ä") + QString(104, u'x');
    Setzen(satz->Kopf.Satz_Thema, thema);
    soll = {"Zwanzig Zeichen lang", Latin(Zeitpunkt_Text(Jetzt, "--")), -7, 40, Latin(thema.left(100))};
    return Neuer_Eintrag(stand, *satz, Jetzt);
}

} // namespace

void Test_Gesamtprotokoll::Lesen_und_anhaengen_data()
{
    QTest::addColumn<bool>("am_ort"); // the log may be written but not replaced
    QTest::addColumn<int>("vorher");  // whole entries in the log; -1: no log
    QTest::addColumn<int>("rest");    // bytes of a torn entry behind them
    QTest::addColumn<int>("gelesen");
    QTest::addColumn<int>("danach"); // whole entries in the file after the append

    // Where the log can be replaced, it holds min(vorher + 1, 20) entries afterwards, and torn
    // bytes at its end are gone: 3 entries and 100 bytes become 4 entries, 25 entries become 20.
    QTest::newRow("kein Protokoll") << false << -1 << 0 << 0 << 1;
    QTest::newRow("leere Datei") << false << 0 << 0 << 0 << 1;
    QTest::newRow("ein Eintrag") << false << 1 << 0 << 1 << 2;
    QTest::newRow("19 Einträge") << false << 19 << 0 << 19 << 20;
    QTest::newRow("20 Einträge: der älteste fällt") << false << 20 << 0 << 20 << 20;
    QTest::newRow("25 Einträge") << false << 25 << 0 << 20 << 20;
    QTest::newRow("abgerissener Eintrag") << false << 3 << 100 << 3 << 4;
    QTest::newRow("nur ein abgerissener") << false << 0 << 155 << 0 << 1;
    QTest::newRow("20 und ein halber") << false << 20 << 78 << 20 << 20;
    QTest::newRow("1000 Einträge und Rest") << false << 1000 << 50 << 20 << 20;
    // In place the file grows to 40 entries, of which the newest 20 count,
    // and is then cut to the newest 19 and the new one.
    QTest::newRow("am Ort: leere Datei") << true << 0 << 0 << 0 << 1;
    QTest::newRow("am Ort: über einen abgerissenen") << true << 3 << 100 << 3 << 4;
    QTest::newRow("am Ort: 20 Einträge, die Datei wächst") << true << 20 << 0 << 20 << 21;
    QTest::newRow("am Ort: 39 Einträge") << true << 39 << 0 << 20 << 40;
    QTest::newRow("am Ort: 40 Einträge, gekürzt") << true << 40 << 0 << 20 << 20;
    // The torn half does not count as an entry: the 40 whole ones decide that the file is cut.
    QTest::newRow("am Ort: 40 und ein halber") << true << 40 << 78 << 20 << 20;
    QTest::newRow("am Ort: 1000 Einträge und Rest") << true << 1000 << 50 << 20 << 20;
}

void Test_Gesamtprotokoll::Lesen_und_anhaengen()
{
    QFETCH(bool, am_ort);
    QFETCH(int, vorher);
    QFETCH(int, rest);
    QFETCH(int, gelesen);
    QFETCH(int, danach);

    Testordner ordner;
    // A missing log counts as 0 entries in the formulas below; vorher keeps the -1 to tell it from
    // an empty file.
    const int n = std::max(vorher, 0);
    if (vorher >= 0)
        ordner.Schreiben(Gesamtprotokoll, Protokoll(Alte(1, n)) + QByteArray(rest, 'R'));
    std::optional<Als_gewoehnlicher_Nutzer> nutzer;
    if (am_ort) {
        // A folder that takes no new files: the log and its lock may be
        // written, not replaced.
        ordner.Schreiben(Gesamtprotokoll + QStringLiteral(".lock"), {});
        // Log and lock must exist and be writable for others before the folder is closed, since
        // afterwards no file can be made in it. That rules out a new file put in the log's place
        // and leaves writing into the log itself. The rights are set before nutzer is created.
        Rechte_setzen(ordner.Pfad(Gesamtprotokoll), 0666);
        Rechte_setzen(ordner.Pfad(Gesamtprotokoll + QStringLiteral(".lock")), 0666);
        Rechte_setzen(ordner.Pfad("."), 0555);
        nutzer.emplace();
    }

    // A list read before, which a missing log must leave as it is.
    Gesamtergebnisliste liste;
    // Two entries with numbers that occur in none of the logs, so that old content in the list
    // cannot be mistaken for something read.
    liste.Anzahl = 2;
    std::memcpy(&liste.Eintraege[0], Alt(501).Bytes().constData(), Eintragslaenge);
    std::memcpy(&liste.Eintraege[1], Alt(502).Bytes().constData(), Eintragslaenge);
    Gesamtergebnisse_lesen(liste);
    // The newest entries are expected, oldest first: with 25 in the log and 20 read, numbers 6 to
    // 25. For an empty log the range runs from 1 to 0 and is empty.
    const QList<Eintrag> soll_gelesen = vorher < 0 ? Alte(501, 502) : Alte(n - gelesen + 1, n);
    QCOMPARE(liste.Anzahl, int(soll_gelesen.size()));
    for (int i = 0; i < liste.Anzahl; ++i)
        QCOMPARE(Eintrag::Aus(Abbild(liste.Eintraege[i])), soll_gelesen[i]);

    Eintrag neu;
    Gesamtergebnis_anhaengen(Neues_Spiel(neu));
    nutzer.reset();
    const QByteArray protokoll = ordner.Lesen(Gesamtprotokoll);
    QCOMPARE(protokoll.size(), danach * Eintragslaenge);
    // The new entry is one of danach, so danach - 1 old ones stand before it: from 25 entries,
    // numbers 7 to 25 and then the new one. Comparing the whole file also shows that no torn bytes
    // remain between them.
    QCOMPARE(protokoll, Protokoll(Alte(n - danach + 2, n)) + neu.Bytes());
    // Hidden files are listed too, so a temporary file left behind by the append would be found.
    QCOMPARE(QDir(ordner.Pfad(".")).entryList(QDir::Files | QDir::Hidden),
             (QStringList{Gesamtprotokoll, Gesamtprotokoll + QStringLiteral(".lock")}));

    // Read back: the newest 20, the new one last.
    Gesamtergebnisse_lesen(liste);
    QCOMPARE(liste.Anzahl, std::min(danach, Max_Gesamtergebnisse));
    QCOMPARE(Abbild(liste.Eintraege[liste.Anzahl - 1]), neu.Bytes());
    // The oldest entry shown is not always the first in the file. In place, 20 entries become 21,
    // and the list then starts with number 2.
    if (liste.Anzahl > 1)
        QCOMPARE(Eintrag::Aus(Abbild(liste.Eintraege[0])), Alt(n - liste.Anzahl + 2));
}

void Test_Gesamtprotokoll::Schreibgeschuetztes_Protokoll()
{
    Testordner ordner;
    const QByteArray vorher = Protokoll(Alte(1, 3));
    ordner.Schreiben(Gesamtprotokoll, vorher);
    Rechte_setzen(ordner.Pfad(Gesamtprotokoll), 0444);
    // Only the log itself is protected: its folder takes new files.
    Rechte_setzen(ordner.Pfad("."), 0777);
    // In a folder open to writing, a read-only log could still be replaced by a new file. The
    // append has to respect the log's own protection and refuse with an error.
    Als_gewoehnlicher_Nutzer nutzer;

    Gesamtergebnisliste liste;
    Gesamtergebnisse_lesen(liste);
    QCOMPARE(liste.Anzahl, 3);
    QCOMPARE(Eintrag::Aus(Abbild(liste.Eintraege[2])), Alt(3));

    Eintrag neu;
    try {
        Gesamtergebnis_anhaengen(Neues_Spiel(neu));
        QFAIL("An ein schreibgeschütztes Protokoll angehängt");
    } catch (const Standardfehler& fehler) {
        QCOMPARE(fehler.Meldungstext(), QStringLiteral("Dateizugriff verweigert"));
    }
    QCOMPARE(ordner.Lesen(Gesamtprotokoll), vorher);
    // The refused append leaves its lock file but no temporary file.
    QCOMPARE(QDir(ordner.Pfad(".")).entryList(QDir::Files | QDir::Hidden),
             (QStringList{Gesamtprotokoll, Gesamtprotokoll + QStringLiteral(".lock")}));
}

// The entry of a game that has just ended is written in the background: a log
// that another program holds keeps neither the end of the game nor the
// window waiting, and reading the log and the end of the program wait for it.
void Test_Gesamtprotokoll::Im_Hintergrund_geschrieben()
{
    using namespace std::chrono_literals;
    Testordner ordner;
    ordner.Schreiben(Gesamtprotokoll, Protokoll(Alte(1, 2)));
    const QString pfad = ordner.Pfad(Gesamtprotokoll + QStringLiteral(".lock"));
    std::optional<Protokollsperre> sperre;
    // Releases the lock from a second thread after 200 ms, because the test's own thread will by
    // then be waiting inside a call that cannot return earlier.
    const auto spaeter_freigeben = [&sperre] {
        return std::thread([&sperre] {
            std::this_thread::sleep_for(200ms);
            sperre.reset();
        });
    };
    const auto satz = Satz_mit_12_Aufgaben();
    Spielstand stand;
    stand.Punkte = 3;
    stand.Punkte_moeglich = 8;

    // Declared outside the block: the destructor of Ergebnisse at its end waits for the lock that
    // this thread releases, so the thread has to live longer than ergebnisse.
    std::thread freigabe;
    {
        Ergebnisse ergebnisse;
        QSignalSpy fehler(&ergebnisse, &Ergebnisse::Protokollfehler);
        // What follows the reading sees the list with the entry handed over.
        QList<int> gelesen;
        QObject::connect(&ergebnisse, &Ergebnisse::Gesamtliste_gelesen, &ergebnisse,
                         [&] { gelesen << ergebnisse.Gesamtliste().Anzahl; });
        sperre.emplace(pfad);
        stand.Spielername = QStringLiteral("Anna");
        ergebnisse.Gesamtergebnis_anhaengen(stand, *satz, Jetzt);
        // The call has returned although the lock is still held, and the log is unchanged: the
        // entry is waiting in the background.
        QCOMPARE(ordner.Lesen(Gesamtprotokoll), Protokoll(Alte(1, 2)));

        freigabe = spaeter_freigeben();
        // Waits for the pending entry before reading, so the list has 2 old entries and Anna's.
        ergebnisse.Gesamtergebnisse_lesen();
        // Joined before sperre is used again, as both threads touch it, and before freigabe is
        // assigned again: assigning to a std::thread that is still joinable terminates the
        // program.
        freigabe.join();
        QCOMPARE(ergebnisse.Gesamtliste().Anzahl, 3);
        QCOMPARE(Eintrag::Aus(Abbild(ergebnisse.Gesamtliste().Eintraege[2])).name, QByteArray("Anna"));
        QCOMPARE(gelesen, QList<int>{3});

        // A game that ends just before the program does.
        sperre.emplace(pfad);
        stand.Spielername = QStringLiteral("Bert");
        ergebnisse.Gesamtergebnis_anhaengen(stand, *satz, Jetzt);
        freigabe = spaeter_freigeben();
        QVERIFY(fehler.isEmpty());
    }
    // By now ergebnisse is gone. Bert's entry must be the fourth in the file although nothing
    // waited for it but the destructor.
    freigabe.join();
    const QByteArray protokoll = ordner.Lesen(Gesamtprotokoll);
    QCOMPARE(protokoll.size(), 4 * Eintragslaenge);
    QCOMPARE(Eintrag::Aus(protokoll.right(Eintragslaenge)).name, QByteArray("Bert"));
}

void Test_Gesamtprotokoll::Schreibfehler_jeder_Art_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("meldung"); // empty: nothing is told

    const QString fehlt = QStringLiteral("Das Gesamt-Ergebnis dieses Durchgangs konnte nicht gespeichert werden.");
    // art selects what the writer throws: 0 nothing, 1 the program's own error, 2 a
    // std::exception, 3 an int. The program's own message is shown as it is, the text of a
    // std::exception goes in brackets behind the general sentence, and the int leaves that
    // sentence alone.
    QTest::newRow("geschrieben") << 0 << QString();
    QTest::newRow("Standardfehler") << 1 << QStringLiteral("Dateizugriff verweigert");
    QTest::newRow("andere Ausnahme") << 2 << fehlt + QStringLiteral("\n(Platte voll)");
    QTest::newRow("keine Ausnahme der Bibliothek") << 3 << fehlt;
}

// Whatever the writer throws, the entry's failure is told, once, and the
// writer goes on with the next entry.
void Test_Gesamtprotokoll::Schreibfehler_jeder_Art()
{
    QFETCH(int, art);
    QFETCH(QString, meldung);

    // Both variables are declared before ergebnisse because its writer function uses them by
    // reference until ergebnisse is destroyed.
    QList<QByteArray> geschrieben;
    bool erster = true;
    Ergebnisse ergebnisse(nullptr, [&](const Gesamtergebnis& eintrag) {
        // True for the first call only, and set to false before anything is thrown: Anna's entry
        // fails, Bert's goes through.
        if (std::exchange(erster, false)) {
            if (art == 1)
                throw Standardfehler::Aus_Fehlernummer(EACCES);
            if (art == 2)
                throw std::runtime_error("Platte voll");
            if (art == 3)
                throw 42;
        }
        geschrieben << Abbild(eintrag);
    });
    QSignalSpy fehler(&ergebnisse, &Ergebnisse::Protokollfehler);
    const auto satz = Satz_mit_12_Aufgaben();
    Spielstand stand;
    for (const char* name : {"Anna", "Bert"}) {
        stand.Spielername = QString::fromLatin1(name);
        ergebnisse.Gesamtergebnis_anhaengen(stand, *satz, Jetzt);
    }
    // Has to come before the checks: the entries are written in the background, and without
    // waiting geschrieben might still be incomplete or in use.
    QVERIFY(ergebnisse.Protokoll_abwarten());

    QCOMPARE(fehler.size(), meldung.isEmpty() ? 0 : 1);
    if (!meldung.isEmpty())
        QCOMPARE(fehler.first().first().toString(), meldung);
    // An entry that failed is not tried again: after an error the list holds Bert alone.
    QCOMPARE(geschrieben.size(), meldung.isEmpty() ? 2 : 1);
    QCOMPARE(Eintrag::Aus(geschrieben.last()).name, QByteArray("Bert"));
}

void Test_Gesamtprotokoll::Sperrurteile_data()
{
    QTest::addColumn<QList<int>>("zeiten"); // ms on the waiting copy's clock
    QTest::addColumn<QStringList>("marken"); // the holder's mark at each look; "-": none written
    // W: wait, G: give the entry up.
    QTest::addColumn<QString>("urteile");

    // A holder may keep the lock for 60 s.
    QTest::newRow("derselbe Halter") << QList<int>{0, 30000, 59999, 60000} << QStringList{"A", "A", "A", "A"}
                                     << "WWWG";
    // A new mark starts the time afresh. B is first seen at 50000, so its 60000 ms end at 110000,
    // not at 60000.
    QTest::newRow("wechselt die Hand") << QList<int>{0, 50000, 109999, 110000} << QStringList{"A", "B", "B", "B"}
                                       << "WWWG";
    // 200 s of waiting in all, but no holder is seen for 60 s, so the entry is not given up. The
    // total time does not count.
    QTest::newRow("wechselt ständig") << QList<int>{0, 50000, 100000, 150000, 200000}
                                      << QStringList{"A", "B", "A", "B", "A"} << "WWWWW";
    // A missing mark counts like one that stays the same: the time runs from the first look.
    QTest::newRow("ohne Marke") << QList<int>{0, 59999, 60000} << QStringList{"-", "-", "-"} << "WWG";
}

void Test_Gesamtprotokoll::Sperrurteile()
{
    QFETCH(QList<int>, zeiten);
    QFETCH(QStringList, marken);
    QFETCH(QString, urteile);

    // Uses the default time limits. Nothing really waits here, since the moments are handed to
    // Ansehen as numbers.
    Sperrbeobachtung beobachtung(Sperrfristen{});
    QString ist;
    for (int i = 0; i < zeiten.size(); ++i) {
        const QByteArray marke = marken[i] == QStringLiteral("-") ? QByteArray() : marken[i].toLatin1();
        ist += beobachtung.Ansehen(marke, std::chrono::milliseconds(zeiten[i])) == Sperrurteil::Warten ? u'W' : u'G';
    }
    QCOMPARE(ist, urteile);
}

namespace {

// Short, so that the cases of a held lock run in a second each.
const Sperrfristen Kurze_Fristen{std::chrono::milliseconds(1000), std::chrono::milliseconds(10)};

// Writes a mark into the lock file, as a copy that has just taken the lock does.
void Marke_schreiben(const QString& pfad, int nummer)
{
    // Touches just the content of the lock file; the lock itself remains with whoever holds it.
    // ReadWrite keeps the existing content, where WriteOnly would cut the file to zero first. The
    // mark is padded to 32 bytes, so each one covers the previous one completely.
    QFile sperre(pfad);
    const QByteArray marke = QByteArray::number(nummer).leftJustified(32, ' ');
    if (!sperre.open(QIODevice::ReadWrite) || sperre.write(marke) != marke.size())
        qFatal("Marke nicht geschrieben");
}

} // namespace

void Test_Gesamtprotokoll::Gehaltene_Sperre_data()
{
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("meldung"); // empty: the entry is written

    QTest::newRow("Sperrdatei eines beendeten Programms") << "liegt" << QString();
    QTest::newRow("wechselt die Hand") << "wechselt" << QString();
    QTest::newRow("Halter gibt sie zurück") << "zurueck" << QString();
    // The only case in which the limit of Kurze_Fristen runs out: the same holder keeps the lock
    // for more than 1000 ms without a new mark.
    QTest::newRow("Halter hängt") << "haengt" << QStringLiteral("E/A-Fehler %1").arg(EAGAIN);
    QTest::newRow("ein Ordner an ihrer Stelle") << "ordner" << QStringLiteral("E/A-Fehler %1").arg(EISDIR);
    QTest::newRow("Ordner nimmt keine Sperre") << "schreibgeschuetzt" << QStringLiteral("Dateizugriff verweigert");
}

// The entry waits for a lock that another holds as long as that lock keeps
// changing hands, and gives up only when the log cannot be written or one
// holder keeps it too long. Whoever holds the lock sees the log untouched
// while he holds it.
void Test_Gesamtprotokoll::Gehaltene_Sperre()
{
    using namespace std::chrono_literals;
    QFETCH(QString, fall);
    QFETCH(QString, meldung);

    Testordner ordner;
    const QByteArray vorher = Protokoll(Alte(1, 2));
    ordner.Schreiben(Gesamtprotokoll, vorher);
    const QString pfad = ordner.Pfad(Gesamtprotokoll + QStringLiteral(".lock"));
    std::optional<Protokollsperre> halter_sperre;
    // Atomic because the holder's thread writes it; the test reads it after the join.
    std::atomic<bool> unberuehrt = true;
    std::thread halter;
    std::optional<Als_gewoehnlicher_Nutzer> nutzer;
    if (fall == QStringLiteral("liegt")) {
        // A lock file with content that nobody has locked. Its mere existence must not hold up the
        // append.
        ordner.Schreiben(Gesamtprotokoll + QStringLiteral(".lock"), "4242 beendet");
    } else if (fall == QStringLiteral("wechselt") || fall == QStringLiteral("zurueck")
               || fall == QStringLiteral("haengt")) {
        // Taken before the thread starts and before the append, so that the append is certain to
        // find the lock held.
        halter_sperre.emplace(pfad);
        // The hanging holder needs no thread: its lock stays until the append has given up and is
        // released further down.
        if (fall != QStringLiteral("haengt"))
            halter = std::thread([&, fall] {
                // Changing hands: one new holder after the other, every 50 ms,
                // for longer than one may hold it. Giving it back: after 600 ms,
                // within that time.
                for (int i = 1; i <= (fall == QStringLiteral("wechselt") ? 30 : 12); ++i) {
                    // 30 rounds of 50 ms make 1500 ms, more than the 1000 ms limit, so the append
                    // succeeds only if each new mark restarts the time. 12 rounds make 600 ms and
                    // stay below the limit without any new mark.
                    std::this_thread::sleep_for(50ms);
                    if (fall == QStringLiteral("wechselt"))
                        Marke_schreiben(pfad, i);
                }
                // Must be checked before the lock is released; right afterwards the append may
                // write.
                if (ordner.Lesen(Gesamtprotokoll) != vorher)
                    unberuehrt = false;
                halter_sperre.reset();
            });
    } else if (fall == QStringLiteral("ordner")) {
        QVERIFY(QDir(ordner.Pfad(".")).mkdir(Gesamtprotokoll + QStringLiteral(".lock")));
    } else {
        // No lock file exists yet and the folder takes no new one, so the append fails at once
        // instead of waiting.
        Rechte_setzen(ordner.Pfad("."), 0555);
        nutzer.emplace();
    }

    Eintrag neu;
    QString ist;
    try {
        Gesamtergebnis_anhaengen(Neues_Spiel(neu), Gesamtprotokoll, Kurze_Fristen);
    } catch (const Standardfehler& fehler) {
        ist = fehler.Meldungstext();
    }
    // The thread is joined before halter_sperre is reset here, because it resets the same object
    // itself. In the cases without a thread, halter is not joinable.
    if (halter.joinable())
        halter.join();
    halter_sperre.reset();
    nutzer.reset();
    QCOMPARE(ist, meldung);
    QVERIFY(unberuehrt);
    QCOMPARE(ordner.Lesen(Gesamtprotokoll), meldung.isEmpty() ? vorher + neu.Bytes() : vorher);
    // The lock file stays where it could be made.
    QCOMPARE(QFileInfo(pfad).isFile(), fall != QStringLiteral("ordner") && fall != QStringLiteral("schreibgeschuetzt"));
}

namespace {

QString Schreiber()
{
    // The helper program must lie in the folder of the test program; it is not searched for
    // elsewhere.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/protokoll_schreiber");
}

} // namespace

void Test_Gesamtprotokoll::Verwaiste_Sperre()
{
    Testordner ordner;
    ordner.Schreiben(Gesamtprotokoll, Protokoll(Alte(1, 2)));
    // A program that ended while it held the lock leaves its lock file behind.
    QProcess abgestuerzt;
    abgestuerzt.setWorkingDirectory(ordner.Pfad("."));
    abgestuerzt.start(Schreiber(), {QStringLiteral("--absturz")});
    QVERIFY(abgestuerzt.waitForFinished(60000));
    // Makes sure the case is really there: without the file left behind, the append below would
    // prove nothing.
    QVERIFY(QFile::exists(ordner.Pfad(Gesamtprotokoll + QStringLiteral(".lock"))));

    // Log and lock are found in the working folder also when the current
    // folder has changed since the start.
    QTemporaryDir anderswo;
    QVERIFY(QDir::setCurrent(anderswo.path()));
    Eintrag neu;
    Gesamtergebnis_anhaengen(Neues_Spiel(neu));
    QCOMPARE(ordner.Lesen(Gesamtprotokoll), Protokoll(Alte(1, 2)) + neu.Bytes());
    // Neither log nor lock, hidden or not, may have been made in the new current folder.
    QVERIFY(QDir(anderswo.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void Test_Gesamtprotokoll::Programme_zugleich_data()
{
    QTest::addColumn<int>("programme");
    QTest::addColumn<int>("je_programm");

    // Many appends each: the newest 20 are kept.
    QTest::newRow("zwei, je 200") << 2 << 200;
    // No more appends than the log keeps: every one must be in it.
    QTest::newRow("fünf, je 4") << 5 << 4;
}

// Programs sharing the working folder append at the same moments; the log
// loses none of their games and refuses none.
void Test_Gesamtprotokoll::Programme_zugleich()
{
    QFETCH(int, programme);
    QFETCH(int, je_programm);

    Testordner ordner;
    std::vector<std::unique_ptr<QProcess>> alle;
    QList<QByteArray> namen;
    for (int i = 0; i < programme; ++i) {
        // Each program gets a letter as the player's name, A, B and so on, by which its entries
        // are told apart in the log.
        namen << QByteArray(1, char('A' + i));
        auto& programm = alle.emplace_back(std::make_unique<QProcess>());
        programm->setWorkingDirectory(ordner.Pfad("."));
        programm->start(Schreiber(), {QString::fromLatin1(namen.last()), QString::number(je_programm),
                                      QStringLiteral("Gemeinsamer Ordner")});
        QVERIFY(programm->waitForStarted(60000));
    }
    // All wait for each signal: they start together, and their last games
    // are the last appends, so that every program's last must be in the log.
    const auto signal_geben = [&] {
        // First writes to all, then waits for the bytes to leave. Waiting after each write would
        // give the first program a head start.
        for (auto& programm : alle)
            programm->write("\n");
        for (auto& programm : alle)
            programm->waitForBytesWritten(60000);
    };
    signal_geben();
    for (auto& programm : alle) {
        // Waits until a whole line is there or the program has ended. In the second case the check
        // below fails with what the program wrote to its error output.
        while (!programm->canReadLine() && programm->state() == QProcess::Running)
            programm->waitForReadyRead(60000);
        QVERIFY2(programm->canReadLine(), programm->readAllStandardError().constData());
        QCOMPARE(programm->readLine(), QByteArray("bereit\n"));
    }
    // Each program has reported "bereit" by now, so this signal releases all of them for their
    // last game.
    signal_geben();
    for (auto& programm : alle) {
        QVERIFY(programm->waitForFinished(60000));
        QCOMPARE(programm->readAllStandardError(), QByteArray());
        QCOMPARE(programm->exitCode(), 0);
    }

    // 2 programs with 200 appends would make 400, of which 20 remain; 5 with 4 make exactly 20.
    const int gesamt = std::min(programme * je_programm, Max_Gesamtergebnisse);
    const QByteArray protokoll = ordner.Lesen(Gesamtprotokoll);
    QCOMPARE(protokoll.size(), gesamt * Eintragslaenge);
    QMap<QByteArray, QList<int>> spiele;
    for (int i = 0; i < gesamt; ++i) {
        const Eintrag e = Eintrag::Aus(protokoll.mid(i * Eintragslaenge, Eintragslaenge));
        QCOMPARE(e.thema, QByteArray("Gemeinsamer Ordner"));
        // The helper's games have 4 possible points for each point reached, and its points serve
        // as the running number of the game. An entry mixed from two programs' writes would break
        // one of these checks.
        QCOMPARE(e.moeglich, 4 * e.punkte);
        QCOMPARE(e.reserviert, QByteArray(5, '\0'));
        QVERIFY2(namen.contains(e.name), e.name.constData());
        spiele[e.name] << e.punkte;
    }
    // Each program's games are its newest, without a gap, up to its last;
    // where the log keeps every append, all of them.
    for (const QByteArray& name : namen) {
        // operator[] makes an empty list for a name that is not in the log, so the next line
        // reports the missing program.
        const QList<int>& eigene = spiele[name];
        QVERIFY2(!eigene.isEmpty(), name.constData());
        if (programme * je_programm <= Max_Gesamtergebnisse)
            QCOMPARE(eigene.size(), je_programm);
        QList<int> soll(eigene.size());
        // The expected numbers end at je_programm: if 12 of 200 games are in the log, they must be
        // 189 to 200 in this order. A gap would mean that another program had overwritten an
        // entry.
        std::iota(soll.begin(), soll.end(), je_programm - int(eigene.size()) + 1);
        QCOMPARE(eigene, soll);
    }
}

// ---------------------------------------------------------------------------

void Test_Ergebniszellen::Letztes_Spiel_mit_Aufgaben_7_12_3()
{
    const auto satz = Satz_mit_12_Aufgaben();
    Aufgezeichnetes_Spiel letztes;
    Einzelergebnis_erfassen(letztes, Drei_Aufgaben(), *satz, Jetzt);

    // Starts with empty cells. Rows 0 to 3 are the head; each task then takes six rows from row 5
    // on: its beginning, four endings and a blank row, so the tasks start at rows 5, 11 and 17.
    // Everything not set below must be empty, including the rows for tasks not asked.
    Raster<Einzel_Spalten> soll(Einzel_Zeilen);
    soll[0][2] = QStringLiteral("  Maximiliane Musterma--") + Zeitpunkt_Text(Jetzt, "-") + QStringLiteral("//  -2  von  12 Pkten");
    soll[1][2] = QStringLiteral("  Städte und Flüsse");
    soll[2][3] = QStringLiteral(" Ein-");
    soll[3] = {"", " w/ f", "", " gabe", " Pkte."};
    soll[5] = {"     1.", "", "  Anfang 7", "", ""};
    // A point is won where truth value and choice agree and lost where they differ. The number in
    // brackets stands beside the first ending.
    soll[6] = {"  (  7.)", "  w", "  Ende 7.1", "    w", "   1"};
    soll[7] = {"", "   f", "  Ende 7.2", "    w", "  -1"};
    soll[8] = {"", "  w", "  Ende 7.3", "     f", "  -1"};
    soll[9] = {"", "   f", "  Ende 7.4", "     f", "   1"};
    soll[11] = {"     2.", "", "  Anfang 12", "", ""};
    for (int k = 1; k <= 4; ++k)
        soll[11 + k] = {k == 1 ? "  (12.)" : "", "  w", QStringLiteral("  Ende 12.%1").arg(k), "    w", "   1"};
    soll[17] = {"     3.", "", "  Anfang 3", "", ""};
    soll[18] = {"  (  3.)", "   f", "  Ende 3.1", "     f", "   1"};
    soll[19] = {"", "   f", "  Ende 3.2", "    w", "  -1"};
    soll[20] = {"", "   f", "  Ende 3.3", "     f", "   1"};
    // Without a truth value the last game scores no point, whatever the choice.
    soll[21] = {"", "  ", "  Ende 3.4", "    ", "  -1"};

    QCOMPARE(Unterschied(Einzelergebnis_Zellen(letztes, *satz), soll), QString());
}

void Test_Ergebniszellen::Ergebnistabelle_wie_sie_steht()
{
    Satzbild erster;
    erster.texte = {"Anfang", "E1", "E2", "E3", "E4"};
    erster.wahr = {"w", " f", "f", "w"};
    erster.wahl = {"w", "w", " f", "w"};
    erster.platz = "  1.";
    erster.nummer = "(  5.)";
    // Copies the texts and replaces only the decisions, place and number. Its empty first ending
    // is the counterpart to the last game: there an ending without a truth value costs a point,
    // here, where the two texts are simply compared, it wins one.
    Satzbild zweiter = erster;
    zweiter.wahr = {"", " f", "w", "w"};
    zweiter.wahl = {"", " f", "w", " f"};
    zweiter.platz = "  2.";
    zweiter.nummer = "(40.)";
    // The head gives 8 possible points, hence 8 / 4 = 2 tasks. This third record is in the file
    // but must not show up in the grid.
    Satzbild nicht_gezaehlt = erster;
    nicht_gezaehlt.texte[0] = "hinter den Aufgaben";

    Testordner ordner;
    ordner.Schreiben("t.ERG", Ergebnisdatei(Kopfsatz("Eva", "Fl\xFCsse", "01.02.26-08:00:00", "-3", "8"),
                                            {erster, zweiter, nicht_gezaehlt}));
    auto tabelle = std::make_unique<Ergebnistabelle>();
    QCOMPARE(Einzelergebnis_laden(*tabelle, ordner.Pfad("t.ERG")), 2);

    Raster<Einzel_Spalten> soll(Einzel_Zeilen);
    soll[0][2] = QStringLiteral("  Eva--01.02.26-08:00:00//  -3  von  8 Pkten");
    soll[1][2] = QStringLiteral("  Flüsse");
    soll[2][3] = QStringLiteral(" Ein-");
    soll[3] = {"", " w/ f", "", " gabe", " Pkte."};
    soll[5] = {"     1.", "", "  Anfang", "", ""};
    soll[6] = {"  (  5.)", "  w", "  E1", "    w", "   1"};
    soll[7] = {"", "   f", "  E2", "    w", "  -1"};
    // "f" and " f" differ in length: no point.
    soll[8] = {"", "  f", "  E3", "     f", "  -1"};
    soll[9] = {"", "  w", "  E4", "    w", "   1"};
    soll[11] = {"     2.", "", "  Anfang", "", ""};
    // Both empty are equal, and that scores.
    soll[12] = {"  (40.)", "  ", "  E1", "    ", "   1"};
    soll[13] = {"", "   f", "  E2", "     f", "   1"};
    soll[14] = {"", "  w", "  E3", "    w", "   1"};
    soll[15] = {"", "  w", "  E4", "     f", "  -1"};

    QCOMPARE(Unterschied(Ergebnistabelle_Zellen(*tabelle), soll), QString());
}

void Test_Ergebniszellen::Gesamtergebnisse()
{
    QList<Eintrag> eintraege = Alte(2, 9);
    // The literal is split after \xE4 because the following "d" is a hexadecimal digit and would
    // otherwise be read as part of the escape. With the entry appended below, the list has ten
    // entries.
    eintraege.prepend({"Anna", "17.12.26--09:30:05", 12, 16, "St\xE4" "dte"});
    eintraege.append({"Bert", "18.12.26--10:00:00", -5, 8, "Fl\xFC" "sse"});
    Testordner ordner;
    ordner.Schreiben(Gesamtprotokoll, Protokoll(eintraege));
    Gesamtergebnisliste liste;
    Gesamtergebnisse_lesen(liste);

    Raster<Gesamt_Spalten> soll(Gesamt_Zeilen);
    for (int i = 1; i <= 10; ++i) {
        const Eintrag& e = eintraege[i - 1];
        // Three rows for each entry: the game, its topic and a blank one. The tenth starts at row
        // 27.
        const int oben = 3 * (i - 1);
        // One digit gets five blanks and two digits get three, so the tenth number is one
        // character shorter than the ones before.
        soll[oben][0] = (i < 10 ? QStringLiteral("     ") : QStringLiteral("   ")) + QString::number(i);
        // The call with two texts replaces %1 and %2 in one pass, so a percent sign in a name
        // would not be taken for a place; the points then fill %3 and %4.
        soll[oben][1] = QStringLiteral("  %1       erreichte am   %2  Uhr      %3  von  %4  Punkten")
                            .arg(QString::fromLatin1(e.name), QString::fromLatin1(e.zeit))
                            .arg(e.punkte)
                            .arg(e.moeglich);
        soll[oben + 1][1] = QStringLiteral("  zum Thema        ") + QString::fromLatin1(e.thema) + u'.';
    }
    const Raster<Gesamt_Spalten> ist = Gesamtergebnisse_Zellen(liste);
    QCOMPARE(Unterschied(ist, soll), QString());
    // The rule above, spelt out for the first and the tenth entry.
    QCOMPARE(ist[0][0], QStringLiteral("     1"));
    QCOMPARE(ist[0][1], QStringLiteral("  Anna       erreichte am   17.12.26--09:30:05  Uhr      12  von  16  Punkten"));
    QCOMPARE(ist[1][1], QStringLiteral("  zum Thema        Städte."));
    QCOMPARE(ist[27][0], QStringLiteral("   10"));
    QCOMPARE(ist[27][1], QStringLiteral("  Bert       erreichte am   18.12.26--10:00:00  Uhr      -5  von  8  Punkten"));
    QCOMPARE(ist[28][1], QStringLiteral("  zum Thema        Flüsse."));
}

void Test_Ergebniszellen::Spaltenbreiten_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("C");
    QTest::addColumn<QList<int>>("einzel");
    QTest::addColumn<QList<int>>("gesamt");

    // Worked out by hand: W / 15, W / 22, W / 1.4, W / 15 and what the client
    // area C leaves, less 25.
    QTest::newRow("800/796") << 800 << 796 << QList<int>{53, 36, 571, 53, 58} << QList<int>{53, 718};
    // 796 / 1.4 is 568.6 and goes to 569. The first four columns take 711, and 792 - 711 - 25
    // leaves 56 for the last. The second list has one fixed column: 792 - 53 - 25 = 714.
    QTest::newRow("796/792") << 796 << 792 << QList<int>{53, 36, 569, 53, 56} << QList<int>{53, 714};
    // 803 / 22 = 36.5 goes to the even 36; 825 / 22 = 37.5 to the even 38.
    QTest::newRow("803/795") << 803 << 795 << QList<int>{54, 36, 574, 54, 52} << QList<int>{54, 716};
    // The last column takes up what rounding adds or removes: 55 + 38 + 589 + 55 = 737, and 817 -
    // 737 - 25 = 55. The columns and the 25 therefore always add up to C.
    QTest::newRow("825/817") << 825 << 817 << QList<int>{55, 38, 589, 55, 55} << QList<int>{55, 737};
    // The outer width decides the first four columns, not the client width.
    QTest::newRow("1600/1500") << 1600 << 1500 << QList<int>{107, 73, 1143, 107, 45} << QList<int>{107, 1368};
}

void Test_Ergebniszellen::Spaltenbreiten()
{
    QFETCH(int, W);
    QFETCH(int, C);
    QFETCH(QList<int>, einzel);
    QFETCH(QList<int>, gesamt);
    const auto e = Spaltenbreiten_Einzel(W, C);
    const auto g = Spaltenbreiten_Gesamt(W, C);
    // Converted to lists so that the number of columns is compared along with the widths.
    QCOMPARE(QList<int>(e.begin(), e.end()), einzel);
    QCOMPARE(QList<int>(g.begin(), g.end()), gesamt);
}
