/*
 * Checks the editor's rules as plain function calls, with no window open. A _data slot lists
 * inputs and expected results, and the slot of the same name runs once per row. Rules about the
 * state get an Editorzustand, either built directly or brought about by beginning an edit, and the
 * returned number and the flags are compared. Rules that change a set work on a generated one,
 * which is then compared byte by byte with a copy or with expected bytes. The file rules run
 * against small files in a Testordner, with lambdas answering for the user.
 */
#include "test_editorregeln.h"

#include "editor/aufgaben_bearbeiten.h"
#include "editor/editorzustand.h"
#include "editorhilfen.h"
#include "testordner.h"
#include "ui/ersetzen_fragen.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <cstring>

// Needed before these types can be columns of a test table. The macro has to stand at global
// scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Auswahl::Meldung)
Q_DECLARE_METATYPE(Schritt)
Q_DECLARE_METATYPE(Wache)

namespace {

// The three situations the rules tell apart, as one table column in place of two flags.
enum class Stand { Ansicht, Neu, Aendern };

// Translates a Stand into the two flags of the state. Aendern has no flag of its own: it is the
// case where both are false, that is, not viewing and not a new task.
Editorzustand Im_Stand(Stand stand)
{
    Editorzustand zustand;
    zustand.Ansichtsmodus = stand == Stand::Ansicht;
    zustand.Neue_Aufgabe = stand == Stand::Neu;
    return zustand;
}

// Copies the raw memory of one task. A comparison of two such copies also covers the truth set and
// whatever stands behind the end of a text, which comparing the decoded texts would miss.
QByteArray Bytes(const Aufgabe& aufgabe)
{
    return QByteArray(reinterpret_cast<const char*>(&aufgabe), sizeof aufgabe);
}

} // namespace

// Separate from the declarations above because Stand has to be defined first, and it must come
// before the first addColumn<Stand>.
Q_DECLARE_METATYPE(Stand)

void Test_Editorregeln::Auswahl_data()
{
    QTest::addColumn<Stand>("stand");
    QTest::addColumn<int>("n");
    // n is the number of tasks in the set, gewaehlt the number the user picks and gezeigt the
    // number that must be shown afterwards.
    QTest::addColumn<int>("gewaehlt");
    QTest::addColumn<int>("gezeigt");
    QTest::addColumn<Auswahl::Meldung>("meldung");

    using M = Auswahl::Meldung;
    QTest::newRow("ansehen, vorhanden") << Stand::Ansicht << 5 << 3 << 3 << M::Keine;
    QTest::newRow("ansehen, die letzte") << Stand::Ansicht << 5 << 5 << 5 << M::Keine;
    // While viewing, a number behind the last task falls back to the last one: 6 or 7 of 5 both
    // give 5, with a message.
    QTest::newRow("ansehen, erste freie") << Stand::Ansicht << 5 << 6 << 5 << M::Datensatz_leer;
    QTest::newRow("ansehen, weiter hinten") << Stand::Ansicht << 5 << 7 << 5 << M::Datensatz_leer;
    QTest::newRow("ansehen, leerer Satz") << Stand::Ansicht << 0 << 1 << 0 << M::Datensatz_leer; // 0: no task
    QTest::newRow("neu, vorhanden") << Stand::Neu << 5 << 2 << 2 << M::Keine;
    // A new task may also take the first free number, n + 1, so 6 is accepted without a message
    // when there are 5 tasks.
    QTest::newRow("neu, erste freie") << Stand::Neu << 5 << 6 << 6 << M::Keine;
    // Numbers may not leave a gap: 8 with 5 tasks would skip 6 and 7, so the choice is pulled back
    // to 6, not to the last task.
    QTest::newRow("neu, Lücke") << Stand::Neu << 5 << 8 << 6 << M::Nicht_ueberspringen;
    QTest::newRow("neu, 40 bei 39") << Stand::Neu << 39 << 40 << 40 << M::Keine;
    QTest::newRow("ändern, vorhanden") << Stand::Aendern << 5 << 4 << 4 << M::Keine;
    // Changing needs a task that exists, so the first free number is refused here although a new
    // task may have it.
    QTest::newRow("ändern, erste freie") << Stand::Aendern << 5 << 6 << 5 << M::Datensatz_leer;
    QTest::newRow("ändern, weiter hinten") << Stand::Aendern << 5 << 8 << 5 << M::Datensatz_leer;
}

