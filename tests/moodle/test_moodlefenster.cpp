/*
 * Runs the editor's Moodle export and import from the menu entry to the finished file or set. The
 * dialogs are answered from a script, so each test queues its window steps, answers and file names
 * on the environment first and triggers the menu entry afterwards. It then compares the recorded
 * messages and dialogs, and the bytes or tasks that resulted. Many expected values come from the
 * same functions that build files, categories and message texts, so these tests check the path
 * through the windows rather than the formats themselves.
 */
#include "test_moodlefenster.h"

#include "data/dateizugriff.h"
#include "editor/moodle_export.h"
#include "editor/moodle_import.h"
#include "editorhilfen.h"
#include "fragetexte.h"
#include "moodlehilfen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using Antwort = Umgebung::Antwort;

namespace {

const QString Thema = QStringLiteral("Europäische Städte");

// The editor over a set of the given tasks under the topic, saved.
void Satz_setzen(Editorprogramm& p, const std::vector<Aufgabentexte>& aufgaben)
{
    p.programm.dokument.Ersetzen([&](Aufgabensatz& satz) {
        // The topic is passed on as a Str<100>, so the QString is first copied into one.
        Str<100> thema{};
        Setzen(thema, Thema);
        Aufgabensatz_einsetzen(satz, thema, aufgaben);
    });
}

// A choice dialog: its entries are noted, entry `wahl` is clicked and the
// dialog closed with `knopf`.
void Auswahl_vormerken(Skript_Umgebung& umgebung, int wahl, QStringList* eintraege = nullptr,
    const QString& knopf = QStringLiteral("BitBtn1"))
{
    // The step runs after this helper has returned, so it captures by value. The list pointer is
    // copied too, which means the caller's list must live until the menu entry has been handled.
    umgebung.Fensterschritte << [=](QDialog& dialog) {
        const QString name = dialog.objectName();
        // Entries are found by object name, the dialog's own name plus _0, _1 and so on. The first
        // missing number ends the loop, so the numbering must have no gaps, and a `wahl` beyond
        // the last entry clicks none and leaves the preset choice.
        for (int i = 0;; ++i) {
            auto* eintrag = dialog.findChild<QRadioButton*>(name + QStringLiteral("_%1").arg(i));
            if (!eintrag)
                break;
            if (eintraege)
                *eintraege << eintrag->text() + QStringLiteral(" | ")
                        + dialog.findChild<QLabel*>(name + QStringLiteral("_Erklaerung_%1").arg(i))->text();
            // The click goes near the left edge because a radio button reacts only on its
            // indicator and text; in a wide row the middle may lie outside both.
            if (i == wahl)
                QTest::mouseClick(eintrag, Qt::LeftButton, {}, QPoint(4, eintrag->height() / 2));
        }
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(knopf), Qt::LeftButton);
    };
}

// The topic dialog: its proposal noted, then OK or the named button.
void Thema_vormerken(
    Skript_Umgebung& umgebung, QString& vorgeschlagen, const QString& knopf = QStringLiteral("BitBtn1"))
{
    // The proposal is captured by reference and must outlive the menu call, while the button name
    // is copied because it may be a temporary default argument.
    umgebung.Fensterschritte << [&vorgeschlagen, knopf](QDialog& dialog) {
        vorgeschlagen = dialog.findChild<QLineEdit*>(QStringLiteral("Edit_Thema"))->text();
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(knopf), Qt::LeftButton);
    };
}

QByteArray Gelesen(const QString& pfad)
{
    QFile datei(pfad);
    // A file that cannot be opened reads as empty, so a missing export shows up as a failed
    // comparison.
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Moodle_Form)

// Each form as the teacher chooses it: the file holds the set's tasks as
// the form writes them; multiple choice names the all-false tasks first.
void Test_Moodlefenster::Export_in_jeder_Form_data()
{
    // `wahl` is both the number of the entry clicked and the value cast to Moodle_Form for the
    // expected file, so the dialog's order and the enum's order must agree.
    QTest::addColumn<int>("wahl");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("nachfrage");
    QTest::newRow("mtf") << 0 << u"Moodle-XML (*.xml *.XML)"_qs << false;
    QTest::newRow("kprime") << 1 << u"Moodle-XML (*.xml *.XML)"_qs << false;
    QTest::newRow("multichoice") << 2 << u"Moodle-XML (*.xml *.XML)"_qs << true;
    QTest::newRow("gift") << 3 << u"GIFT (*.txt *.TXT)"_qs << true;
}

