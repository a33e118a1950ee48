/*
 * Checks the search rules without any window, as tables of rows that each go through one call. The
 * tables lead from the small to the large: letter case, one field, one whole task, then a walk
 * through a set. The walk runs on generated sets whose finds are planted by Rom_eintragen; the
 * other tests use plain texts or one hand-made task.
 */
#include "test_suchregeln.h"

#include "editorhilfen.h"
#include "search/suche.h"
#include "suchsaetze.h"

#include <QTest>

// Lets these two types serve as columns and be read back by QFETCH.
Q_DECLARE_METATYPE(Suchbeginn)
Q_DECLARE_METATYPE(Suchlauf::Weiter)

void Test_Suchregeln::Vergleichstext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("vergleich");

    QTest::newRow("klein") << "rom" << "ROM";
    QTest::newRow("gemischt") << "Krombach 7, Nr. 3!" << "KROMBACH 7, NR. 3!";
    // Only the letters a to z change: ö stays ö, so "Köln" becomes "KöLN".
    QTest::newRow("Umlaute und ß") << "Straße in Köln, Ärger" << "STRAßE IN KöLN, ÄRGER";
    QTest::newRow("andere Buchstaben über 127") << "café señor œuvre" << "CAFé SEñOR œUVRE";
    QTest::newRow("Blanks bleiben") << "  a  " << "  A  ";
    // Cut after 100 characters: the c in place 101 is dropped.
    QTest::newRow("101 Zeichen") << QString(100, u'b') + u'c' << QString(100, u'B');
    QTest::newRow("leer") << "" << "";
}

void Test_Suchregeln::Vergleichstext()
{
    QFETCH(QString, text);
    QFETCH(QString, vergleich);
    // The :: is needed, since inside the class the bare name means the test slot itself.
    QCOMPARE(::Vergleichstext(text), vergleich);
}

void Test_Suchregeln::Enthaelt_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("gesucht");
    QTest::addColumn<bool>("enthaelt");

    QTest::newRow("am Anfang") << "Rom liegt am Tiber" << "rom" << true;
    QTest::newRow("mitten im Wort") << "Krombach" << "rom" << true;
    QTest::newRow("groß gesucht") << "Krombach" << "ROM" << true;
    // The blank at the end counts as a character, and "Roma" has an a there.
    QTest::newRow("nicht da") << "Roma" << "rom " << false;
    QTest::newRow("Ä findet kein ä") << "Bär" << "Ä" << false;
    QTest::newRow("ä findet kein Ä") << "Äpfel" << "ä" << false;
    QTest::newRow("ä findet ä") << "Bär" << "ä" << true;
    QTest::newRow("SS findet kein ß") << "Straße" << "SS" << false;
    QTest::newRow("ss findet SS") << "STRASSE" << "ss" << true;
    QTest::newRow("zwei Blanks") << "Rom  liegt" << "  " << true;
    QTest::newRow("zwei Blanks, nur einer da") << "Rom liegt am Tiber" << "  " << false;
    // The y in place 101 is cut off, so 100 x are sought and the field holds exactly those.
    QTest::newRow("101 Zeichen, die ersten 100 im Feld")
        << QString(100, u'x') << QString(100, u'x') + u'y' << true;
    QTest::newRow("100 Zeichen, nicht im kürzeren Feld") << QString(99, u'x') << QString(100, u'x') << false;
}

void Test_Suchregeln::Enthaelt()
{
    QFETCH(QString, feld);
    QFETCH(QString, gesucht);
    QFETCH(bool, enthaelt);
    QCOMPARE(::Enthaelt(feld, gesucht), enthaelt);
}

void Test_Suchregeln::Passt_data()
{
    QTest::addColumn<QString>("anfang");
    QTest::addColumn<QString>("ende");
    QTest::addColumn<bool>("passt");

    // The task: "Rom liegt am Tiber" with the endings "in Italien.",
    // "am Meer.", "an der Adria." and "im Latium.".
    QTest::newRow("nur Anfang") << "rom" << "" << true;
    QTest::newRow("nur Anfang, nicht da") << "Tiber." << "" << false;
    // One fitting ending is enough, whichever of the four it is.
    QTest::newRow("nur Ende 3") << "" << "adria" << true;
    QTest::newRow("nur Ende, Anfang zählt nicht") << "" << "tiber" << false;
    // With both texts given, stem and endings must each yield a match.
    QTest::newRow("beide") << "tiber" << "latium" << true;
    QTest::newRow("beide, kein Ende") << "tiber" << "Po" << false;
    QTest::newRow("beide, kein Anfang") << "Arno" << "italien" << false;
    // A blank is a real search text; only an empty one leaves its side out of the test.
    QTest::newRow("Blank zählt") << " " << " " << true;
}