void Test_Editorregeln::Auswahl()
{
    QFETCH(Stand, stand);
    QFETCH(int, n);
    QFETCH(int, gewaehlt);
    QFETCH(int, gezeigt);
    QFETCH(Auswahl::Meldung, meldung);
    // Inside this slot the plain name Auswahl means the slot itself, so the type needs the leading
    // colons. Auswahl::Meldung above does without them, because the lookup of a name before ::
    // ignores functions.
    const ::Auswahl auswahl = Auswahl_pruefen(Im_Stand(stand), gewaehlt, n);
    QCOMPARE(auswahl.Nummer, gezeigt);
    QCOMPARE(auswahl.meldung, meldung);
}

void Test_Editorregeln::Navigation_data()
{
    QTest::addColumn<Schritt>("schritt");
    // c is the task shown now, n the number of tasks and t the task expected after the step.
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("t");

    QTest::newRow("erste") << Schritt::Erste << 3 << 5 << 1;
    QTest::newRow("vorherige") << Schritt::Vorherige << 3 << 5 << 2;
    // Steps stop at both ends and do not wrap around: back from 1 stays at 1, and forward from 5
    // of 5 stays at 5.
    QTest::newRow("vorherige an der ersten") << Schritt::Vorherige << 1 << 5 << 1;
    QTest::newRow("nächste") << Schritt::Naechste << 4 << 5 << 5;
    QTest::newRow("nächste an der letzten") << Schritt::Naechste << 5 << 5 << 5;
    QTest::newRow("letzte") << Schritt::Letzte << 2 << 5 << 5;
    // c is 0 when no task is shown. Forward then leads to task 1, while back stays at 0 and does
    // not go below it.
    QTest::newRow("nächste ohne gezeigte") << Schritt::Naechste << 0 << 3 << 1;
    QTest::newRow("vorherige ohne gezeigte") << Schritt::Vorherige << 0 << 3 << 0;
    // The last task of an empty set is number 0, the same value that stands for no task.
    QTest::newRow("letzte im leeren Satz") << Schritt::Letzte << 0 << 0 << 0;
}

void Test_Editorregeln::Navigation()
{
    QFETCH(Schritt, schritt);
    QFETCH(int, c);
    QFETCH(int, n);
    QFETCH(int, t);
    QCOMPARE(Navigieren(schritt, c, n), t);
}

void Test_Editorregeln::Bearbeitung_beginnen_data()
{
    QTest::addColumn<bool>("neu");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("c");
    QTest::addColumn<bool>("begonnen");

    QTest::newRow("neue bei 39") << true << 39 << 5 << true;
    // A set holds at most 40 tasks, so a new one can begin at 39 but not at 40.
    QTest::newRow("neue bei 40") << true << 40 << 5 << false;
    QTest::newRow("neue im leeren Satz") << true << 0 << 0 << true;
    QTest::newRow("ändern") << false << 10 << 3 << true;
    QTest::newRow("ändern im leeren Satz") << false << 0 << 0 << false;
    // The refusal depends on the number of tasks, not on the number shown: c is 1 here, but with n
    // at 0 there is nothing to change.
    QTest::newRow("ändern im leeren Satz bei 001") << false << 0 << 1 << false;
}

// Beginning an edit leaves Viewing, marks the set as changed and remembers
// the task to return to; a refused one changes nothing.
void Test_Editorregeln::Bearbeitung_beginnen()
{
    QFETCH(bool, neu);
    QFETCH(int, n);
    QFETCH(int, c);
    QFETCH(bool, begonnen);
    // A fresh state is viewing, has no new task and returns to 0. A refused beginning must leave
    // just that: with 40 tasks and c at 5, Rueckkehr_Index stays 0 and does not become 5.
    Editorzustand zustand;
    const bool ergebnis = neu ? Neue_Aufgabe_beginnen(zustand, n, c) : ::Bearbeitung_beginnen(zustand, n, c);
    QCOMPARE(ergebnis, begonnen);
    QCOMPARE(zustand.Ansichtsmodus, !begonnen);
    QCOMPARE(zustand.Neue_Aufgabe, neu && begonnen);
    QCOMPARE(zustand.Rueckkehr_Index, begonnen ? c : 0);
}