void Test_Moodlefenster::Export_in_jeder_Form()
{
    QFETCH(int, wahl);
    QFETCH(QString, filter);
    QFETCH(bool, nachfrage);
    Editor_offen p(0);
    const std::vector<Aufgabentexte> aufgaben = Alle_Muster(40);
    Satz_setzen(p, aufgaben);
    QStringList formen;
    Auswahl_vormerken(p.umgebung, wahl, &formen);
    // The two forms that cannot hold an all-false task ask before leaving any out; the other two
    // ask nothing, so no answer is queued for them.
    if (nachfrage)
        p.umgebung.Antworten << Antwort::Ja;
    // The name ends in .xml in the GIFT row as well: the content follows the chosen form, and the
    // file is read back under exactly this name.
    const QString datei = p.ordner.Pfad(u"satz.xml"_qs);
    p.umgebung.Dateinamen << datei;
    p.Menue(u"AufgabenfuerMoodleexportieren1"_qs);

    QCOMPARE(p.umgebung.Modale_Fenster, QStringList{u"Form_Moodle_Form"_qs});
    QCOMPARE(formen.size(), 4);
    QVERIFY(formen[0].startsWith(u"Multiple True/False (Moodle-XML) | Vier Zeilen mit Wahr/Falsch"_qs));
    // All-false tasks are those where t - 1 is divisible by 16. Among 40 tasks these are 1, 17 and
    // 33; the next would be 49.
    QCOMPARE(
        p.umgebung.Meldungstexte(), nachfrage ? QStringList{Nicht_darstellbar_Text({1, 17, 33}, 40)} : QStringList());
    QCOMPARE(p.umgebung.Speichern_Dialoge.value(0).Filter, filter);
    // The full task list is passed even where tasks are left out, so dropping them is left to
    // Moodle_Datei.
    QCOMPARE(Gelesen(datei), Moodle_Datei(Thema, aufgaben, Moodle_Form(wahl)));
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

// No file is asked for or written when the teacher cancels the choice or
// declines to leave tasks out, or when no task is left.
void Test_Moodlefenster::Export_ohne_Datei_data()
{
    QTest::addColumn<QString>("muster");
    QTest::addColumn<int>("wahl");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("meldung");
    const QString ohne_wahr = u"Keine Aufgabe hat ein wahres Aussagenende: Moodles Mehrfachauswahl\n"
                              "kann keine davon aufnehmen. Wähle „Multiple True/False“ oder „Kprime“."_qs;
    // A null text stands for no message at all, which the test tells apart with isNull.
    QTest::newRow("Form abgebrochen") << u"wfff"_qs << 0 << u"BitBtn2"_qs << QString();
    // Only the first task lacks a true ending, so the question names task 1 of 2, and the queued
    // No ends the export.
    QTest::newRow("Rest nicht schreiben") << u"ffff wfff"_qs << 2 << u"BitBtn1"_qs << Nicht_darstellbar_Text({1}, 2);
    QTest::newRow("nur falsche") << u"ffff ffff"_qs << 3 << u"BitBtn1"_qs << ohne_wahr;
}

void Test_Moodlefenster::Export_ohne_Datei()
{
    QFETCH(QString, muster);
    QFETCH(int, wahl);
    QFETCH(QString, knopf);
    QFETCH(QString, meldung);
    Editor_offen p(0);
    std::vector<Aufgabentexte> aufgaben;
    // Each word of the pattern becomes one task: "ffff wfff" gives an all-false task and one whose
    // first ending is true.
    for (const QString& m : muster.split(u' '))
        aufgaben.push_back(Aufgabe(u"A"_qs, {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs}, m.toLatin1().constData()));
    Satz_setzen(p, aufgaben);
    Auswahl_vormerken(p.umgebung, wahl, nullptr, knopf);
    // Queued in every row, though the cancelled choice leads to no message and leaves it unused.
    p.umgebung.Antworten << Antwort::Nein;
    p.Menue(u"AufgabenfuerMoodleexportieren1"_qs);
    QCOMPARE(p.umgebung.Meldungstexte(), meldung.isNull() ? QStringList() : QStringList{meldung});
    // An empty list shows that the export stopped before asking for a file name.
    QVERIFY(p.umgebung.Speichern_Dialoge.isEmpty());
}

// The guard, the category chosen of two, the questions not taken listed,
// the topic proposed from the category: the set is the category's tasks
// and counts as unsaved.
// The choice of form is made with the keyboard alone: the chosen form has
// the focus when the dialog opens, an arrow key moves to the next one and
// Return takes it.
void Test_Moodlefenster::Form_mit_den_Pfeiltasten()
{
    Editor_offen p(0);
    const std::vector<Aufgabentexte> aufgaben = Alle_Muster(4);
    Satz_setzen(p, aufgaben);
    QString im_Fokus;
    p.umgebung.Fensterschritte << [&im_Fokus](QDialog& dialog) {
        // Without a focused widget the name stays empty, and the comparison after the export
        // reports it.
        im_Fokus = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
        // The focus is looked up again for the second key, since the arrow key has moved it to the
        // next entry.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    const QString datei = p.ordner.Pfad(u"satz.xml"_qs);
    // No answer is queued, although task 1 is all false: form 1, reached by one step down from
    // form 0, can hold such a task.
    p.umgebung.Dateinamen << datei;
    p.Menue(u"AufgabenfuerMoodleexportieren1"_qs);

    QCOMPARE(im_Fokus, u"Form_Moodle_Form_0"_qs);
    QCOMPARE(Gelesen(datei), Moodle_Datei(Thema, aufgaben, Moodle_Form(1)));
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Moodlefenster::Import_einer_Kategorie()
{
    Editor_offen p(3);
    // Beginning to edit a task and cancelling is enough for the import to ask about saving first.
    p.Knopf(u"Speed_Aufgabe_bearbeiten"_qs);
    p.Knopf(u"Speed_Bearbeitung_abbrechen"_qs);
    const QString datei = Moodledatei(u"fragensammlung.xml"_qs);
    // The order matters: No answers the save question, Yes accepts the list of questions not
    // taken.
    p.umgebung.Antworten << Antwort::Nein << Antwort::Ja;
    p.umgebung.Dateinamen << datei;
    QStringList kategorien;
    // The category step must be queued before the topic step, because the dialogs open in that
    // order.
    Auswahl_vormerken(p.umgebung, 0, &kategorien);
    QString vorgeschlagen;
    Thema_vormerken(p.umgebung, vorgeschlagen);
    p.Menue(u"AufgabenausMoodleimportieren1"_qs);

    QCOMPARE(kategorien,
        (QStringList{u"Erdkunde / Europäische Städte | 3 passende Fragen, 5 andere"_qs,
            u"Erdkunde / Flüsse/Seen | 1 passende Frage, 1 andere"_qs}));
    // The file is read a second time for the expected tasks; index 0 matches the entry clicked in
    // the category dialog.
    const Moodle_Kategorie erste = Kategorien(Moodle_Datei_oeffnen(datei))[0];
    QCOMPARE(p.umgebung.Meldungstexte(), (QStringList{Sichern_Frage, Nicht_genommen_Text(datei, erste)}));
    QCOMPARE(p.umgebung.Oeffnen_Dialoge.value(0).Filter,
        u"Moodle-Fragen (*.xml *.XML *.txt *.TXT *.gift *.GIFT);;Alle Dateien (*)"_qs);
    QCOMPARE(p.umgebung.Modale_Fenster, (QStringList{u"Form_Moodle_Kategorie"_qs, u"Form_Thema"_qs}));
    QCOMPARE(vorgeschlagen, u"Europäische Städte"_qs);
    const Aufgabensatz& satz = p.programm.dokument.Satz();
    QCOMPARE(Text(satz.Kopf.Satz_Thema), u"Europäische Städte"_qs);
    QCOMPARE(Aufgaben_des_Satzes(satz), erste.Aufgaben);
    QVERIFY(!p.programm.dokument.Gesichert());
    // After the import the editor shows the first task of the new set, in its number and in its
    // fields.
    QCOMPARE(p.Nummer(), u"001"_qs);
    QCOMPARE(p.Felder(), erste.Aufgaben[0]);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

// Each way out before the end leaves the set byte for byte as it was.
void Test_Moodlefenster::Import_ohne_Aenderung_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("schritt"); // 0 the category dialog cancelled, 1 the list declined, 2 the topic cancelled
    QTest::addColumn<QString>("meldung");
    // A step of -1 marks a file that is refused before any dialog opens, so no window step is
    // queued.
    QTest::newRow("kaputte Datei") << u"kaputt.xml"_qs << -1 << u"Die Datei ist kein gültiges XML"_qs;
    QTest::newRow("DTD") << u"dtd.xml"_qs << -1 << u"Die Datei enthält eine Dokumenttyp-Deklaration"_qs;
    QTest::newRow("Kategorie abgebrochen") << u"fragensammlung.xml"_qs << 0 << QString();
    QTest::newRow("Liste abgelehnt") << u"fragensammlung.gift.txt"_qs << 1 << u"Die Kategorie „Mathematik“"_qs;
    QTest::newRow("Thema abgebrochen") << u"fragensammlung.gift.txt"_qs << 2 << u"Die Kategorie „Mathematik“"_qs;
}

void Test_Moodlefenster::Import_ohne_Aenderung()
{
    QFETCH(QString, datei);
    QFETCH(int, schritt);
    QFETCH(QString, meldung);
    Editor_offen p(5);
    const QByteArray vorher = Bytes(p.programm.dokument.Satz());
    p.umgebung.Dateinamen << Moodledatei(datei);
    if (schritt >= 0)
        Auswahl_vormerken(p.umgebung, 0, nullptr, schritt == 0 ? u"BitBtn2"_qs : u"BitBtn1"_qs);
    // Only step 1 declines the list; step 2 has to accept it to reach the topic dialog.
    p.umgebung.Antworten << (schritt == 1 ? Antwort::Nein : Antwort::Ja);
    QString vorgeschlagen;
    if (schritt == 2)
        Thema_vormerken(p.umgebung, vorgeschlagen, u"BitBtn2"_qs);
    p.Menue(u"AufgabenausMoodleimportieren1"_qs);

    const QStringList texte = p.umgebung.Meldungstexte();
    // The cancelled category choice shows no message; every other row shows exactly one.
    QCOMPARE(texte.size(), meldung.isNull() ? 0 : 1);
    if (!meldung.isNull())
        QVERIFY2(texte[0].contains(meldung), qPrintable(texte[0]));
    QCOMPARE(Bytes(p.programm.dokument.Satz()), vorher);
    QVERIFY(p.programm.dokument.Gesichert());
    // The proposal is filled in only when the topic dialog opens, so this also shows that step 2
    // got there and that the other rows stopped earlier.
    QCOMPARE(vorgeschlagen, schritt == 2 ? u"Mathematik"_qs : QString());
}

// A category of 45 fitting questions: declined, nothing changes; taken, the
// first 40 make the set.
void Test_Moodlefenster::Mehr_als_40_Fragen()
{
    Editor_offen p(5);
    const QByteArray vorher = Bytes(p.programm.dokument.Satz());
    const std::vector<Aufgabentexte> aufgaben = Alle_Muster(45);
    const QString datei = p.ordner.Pfad(u"gross.xml"_qs);
    // Kprime can hold every pattern, so all 45 tasks fit. A form that leaves out all-false tasks
    // would drop 1, 17 and 33 and write 42.
    Datei_schreiben(datei, Moodle_Datei(u"Groß"_qs, aufgaben, Moodle_Form::Kprime));
    const QString frage = Zu_viele_Text(Kategorien(Moodle_Datei_oeffnen(datei))[0]);

    // The file has a single category, so no category step is queued, and declining ends the import
    // before the topic dialog.
    p.umgebung.Dateinamen << datei;
    p.umgebung.Antworten << Antwort::Nein;
    p.Menue(u"AufgabenausMoodleimportieren1"_qs);
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{frage});
    QCOMPARE(Bytes(p.programm.dokument.Satz()), vorher);

    // The second run needs its own file name and answer, and now a topic step as well.
    p.umgebung.Dateinamen << datei;
    p.umgebung.Antworten << Antwort::Ja;
    QString vorgeschlagen;
    Thema_vormerken(p.umgebung, vorgeschlagen);
    p.Menue(u"AufgabenausMoodleimportieren1"_qs);
    QCOMPARE(vorgeschlagen, u"Groß"_qs);
    QCOMPARE(Aufgaben_des_Satzes(p.programm.dokument.Satz()),
        std::vector<Aufgabentexte>(aufgaben.begin(), aufgaben.begin() + 40));
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

// A GIFT bank's category taken and played: every ending ticked as the
// file has it true scores +1 each.
void Test_Moodlefenster::Import_bis_zum_Spiel()
{
    Editor_offen p(5);
    p.umgebung.Dateinamen << Moodledatei(u"fragensammlung.gift.txt"_qs);
    Auswahl_vormerken(p.umgebung, 0);
    p.umgebung.Antworten << Antwort::Ja;
    QString vorgeschlagen;
    Thema_vormerken(p.umgebung, vorgeschlagen);
    p.Menue(u"AufgabenausMoodleimportieren1"_qs);
    // Read before the editor closes, these tasks serve as the answer key for the game.
    const std::vector<Aufgabentexte> aufgaben = Aufgaben_des_Satzes(p.programm.dokument.Satz());
    QCOMPARE(aufgaben.size(), size_t(4));
    // Declining to save still leaves the imported set in memory, and that set is played next.
    p.umgebung.Antworten << Antwort::Nein; // the save question as the editor closes
    p.Knopf(u"BitBtn_zurueck"_qs);
    QVERIFY(!p.Editor()->isVisible());

    p.Namen_vormerken(u"Anna"_qs);
    p.umgebung.Antworten << Antwort::Nein;
    Alles_richtig_spielen(p, aufgaben);
    // A failed check inside the helper returns only from the helper, so the test has to stop here
    // by itself.
    if (QTest::currentTestFailed())
        return;
    // Four tasks with four correctly judged endings each give 4 * 4 = 16 points.
    QCOMPARE(p.programm.spiel.Stand().Punkte, 16);
}