void Test_Suchregeln::Passt()
{
    QFETCH(QString, anfang);
    QFETCH(QString, ende);
    QFETCH(bool, passt);
    Aufgabe aufgabe{};
    Setzen(aufgabe.Aussagenanfang, QStringLiteral("Rom liegt am Tiber"));
    Setzen(aufgabe.Aussagenende_1, QStringLiteral("in Italien."));
    Setzen(aufgabe.Aussagenende_2, QStringLiteral("am Meer."));
    Setzen(aufgabe.Aussagenende_3, QStringLiteral("an der Adria."));
    Setzen(aufgabe.Aussagenende_4, QStringLiteral("im Latium."));
    QCOMPARE(::Passt(aufgabe, {anfang, ende}), passt);
}

// c is the task shown, 0 for none. von and bis bound the walk: it starts at 1 for a new search and
// after c otherwise, and bis is the find or, without one, the last task.
void Test_Suchregeln::Suchlauf_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("treffer"); // the tasks whose beginning holds "Rom"
    // The blank before the 2 in " 2." matters: "Ende 2.1" holds it, "Ende 12.1" does not.
    QTest::addColumn<QString>("ende");       // the ending text sought besides "rom"
    QTest::addColumn<Suchbeginn>("beginn");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<bool>("gefunden");
    // Freigeben goes with a find that has tasks after it, Lassen with a find in the last task,
    // Sperren with no find.
    QTest::addColumn<Suchlauf::Weiter>("weiter");

    using W = Suchlauf::Weiter;
    const auto neu = Suchbeginn::Neu, weiter = Suchbeginn::Weiter;
    QTest::newRow("neu, Fund bei 1") << 12 << QList<int>{1, 7} << "" << neu << 7 << 1 << 1 << true << W::Freigeben;
    QTest::newRow("neu, einzige Aufgabe") << 1 << QList<int>{1} << "" << neu << 1 << 1 << 1 << true << W::Lassen;
    QTest::newRow("neu, Fund bei der letzten") << 12 << QList<int>{12} << "" << neu << 3 << 1 << 12 << true
                                               << W::Lassen;
    QTest::newRow("neu, kein Fund") << 12 << QList<int>{} << "" << neu << 3 << 1 << 12 << false << W::Sperren;
    QTest::newRow("weiter ab 5 von 12") << 12 << QList<int>{3, 5} << "" << weiter << 5 << 6 << 12 << false
                                        << W::Sperren;
    QTest::newRow("weiter ab 5, Fund bei 9") << 12 << QList<int>{3, 5, 9} << "" << weiter << 5 << 6 << 9 << true
                                             << W::Freigeben;
    QTest::newRow("weiter ab 11, Fund bei der letzten")
        << 12 << QList<int>{12} << "" << weiter << 11 << 12 << 12 << true << W::Lassen;
    // 12 is the last task, so the walk starts over at 1 and stops at 3 before reaching 12.
    QTest::newRow("weiter ab der letzten: von vorn") << 12 << QList<int>{3, 12} << "" << weiter << 12 << 1 << 3
                                                     << true << W::Freigeben;
    QTest::newRow("weiter ohne gezeigte Aufgabe") << 12 << QList<int>{2} << "" << weiter << 0 << 1 << 2 << true
                                                  << W::Freigeben;
    // Task 2 has "Ende 2.1" and would be found; task 12 has the stem but no
    // such ending and is passed over, and the walk ends there.
    QTest::newRow("beide, letzte übergangen") << 12 << QList<int>{2, 12} << " 2." << weiter << 2 << 3 << 12 << false
                                              << W::Sperren;
    // von 1 and bis 0 make an empty range, so no task is looked at.
    QTest::newRow("leerer Satz") << 0 << QList<int>{} << "" << neu << 0 << 1 << 0 << false << W::Sperren;
    QTest::newRow("leerer Satz, weiter") << 0 << QList<int>{} << "" << weiter << 0 << 1 << 0 << false << W::Sperren;
}

void Test_Suchregeln::Suchlauf()
{
    QFETCH(int, n);
    QFETCH(QList<int>, treffer);
    QFETCH(QString, ende);
    QFETCH(Suchbeginn, beginn);
    QFETCH(int, c);
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(bool, gefunden);
    QFETCH(Suchlauf::Weiter, weiter);
    // With n = 12, slot 13 gets "Rom" as well, and a walk without a find still has to end at 12.
    // The set therefore needs room for n + 1 tasks.
    auto satz = Erzeugter_Satz(n);
    // The slots behind the count are no tasks, whatever they hold.
    Rom_eintragen(*satz, treffer + QList<int>{n + 1});
    const ::Suchlauf lauf = Suchlauf_bestimmen(*satz, {QStringLiteral("rom"), ende}, beginn, c);
    QCOMPARE(lauf.von, von);
    QCOMPARE(lauf.bis, bis);
    QCOMPARE(lauf.gefunden, gefunden);
    QCOMPARE(lauf.weiter_suchen, weiter);
}