void Test_Editorregeln::Abbrechen_kehrt_zurueck()
{
    Editorzustand zustand;
    QVERIFY(Neue_Aufgabe_beginnen(zustand, 5, 3));
    // Cancelling gets only the state, so the 3 can come from nowhere but the number stored when
    // the edit began.
    QCOMPARE(Bearbeitung_abbrechen(zustand), 3);
    QVERIFY(zustand.Ansichtsmodus);
    QVERIFY(!zustand.Neue_Aufgabe);
}

void Test_Editorregeln::Aktualisieren_data()
{
    QTest::addColumn<bool>("neu");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("leeres_feld"); // -1: none; 0 the beginning, 1 to 4 the endings
    QTest::addColumn<QString>("ende_4");
    QTest::addColumn<int>("ziel");   // -1: nothing stored
    QTest::addColumn<int>("gezeigt"); // the task shown afterwards

    const QString ende = QStringLiteral("Ende");
    // The target of a new task is n + 1, whatever task was shown: begun at 3 of 10, it is stored
    // as 11 and leaves task 3 alone.
    QTest::newRow("neu hinter der letzten, bei 3 von 10") << true << 10 << 3 << -1 << ende << 11 << 11;
    QTest::newRow("neu bei der ersten freien") << true << 10 << 11 << -1 << ende << 11 << 11;
    QTest::newRow("neu als 40.") << true << 39 << 39 << -1 << ende << 40 << 40;
    QTest::newRow("neu im leeren Satz") << true << 0 << 0 << -1 << ende << 1 << 1;
    // Where a change is stored and what is shown afterwards differ: the text goes into task 3,
    // then the view moves to the last task, 10.
    QTest::newRow("Änderung von 3 von 10") << false << 10 << 3 << -1 << ende << 3 << 10;
    QTest::newRow("leerer Anfang") << true << 10 << 3 << 0 << ende << -1 << -1;
    QTest::newRow("leeres Ende 4") << false << 10 << 3 << 4 << ende << -1 << -1;
    // A single space counts as text, so only a field with no characters at all is refused.
    QTest::newRow("nur ein Leerzeichen") << false << 10 << 3 << -1 << " " << 3 << 10;
    // Too long a text is not refused but cut when stored: of the 150 characters the first 100
    // remain.
    QTest::newRow("150 Zeichen") << false << 10 << 3 << -1 << QString(150, u'x') << 3 << 10;
}

void Test_Editorregeln::Aktualisieren()
{
    QFETCH(bool, neu);
    QFETCH(int, n);
    QFETCH(int, c);
    QFETCH(int, leeres_feld);
    QFETCH(QString, ende_4);
    QFETCH(int, ziel);
    QFETCH(int, gezeigt);

    auto satz = Erzeugter_Satz(n);
    // Every member of the truth set is on before, so that only the ticked ones stay.
    for (int t = 1; t <= Max_Aufgaben; ++t)
        std::memset(satz->Nr(t).Wahrheitswerte, 0xFF, sizeof satz->Nr(t).Wahrheitswerte);
    // Taken after the truth sets were filled, so that later differences come from Aktualisieren
    // alone.
    const auto vorher = std::make_unique<Aufgabensatz>(*satz);
    Editorzustand zustand;
    // Aktualisieren reads from the state whether it adds or changes a task, so the edit has to be
    // begun first. If that is refused, the test stops here.
    QVERIFY(neu ? Neue_Aufgabe_beginnen(zustand, n, c) : ::Bearbeitung_beginnen(zustand, n, c));

    Aufgabentexte texte;
    texte.Aussagenanfang = QStringLiteral("Neuer Anfang");
    texte.Aussagenenden = {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei"), ende_4};
    texte.Wahr = {false, true, false, true};
    // 0 empties the beginning. From 1 on the value is the number of an ending, hence the minus 1
    // for the index: 4 clears Aussagenenden[3].
    if (leeres_feld == 0)
        texte.Aussagenanfang.clear();
    else if (leeres_feld > 0)
        texte.Aussagenenden[leeres_feld - 1].clear();

    const std::optional<int> ergebnis = ::Aktualisieren(zustand, *satz, c, texte);
    // With an empty field nothing may be written anywhere in the set, and the edit must stay open
    // in the same mode, so that the user can fill the field and update again.
    if (ziel < 0) {
        QVERIFY(!ergebnis);
        QCOMPARE(Bytes(*satz), Bytes(*vorher));
        QVERIFY(!zustand.Ansichtsmodus);
        QCOMPARE(zustand.Neue_Aufgabe, neu);
        return;
    }
    // The result is the number to show next, not the slot written; in the row that changes 3 of 10
    // it is 10 while ziel is 3.
    QCOMPARE(ergebnis, std::optional<int>(gezeigt));
    QCOMPARE(Anzahl(*satz), neu ? n + 1 : n);
    const Aufgabe& gespeichert = satz->Nr(ziel);
    QCOMPARE(Text(gespeichert.Aussagenanfang), QStringLiteral("Neuer Anfang"));
    QCOMPARE(Text(gespeichert.Aussagenende_2), QStringLiteral("zwei"));
    QCOMPARE(Text(gespeichert.Aussagenende_4), ende_4.left(100));
    // Member m of the set is bit m, and bit 0 belongs to no ending. Wahr is true at the indexes 1
    // and 3, which are the endings 2 and 4, so the byte is 4 + 16 = 0x14. As all bits were on
    // before, this also shows that the others were cleared.
    QCOMPARE(int(gespeichert.Wahrheitswerte[0]), 0x14); // members 2 and 4
    for (int b = 1; b < 32; ++b)
        QCOMPARE(int(gespeichert.Wahrheitswerte[b]), 0);
    // Runs over all slots, including those behind the count, since a write to the wrong slot there
    // would not show in the number of tasks.
    for (int t = 1; t <= Max_Aufgaben; ++t)
        if (t != ziel)
            QVERIFY2(Bytes(satz->Nr(t)) == Bytes(vorher->Nr(t)), qPrintable(QStringLiteral("Aufgabe %1").arg(t)));
    QVERIFY(zustand.Ansichtsmodus);
    QVERIFY(!zustand.Neue_Aufgabe);
}

void Test_Editorregeln::Loeschen_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("gezeigt");

    // The number shown stays the same, because the following task moves into the gap: after
    // deleting 3 of 10, number 3 is the former 4.
    QTest::newRow("3 von 10") << 10 << 3 << 3;
    QTest::newRow("1 von 5") << 5 << 1 << 1;
    // When the last task goes, nothing follows it and the view steps back to the new last one. For
    // the only task that gives 0, no task.
    QTest::newRow("10 von 10") << 10 << 10 << 9;
    QTest::newRow("die einzige") << 1 << 1 << 0;
}

void Test_Editorregeln::Loeschen()
{
    QFETCH(int, n);
    QFETCH(int, t);
    QFETCH(int, gezeigt);
    auto satz = Erzeugter_Satz(n);
    const auto vorher = std::make_unique<Aufgabensatz>(*satz);

    QCOMPARE(Aufgabe_loeschen(*satz, t), gezeigt);
    // The head keeps the count as decimal text, so it is compared as a string: 10 tasks become
    // "9".
    QCOMPARE(Text(satz->Kopf.Satz_Anzahl), QString::number(n - 1));
    for (int j = 1; j < t; ++j)
        QVERIFY(Bytes(satz->Nr(j)) == Bytes(vorher->Nr(j)));
    // Slots t to n - 1 now hold their former successors. For 3 of 10, slot 3 holds the old 4 and
    // slot 9 the old 10. When the last task is deleted the loop has no turns.
    for (int j = t; j < n; ++j)
        QVERIFY2(Bytes(satz->Nr(j)) == Bytes(vorher->Nr(j + 1)), qPrintable(QStringLiteral("Aufgabe %1").arg(j)));
    // The former last task stays in its slot, now behind the count.
    QVERIFY(Bytes(satz->Nr(n)) == Bytes(vorher->Nr(n)));
}

void Test_Editorregeln::Anzeige_nur_von_Aufgaben_des_Satzes_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("t");
    QTest::addColumn<bool>("gefuellt");

    QTest::newRow("Aufgabe 3 von 5") << 5 << 3 << true;
    QTest::newRow("Aufgabe 5 von 5") << 5 << 5 << true;
    // 6 is the first slot behind a count of 5. The count decides what belongs to the set, not what
    // happens to lie in the slot.
    QTest::newRow("alte Aufgabe hinter der Anzahl") << 5 << 6 << false;
    QTest::newRow("leerer Satz") << 0 << 1 << false;
    QTest::newRow("keine Nummer") << 5 << 0 << false;
}

void Test_Editorregeln::Anzeige_nur_von_Aufgaben_des_Satzes()
{
    QFETCH(int, n);
    QFETCH(int, t);
    QFETCH(bool, gefuellt);
    const auto satz = Erzeugter_Satz(n);
    // A number outside 1 to n gives empty texts instead of reading a slot. That matters most for
    // 0, as the tasks are numbered from 1.
    QCOMPARE(Anzeige(*satz, t), gefuellt ? Erzeugte_Aufgabe(t) : Aufgabentexte{});
}

// A new set under its topic: no task, and nothing of the former set in any slot.
void Test_Editorregeln::Leerer_Satz()
{
    auto satz = Erzeugter_Satz(12);
    // A marker in the rest of the head, to show below that emptying the set leaves these bytes as
    // they were.
    std::memset(satz->Kopf.Rest, 0xAB, sizeof satz->Kopf.Rest);
    Str<100> thema{};
    Setzen(thema, QStringLiteral("Vulkane und Erdbeben"));

    Aufgabensatz_leeren(*satz, thema);
    QCOMPARE(Text(satz->Kopf.Satz_Thema), QStringLiteral("Vulkane und Erdbeben"));
    QCOMPARE(Text(satz->Kopf.Satz_Anzahl), QStringLiteral("0"));
    QCOMPARE(Anzahl(*satz), 0);
    // The head takes the first 537 bytes and each of the 40 slots another 537. Skipping the head
    // leaves the slots, which must be zero throughout, not merely hidden by a count of 0.
    QCOMPARE(Bytes(*satz).mid(537), QByteArray(40 * 537, '\0'));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(satz->Kopf.Rest), 335), QByteArray(335, '\xAB'));

    Testordner ordner;
    Aufgabensatz_schreiben(*satz, ordner.Pfad("neu.AUS"));
    // The file has a fixed size however many tasks there are: head and 40 slots make 41 * 537 =
    // 22017 bytes, even for an empty set.
    QCOMPARE(ordner.Lesen("neu.AUS").size(), 22017);
}

void Test_Editorregeln::Wache_data()
{
    QTest::addColumn<Stand>("stand");
    QTest::addColumn<bool>("gesichert");
    QTest::addColumn<::Wache>("wache");

    // An open edit comes before the question about saving. These rows are unsaved as well, yet the
    // answer is to update first.
    QTest::newRow("neue Aufgabe") << Stand::Neu << false << Wache::Erst_aktualisieren;
    QTest::newRow("Änderung") << Stand::Aendern << false << Wache::Erst_aktualisieren;
    // Only while viewing does gesichert decide, between asking and going ahead.
    QTest::newRow("ungesichert") << Stand::Ansicht << false << Wache::Sichern_fragen;
    QTest::newRow("gesichert") << Stand::Ansicht << true << Wache::Frei;
}

void Test_Editorregeln::Wache()
{
    QFETCH(Stand, stand);
    QFETCH(bool, gesichert);
    QFETCH(::Wache, wache);
    QCOMPARE(Wache_pruefen(Im_Stand(stand), gesichert), wache);
}

void Test_Editorregeln::Ersetzen_fragen_data()
{
    QTest::addColumn<QString>("gewaehlt");
    QTest::addColumn<QString>("zuletzt_gespeichert");
    QTest::addColumn<bool>("fragen");

    QTest::newRow("neue Datei") << "c.AUS" << "" << false;
    // That a file exists is enough for the question as long as nothing was saved through this
    // dialog.
    QTest::newRow("vorhandene vor dem ersten Speichern") << "a.AUS" << "" << true;
    QTest::newRow("die zuletzt gespeicherte") << "a.AUS" << "a.AUS" << false;
    QTest::newRow("eine andere vorhandene") << "b.AUS" << "a.AUS" << true;
    // The comparison is about the file, not the spelling of its path: going into unter and back
    // out again leads to the same a.AUS, so there is no question.
    QTest::newRow("die gespeicherte, anders geschrieben") << "unter/../a.AUS" << "a.AUS" << false;
    QTest::newRow("neue Datei nach dem Speichern") << "c.AUS" << "a.AUS" << false;
}

void Test_Editorregeln::Ersetzen_fragen()
{
    QFETCH(QString, gewaehlt);
    QFETCH(QString, zuletzt_gespeichert);
    QFETCH(bool, fragen);
    Testordner ordner;
    ordner.Schreiben("a.AUS", "a");
    ordner.Schreiben("b.AUS", "b");
    // The folder has to exist, because a system that follows unter/../a.AUS step by step would
    // otherwise not reach a.AUS.
    QVERIFY(QDir(ordner.Pfad(".")).mkdir(QStringLiteral("unter")));

    Umgebung::Dateidialog dialog{QStringLiteral("AUS (*.AUS *.aus)"), QStringLiteral("AUS"), {}, {}};
    // Without an earlier save the field stays empty, as it is before the first one.
    if (!zuletzt_gespeichert.isEmpty())
        dialog.Zuletzt_gespeichert = ordner.Pfad(zuletzt_gespeichert);
    QCOMPARE(::Ersetzen_fragen(dialog, ordner.Pfad(gewaehlt)), fragen);
}

void Test_Editorregeln::Speicherziel_nach_dem_Dialog_data()
{
    // The names the user picks one after the other ("" cancels), his answers
    // to the replace questions, the file saved last through this dialog; then
    // the file taken ("" for none), where the dialog opened each time, the
    // files asked about, the messages on a missing folder.
    QTest::addColumn<QStringList>("gewaehlt");
    QTest::addColumn<QList<bool>>("antworten");
    QTest::addColumn<QString>("zuletzt_gespeichert");
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QStringList>("geoeffnet_bei");
    QTest::addColumn<QStringList>("gefragt");
    QTest::addColumn<QStringList>("ordner_fehlt");

    QTest::newRow("neue Datei") << QStringList{"c.AUS"} << QList<bool>{} << "" << "c.AUS" << QStringList{"start.AUS"}
                                << QStringList{} << QStringList{};
    QTest::newRow("abgebrochen") << QStringList{""} << QList<bool>{} << "" << "" << QStringList{"start.AUS"}
                                 << QStringList{} << QStringList{};
    QTest::newRow("vorhandene, Ja") << QStringList{"a.AUS"} << QList<bool>{true} << "" << "a.AUS"
                                    << QStringList{"start.AUS"} << QStringList{"a.AUS"} << QStringList{};
    // After a No the dialog opens again at the file just refused, here a.AUS, and no longer at the
    // start.
    QTest::newRow("vorhandene, Nein, dann eine neue")
        << QStringList{"a.AUS", "c.AUS"} << QList<bool>{false} << "" << "c.AUS" << QStringList{"start.AUS", "a.AUS"}
        << QStringList{"a.AUS"} << QStringList{};
    // Each No moves the starting point on, first to a.AUS and then to b.AUS. An earlier No is not
    // remembered: a.AUS picked a second time is asked about again.
    QTest::newRow("zweimal Nein, dann Ja")
        << QStringList{"a.AUS", "b.AUS", "a.AUS"} << QList<bool>{false, false, true} << "" << "a.AUS"
        << QStringList{"start.AUS", "a.AUS", "b.AUS"} << QStringList{"a.AUS", "b.AUS", "a.AUS"} << QStringList{};
    QTest::newRow("Nein, dann abgebrochen") << QStringList{"a.AUS", ""} << QList<bool>{false} << "" << ""
                                            << QStringList{"start.AUS", "a.AUS"} << QStringList{"a.AUS"}
                                            << QStringList{};
    QTest::newRow("die zuletzt gespeicherte ohne Frage")
        << QStringList{"a.AUS"} << QList<bool>{} << "a.AUS" << "a.AUS" << QStringList{"start.AUS"} << QStringList{}
        << QStringList{};
    // A path in a missing folder gives a message and no replace question. The dialog then opens
    // where it did before, at start.AUS, since the missing folder is no place to open it.
    QTest::newRow("Ordner fehlt, dann eine neue")
        << QStringList{"fehlt/x.AUS", "c.AUS"} << QList<bool>{} << "" << "c.AUS"
        << QStringList{"start.AUS", "start.AUS"} << QStringList{} << QStringList{"fehlt/x.AUS"};
    QTest::newRow("Ordner fehlt, dann vorhandene, Ja")
        << QStringList{"fehlt/a.AUS", "a.AUS"} << QList<bool>{true} << "" << "a.AUS"
        << QStringList{"start.AUS", "start.AUS"} << QStringList{"a.AUS"} << QStringList{"fehlt/a.AUS"};
}

// The rules after a save dialog has returned, with a scripted chooser in the
// place of the dialog.
void Test_Editorregeln::Speicherziel_nach_dem_Dialog()
{
    QFETCH(QStringList, gewaehlt);
    QFETCH(QList<bool>, antworten);
    QFETCH(QString, zuletzt_gespeichert);
    QFETCH(QString, ziel);
    QFETCH(QStringList, geoeffnet_bei);
    QFETCH(QStringList, gefragt);
    QFETCH(QStringList, ordner_fehlt);
    Testordner ordner;
    ordner.Schreiben("a.AUS", "a");
    ordner.Schreiben("b.AUS", "b");
    // An empty name stays empty and is not joined to the folder, because an empty path is how the
    // chooser reports a cancel.
    const auto pfad = [&](const QString& name) { return name.isEmpty() ? QString() : ordner.Pfad(name); };
    const auto pfade = [&](const QStringList& namen) {
        QStringList liste;
        for (const QString& name : namen)
            liste << pfad(name);
        return liste;
    };

    Umgebung::Dateidialog dialog{QStringLiteral("AUS (*.AUS *.aus)"), QStringLiteral("AUS"), ordner.Pfad("start.AUS"),
                                 pfad(zuletzt_gespeichert)};
    QStringList geoeffnet, fragen, meldungen;
    // The three lambdas stand for the file dialog, the replace question and the message on a
    // missing folder. Each records its call, so that order and number of the calls can be compared
    // afterwards.
    const QString genommen = Speicherziel_waehlen(
        dialog, {[&](const QString& anfang) {
                     geoeffnet << anfang;
                     // The call was recorded just before, so the size minus 1 is the index of this
                     // answer. Once the script has run out the chooser cancels, which ends the
                     // selection; the extra opening then shows up in the comparison of geoeffnet.
                     return geoeffnet.size() <= gewaehlt.size() ? pfad(gewaehlt[geoeffnet.size() - 1]) : QString();
                 },
                 [&](const QString& datei) {
                     fragen << datei;
                     // The same for the answers: a question the row did not foresee gets a No and
                     // shows up in fragen.
                     return fragen.size() <= antworten.size() && antworten[fragen.size() - 1];
                 },
                 [&](const QString& datei) { meldungen << Ordner_fehlt_Meldung(datei); }});

    QCOMPARE(genommen, pfad(ziel));
    QCOMPARE(geoeffnet, pfade(geoeffnet_bei));
    QCOMPARE(fragen, pfade(gefragt));
    // The expected messages name the folder, not the file: for fehlt/x.AUS the path ends in fehlt.
    QStringList erwartet;
    for (const QString& name : ordner_fehlt)
        erwartet << QStringLiteral("Der Ordner\n%1\nexistiert nicht.").arg(QFileInfo(pfad(name)).path());
    QCOMPARE(meldungen, erwartet);
    // Only a file taken is where the dialog opens next time.
    QCOMPARE(dialog.Dateiname, ziel.isEmpty() ? ordner.Pfad("start.AUS") : pfad(ziel));
    // Neither a question nor a refusal wrote anything.
    QCOMPARE(ordner.Lesen("a.AUS"), QByteArray("a"));
    // c.AUS is missing even in the rows that take it, since choosing a target does not create the
    // file.
    QVERIFY(!QFileInfo::exists(ordner.Pfad("c.AUS")));
}

// The two messages use opposite parts of a path. The replace question gives the file name without
// its folder, the other the folder without the file name, where a line break inside the name turns
// into a question mark.
void Test_Editorregeln::Ersetzen_Frage_nennt_die_Datei()
{
    QCOMPARE(Ersetzen_Frage(QStringLiteral("/home/lehrer/Sätze/Vulkane.AUS")),
             QStringLiteral("Die Datei Vulkane.AUS existiert bereits.\nSoll sie überschrieben werden?"));
    // A file name from outside cannot break the message's lines.
    QCOMPARE(Ordner_fehlt_Meldung(QStringLiteral("/mnt/klasse\n7b/a.ERG")),
             QStringLiteral("Der Ordner\n/mnt/klasse?7b\nexistiert nicht."));
}
