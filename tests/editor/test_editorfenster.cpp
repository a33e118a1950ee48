/*
 * Drives the open editor through its widgets and checks what the window shows, what the document
 * holds and which messages came up. Each test builds its own program object. Answers, file names
 * and steps for modal dialogs are queued in p.umgebung before the click or menu choice that uses
 * them up, because the dialog runs inside that call. What happened is then read from the logs of
 * p.umgebung; these grow over the whole test, so a later comparison also lists the earlier
 * messages. A function ending in _data supplies the rows that the test of the same name fetches.
 */
#include "test_editorfenster.h"

#include "editorhilfen.h"
#include "aufzeichnende_flaeche.h"
#include "game/tform1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

using Antwort = Umgebung::Antwort;

// The messages are compared character for character, including line breaks and the blank before
// the exclamation mark. Whoever changes a wording in the editor has to change it here as well.
const QString Datensatz_leer = QStringLiteral("Dieser Datensatz ist leer!");
const QString Nicht_ueberspringen = QStringLiteral("Überspringe bitte keine\nleeren Datensätze !");
const QString Feld_leer = QStringLiteral(
    "Mindestens eines der Textfelder ist noch leer.\nBehebe bitte diesen Mangel oder breche die\nBearbeitung ab !");
const QString Satz_voll =
    QStringLiteral("Es können keine weiteren Aufgaben aufgenommen werden.\nDu kannst über 'Datei/ neuen Daten-Satz "
                   "anlegen'\nin einem neuen Datensatz weitere Aufgaben erzeugen !");
const QString Loeschen_Frage = QStringLiteral("Willst Du die angezeigte Aufgabe\nwirklich löschen ?");

// Builds the caption expected for a topic and a task count: Titel("Testsatz", 3) gives "  Thema:
// 'Testsatz' (3 Aufgaben)." with two leading blanks. The plural is fixed, so a set with one task
// is expected to read "(1 Aufgaben)".
QString Titel(const QString& thema, int n)
{
    return QStringLiteral("  Thema: '%1' (%2 Aufgaben).").arg(thema).arg(n);
}

// Both captions, which always show the same text.
QString Titel_beider(const Editor_offen& p)
{
    // If the two captions differ, the result starts with "verschieden: ", which no expected
    // caption does. The caller's comparison then fails and prints the main window's caption, so
    // one QCOMPARE covers both windows.
    const QString haupt = p.Hauptfenster().windowTitle();
    return haupt == p.Editor()->windowTitle() ? haupt : QStringLiteral("verschieden: ") + haupt;
}

// A task that can be stored as it is: all five texts are filled, since the editor refuses an empty
// field. Its texts differ from those of the generated tasks, so a comparison shows which of the
// two a slot holds.
Aufgabentexte Getippte_Aufgabe()
{
    Aufgabentexte texte;
    texte.Aussagenanfang = QStringLiteral("Köln liegt");
    texte.Aussagenenden = {QStringLiteral("am Rhein."), QStringLiteral("an der Elbe."), QStringLiteral("in NRW."),
                           QStringLiteral("nahe Bonn.")};
    texte.Wahr = {true, false, true, true};
    return texte;
}

// Reads the colour from the widget's palette, not from painted pixels. The group matters because
// Qt keeps separate colours for enabled and disabled widgets.
QColor Farbe(QWidget* element, QPalette::ColorRole rolle, QPalette::ColorGroup gruppe = QPalette::Active)
{
    return element->palette().color(gruppe, rolle);
}

} // namespace

void Test_Editorfenster::Aufbau_data()
{
    // The rows follow from the designed positions. At 640 the factor is 0.75 plus the 20 pixels of
    // margin: the button's left edge is 672 * 0.75 + 20 = 524, its top 45 * 0.75 = 33.75, expected
    // as 34, and its height 30 * 0.75 = 22.5, expected as 22. The margin applies to left edges,
    // not to tops or sizes.
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("schrift");
    QTest::addColumn<QRect>("aktualisieren");
    QTest::addColumn<QRect>("ende_4");
    QTest::addColumn<int>("kasten_links");
    QTest::addColumn<int>("kasten_seite");

    // Designed: aktual&isieren 672, 45, 105 x 30; Aussagenende 4 56, 448, 600 x 24;
    // tick boxes at left 720, 17 x 17; s is 75 at 640 pixels and 200 at 1600.
    // At 640 the layout, 600 wide, keeps to the middle: 20 from the left.
    QTest::newRow("640") << 640 << 12 << QRect(524, 34, 79, 22) << QRect(62, 336, 450, 18) << 560 << 13;
    QTest::newRow("800") << 800 << 16 << QRect(672, 45, 105, 30) << QRect(56, 448, 600, 24) << 720 << 17;
    // Positions and sizes double against the 800 row, but the font does not: 26 pixels are
    // expected, not 32. The font size therefore has a column of its own and cannot be derived from
    // the geometry.
    QTest::newRow("1600") << 1600 << 26 << QRect(1344, 90, 210, 60) << QRect(112, 896, 1200, 48) << 1440 << 34;
}

void Test_Editorfenster::Aufbau()
{
    QFETCH(int, breite);
    QFETCH(int, schrift);
    QFETCH(QRect, aktualisieren);
    QFETCH(QRect, ende_4);
    QFETCH(int, kasten_links);
    QFETCH(int, kasten_seite);
    Editor_offen p(-1, breite);

    // Without a task count the program loads the sample set, which is where this topic and its
    // four tasks come from.
    QCOMPARE(p.Editor()->windowTitle(), Titel(QStringLiteral("Europäische Städte"), 4));
    QCOMPARE(p.Hauptfenster().windowTitle(), p.Editor()->windowTitle());
    QVERIFY(p.Editor()->windowState() & Qt::WindowMaximized);
    QCOMPARE(p.E("Speed_Daten_aktualisieren")->geometry(), aktualisieren);
    QCOMPARE(p.Feld(4)->geometry(), ende_4);
    // At every opening the tick boxes sit 2 pixels below the top of their fields.
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(p.E(QStringLiteral("CheckBox%1").arg(k))->geometry(),
                 QRect(kasten_links, p.Feld(k)->y() + 2, kasten_seite, kasten_seite));
    QCOMPARE(p.Editor()->font().pixelSize(), schrift);
    QVERIFY(p.Editor()->font().bold());
    for (int k = 0; k <= 4; ++k)
        QCOMPARE(p.Feld(k)->font().pixelSize(), schrift);

    // The bars stay docked to the top and the bottom of the client area.
    QWidget* client = p.E("Clientbereich");
    QCOMPARE(p.E("Panel_Leiste_oben")->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(p.E("Panel_Leiste_oben")->width(), client->width());
    // QRect::bottom() is top + height - 1, so a bar flush with the lower edge ends at height() -
    // 1, not at height().
    QCOMPARE(p.E("Panel_Leiste_unten")->geometry().bottom(), client->height() - 1);
    QCOMPARE(p.E("Panel_Leiste_unten")->width(), client->width());

    QCOMPARE(Farbe(client, QPalette::Window), QColor(200, 175, 175));
    QCOMPARE(Farbe(p.E("Panel_Leiste_oben"), QPalette::Window), QColor(0, 128, 128));
    QCOMPARE(Farbe(p.E("Panel_Leiste_unten"), QPalette::Window), QColor(128, 0, 0));
    // Both palette groups are checked so that a disabled field keeps its own colours and does not
    // fall back to the grey of the style.
    for (auto gruppe : {QPalette::Active, QPalette::Disabled}) {
        QCOMPARE(Farbe(p.Feld(0), QPalette::Text, gruppe), QColor(255, 255, 0));
        QCOMPARE(Farbe(p.Feld(0), QPalette::Base, gruppe), QColor(128, 0, 0));
        QCOMPARE(Farbe(p.Feld(1), QPalette::Text, gruppe), QColor(0, 0, 0));
    }

    // Separators are noted as "-", so the comparison covers the grouping of the entries as well as
    // their order and their marked letters.
    QStringList menue;
    for (QAction* eintrag : p.E<QMenu>("Datei1")->actions())
        menue << (eintrag->isSeparator() ? QStringLiteral("-") : eintrag->text());
    QCOMPARE(menue, (QStringList{"&neue Datensatz-Datei anlegen", "Datensatz-Datei ö&ffnen",
                                 "Datensatz-Datei &speichern", "-", "Aufgaben aus Tabelle &importieren …",
                                 "Aufgaben als Tabelle &exportieren …", "Aufgaben aus &Moodle importieren …",
                                 "Aufgaben für Moodle e&xportieren …", "-", "den angezeigten Datensatz &drucken",
                                 "Seiten&ansicht …", "-", "&beenden"}));
}

void Test_Editorfenster::Beschriftungen_passen_data()
{
    // The rectangle is worked out by hand for each width. At 640 the layout is 800 * 0.75 = 600
    // wide, which leaves (640 - 600) / 2 = 20 on the left, and 550 * 0.75 = 412.5 is expected as
    // 412. At 1024 the factor is 1.28, and 550 * 1.28 gives 704.
    QTest::addColumn<int>("breite");
    QTest::addColumn<QRect>("editor"); // the designed client area, 800 x 550, scaled, in the middle
    QTest::newRow("640") << 640 << QRect(20, 0, 600, 412);
    QTest::newRow("800") << 800 << QRect(0, 0, 800, 550);
    QTest::newRow("1024") << 1024 << QRect(0, 0, 1024, 704);
    QTest::newRow("1600") << 1600 << QRect(0, 0, 1600, 1100);
}

// In the editor and its dialogs every caption is whole: its text fits the
// label, the label lies inside its window and under no other control.
void Test_Editorfenster::Beschriftungen_passen()
{
    QFETCH(int, breite);
    QFETCH(QRect, editor);
    Editor_offen p(-1, breite);
    // Apart from the editor, which is already open, these windows are measured without being
    // shown; looking them up by name is enough to read their labels' sizes and fonts.
    for (const char* name : {"Form_Speich", "Form_Thema", "Form_Passwort", "Form_Passwort_aendern", "Form_suchen"}) {
        QWidget* fenster = p.Element(QString::fromLatin1(name));
        for (QLabel* label : fenster->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->frameShape() != QFrame::NoFrame)
                continue; // panels
            // Window and label name together identify the failing label, since one test row runs
            // through the labels of five windows.
            const QString wo = QStringLiteral("%1/%2").arg(QString::fromLatin1(name), label->objectName());
            // The test screen keeps its own size; the editor is laid out for the one it was told.
            const QRect innen = fenster == p.Editor() ? editor : label->parentWidget()->rect();
            // The width is measured with the label's own font, so a change of font size or of
            // wording shows up here as text that no longer fits.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(wo));
            QVERIFY2(innen.contains(label->geometry()), qPrintable(wo));
            // Only direct children of the same parent are compared, because geometry() is relative
            // to the parent. Other labels are left out, as panels are labels too and may lie
            // behind a caption. Child windows are left out because their geometry refers to the
            // screen.
            for (QWidget* nachbar : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (nachbar != label && !qobject_cast<QLabel*>(nachbar) && !nachbar->isWindow())
                    QVERIFY2(!label->geometry().intersects(nachbar->geometry()),
                             qPrintable(wo + QStringLiteral(" unter ") + nachbar->objectName()));
        }
    }
}

// The editor's commands from the keyboard, as a screen reader user finds
// them: each button by the name the reader announces, with a hint the reader
// describes it by, pressed by the letter its caption marks, with Alt.
void Test_Editorfenster::Befehle_mit_der_Tastatur()
{
    Editor_offen p(5);
    // The buttons are looked up by accessible name instead of object name, so a button whose
    // announced name is lost makes its step below fail. Should two buttons carry the same name,
    // the later one replaces the earlier in the hash.
    QHash<QString, QAbstractButton*> nach_Namen;
    QStringList hinweise;
    for (auto* knopf : p.Editor()->findChildren<QAbstractButton*>()) {
        const QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(knopf);
        nach_Namen.insert(zugang->text(QAccessible::Name), knopf);
        hinweise << zugang->text(QAccessible::Description);
    }

    // Each step: the button's name, its key, then the task shown and whether
    // the editor is in the viewing state afterwards.
    const struct {
        // Names are UTF-16 literals because some contain umlauts; fromUtf16 turns them back into a
        // QString below. The task numbers are plain digits, for which Latin-1 is enough.
        const char16_t* name;
        Qt::Key taste;
        const char* nummer;
        bool ansicht;
    } schritte[] = {
        {u"letzte", Qt::Key_L, "005", true},
        {u"vorherige", Qt::Key_V, "004", true},
        {u"erste", Qt::Key_E, "001", true},
        {u"nächste", Qt::Key_N, "002", true},
        {u"bearbeiten", Qt::Key_B, "002", false},
        {u"abbrechen", Qt::Key_A, "002", true},
        {u"neue", Qt::Key_U, "006", false},
        {u"aktualisieren", Qt::Key_I, "006", false}, // empty fields: refused with a message
        {u"abbrechen", Qt::Key_A, "002", true},
        {u"löschen", Qt::Key_S, "002", true}, // the question answered No
        {u"Thema ändern", Qt::Key_T, "002", true},
        {u"zurück", Qt::Key_Z, "002", true}, // the question whether to save first answered No
    };
    // The queue is used up in step order: the first No answers the delete question, the second the
    // question on leaving. That last question comes because the cancelled edits and the cancelled
    // topic dialog already count as changes. The refusal for empty fields needs no queued answer.
    p.umgebung.Antworten << Antwort::Nein << Antwort::Nein;
    // Cancels the topic dialog that the "Thema ändern" step opens. It has to be queued before the
    // loop, since the key press does not return to the test while the dialog is open.
    p.umgebung.Fensterschritte << [](QDialog& dialog) { dialog.reject(); };
    for (const auto& schritt : schritte) {
        const QString name = QString::fromUtf16(schritt.name);
        // value() gives a null pointer for an unknown name, so the check that follows has to come
        // before the button is used.
        QAbstractButton* knopf = nach_Namen.value(name);
        QVERIFY2(knopf, qPrintable(name));
        QVERIFY2(!QAccessible::queryAccessibleInterface(knopf)->text(QAccessible::Description).isEmpty(),
                 qPrintable(name));
        // The spy must exist before the key is sent, or the click would be missed. The key goes to
        // the window, not to the button, so that the letter itself has to find its button.
        QSignalSpy gedrueckt(knopf, &QAbstractButton::clicked);
        QTest::keyClick(p.Editor(), schritt.taste, Qt::AltModifier);
        // A key presses the button as a short visible click does.
        QTRY_VERIFY2(gedrueckt.size() == 1, qPrintable(name));
        QCOMPARE(p.Nummer(), QString::fromLatin1(schritt.nummer));
        QVERIFY2(p.Knoepfe_im_Zustand(schritt.ansicht), qPrintable(name));
    }
    // One message each from the refused storing, the delete question and the question on leaving.
    // The other steps must stay silent, or the list would be longer.
    QCOMPARE(p.umgebung.Meldungstexte(), (QStringList{Feld_leer, Loeschen_Frage, Sichern_Frage}));
    QCOMPARE(p.umgebung.Modale_Fenster, QStringList{QStringLiteral("Form_Thema")});
    QVERIFY(!p.Editor()->isVisible());
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
    // No two buttons share a hint.
    hinweise.removeAll(QString());
    QCOMPARE(QSet<QString>(hinweise.begin(), hinweise.end()).size(), hinweise.size());
}

void Test_Editorfenster::Oeffnen_zeigt_die_erste_Aufgabe()
{
    Editor_offen p;
    // The selector offers all 40 possible numbers although the sample set has only four tasks;
    // choosing a number without a task is refused later, as the test Auswahl checks.
    QCOMPARE(p.Auswahl()->count(), 40);
    QCOMPARE(p.Auswahl()->itemText(0), QStringLiteral("001"));
    QCOMPARE(p.Auswahl()->itemText(39), QStringLiteral("040"));
    QCOMPARE(p.Nummer(), QStringLiteral("001"));
    // The expected task is written out in full here, because the sample set is fixed data and not
    // made by Erzeugte_Aufgabe.
    Aufgabentexte genua;
    genua.Aussagenanfang = QStringLiteral("Die Stadt Genua liegt ...");
    genua.Aussagenenden = {QStringLiteral("in Italien."), QStringLiteral("am Mittelmeer."),
                           QStringLiteral("an der Adria."), QStringLiteral("südlich von Mailand.")};
    genua.Wahr = {true, true, false, true};
    QCOMPARE(p.Felder(), genua);
    QVERIFY(!p.Felder_frei());
    QVERIFY(p.Knoepfe_im_Zustand(true));
    QVERIFY(p.E("But_suchen")->isEnabled());
    QVERIFY(p.Auswahl()->isEnabled());

    // Every opening starts again at the first task.
    p.Knopf("Speed_letzte_Aufgabe");
    QCOMPARE(p.Nummer(), QStringLiteral("004"));
    p.Knopf("BitBtn_zurueck");
    QVERIFY(!p.Editor()->isVisible());
    // Shows the window directly, without another pass through the password gate. The reset to the
    // first task therefore has to come from showing the editor, not from the gate.
    p.Editor()->show();
    QCOMPARE(p.Nummer(), QStringLiteral("001"));
}

// The print entry asks for the print settings, then prints the set in hand.
void Test_Editorfenster::Drucken()
{
    Editor_offen p(3);
    // Presses OK in the settings dialog as soon as it opens. The answer for the printer choice is
    // queued separately, since that choice comes after the settings.
    p.umgebung.Fensterschritte << [](QDialog& fenster) {
        QTest::mouseClick(fenster.findChild<QAbstractButton*>(QStringLiteral("BitBtn_Ok")), Qt::LeftButton);
    };
    p.umgebung.Druckerwahl << true;
    p.Menue("denangezeigtenDatensatzdrucken1");
    QCOMPARE(p.umgebung.Modale_Fenster, QStringList{QStringLiteral("Form_Dat_Dr_Einstellung")});
    QCOMPARE(p.umgebung.Drucke.size(), 1);
    // filter() finds substrings, so "Anfang 1" would also match "Anfang 10". With three tasks each
    // beginning is unambiguous, and a size of 1 proves that the task was printed exactly once on
    // the page.
    const QStringList gedruckt = p.umgebung.Drucke[0]->Texte_auf_Seite(1);
    for (int t = 1; t <= 3; ++t)
        QVERIFY2(gedruckt.filter(QStringLiteral("Anfang %1").arg(t)).size() == 1, qPrintable(gedruckt.join(u'|')));
    QVERIFY(p.Editor()->isVisible());
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Editorfenster::Auswahl_data()
{
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<int>("gewaehlt");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<int>("felder_von"); // the task whose texts the fields show, 0 for empty fields

    // The set has five tasks, so 6 is the first free number, while 7 and 8 lie behind it. A
    // refused choice does not return to the task shown before, which is 001 here. Viewing and
    // changing fall back to the last task, 005; entering a new one falls back to the first free
    // number, 006, with empty fields.
    QTest::newRow("ansehen, vorhanden") << "ansehen" << 3 << "" << "003" << 3;
    QTest::newRow("ansehen, leer") << "ansehen" << 7 << Datensatz_leer << "005" << 5;
    QTest::newRow("neu, Lücke") << "neu" << 8 << Nicht_ueberspringen << "006" << 0;
    QTest::newRow("neu, erste freie") << "neu" << 6 << "" << "006" << 0;
    QTest::newRow("neu, vorhandene") << "neu" << 2 << "" << "002" << 2;
    QTest::newRow("ändern, erste freie") << "ändern" << 6 << Datensatz_leer << "005" << 5;
}

void Test_Editorfenster::Auswahl()
{
    QFETCH(QString, vorher);
    QFETCH(int, gewaehlt);
    QFETCH(QString, meldung);
    QFETCH(QString, nummer);
    QFETCH(int, felder_von);
    Editor_offen p(5);
    // "ansehen" needs no step, because the editor opens in the viewing state.
    if (vorher == QStringLiteral("neu"))
        p.Knopf("Speed_neue_Aufgabe");
    else if (vorher == QStringLiteral("ändern"))
        p.Knopf("Speed_Aufgabe_bearbeiten");

    p.Waehlen(gewaehlt);
    QCOMPARE(p.umgebung.Meldungstexte(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
    QCOMPARE(p.Nummer(), nummer);
    QCOMPARE(p.Felder(), felder_von ? Erzeugte_Aufgabe(felder_von) : Aufgabentexte{});
    // A choice, accepted or refused, must not change the mode: the fields stay editable during an
    // edit and locked while viewing.
    QCOMPARE(p.Felder_frei(), vorher != QStringLiteral("ansehen"));
}

// The steps build on each other, so their order matters. At task 1 "previous" stays at 1, and at
// task 5 "next" stays at 5; neither end wraps round or brings up a message.
void Test_Editorfenster::Navigation_an_beiden_Enden()
{
    Editor_offen p(5);
    const struct {
        const char* knopf;
        int nummer;
    } schritte[] = {{"Speed_vorherige_Aufgabe", 1}, {"Speed_naechste_Aufgabe", 2}, {"Speed_letzte_Aufgabe", 5},
                    {"Speed_naechste_Aufgabe", 5},  {"Speed_vorherige_Aufgabe", 4}, {"Speed_erste_Aufgabe", 1}};
    for (const auto& schritt : schritte) {
        p.Knopf(QString::fromLatin1(schritt.knopf));
        // The number is padded to three digits with zeros, as the selector writes it: 2 becomes
        // "002".
        QCOMPARE(p.Nummer(), QStringLiteral("%1").arg(schritt.nummer, 3, 10, QLatin1Char('0')));
        QCOMPARE(p.Felder(), Erzeugte_Aufgabe(schritt.nummer));
    }
    QVERIFY(p.umgebung.Meldungen.isEmpty());
}

void Test_Editorfenster::Neue_Aufgabe_wird_angehaengt()
{
    Editor_offen p(10);
    // Starts from a task in the middle, so that 011 proves the new task goes behind the last one
    // and not behind the one on display.
    p.Waehlen(3);
    p.Knopf("Speed_neue_Aufgabe");
    QCOMPARE(p.Nummer(), QStringLiteral("011"));
    QCOMPARE(p.Felder(), Aufgabentexte{});
    QVERIFY(p.Felder_frei());
    QVERIFY(p.Knoepfe_im_Zustand(false));
    QCOMPARE(QApplication::focusWidget(), p.Feld(0));

    p.Eintippen(Getippte_Aufgabe());
    p.Knopf("Speed_Daten_aktualisieren");
    // After storing a new task the editor stays on it. Storing a changed task behaves differently
    // and moves on to the last one, as the next test shows.
    QCOMPARE(p.Nummer(), QStringLiteral("011"));
    QCOMPARE(p.Felder(), Getippte_Aufgabe());
    QVERIFY(!p.Felder_frei());
    QVERIFY(p.Knoepfe_im_Zustand(true));
    QCOMPARE(Titel_beider(p), Titel(QStringLiteral("Testsatz"), 11));
    QCOMPARE(Anzeige(p.programm.dokument.Satz(), 11), Getippte_Aufgabe());
    // Task 3 was on display when the new one was begun, so it is the one that would suffer if the
    // texts went into the wrong slot.
    QCOMPARE(Anzeige(p.programm.dokument.Satz(), 3), Erzeugte_Aufgabe(3));

    // A task picked while a new one is entered lends its texts to a copy.
    p.Knopf("Speed_neue_Aufgabe");
    // This switches the selector to 002 and fills the fields from task 2, but the editor is still
    // entering a new task. Storing must therefore append number 012 and leave task 2 as it was.
    p.Waehlen(2);
    p.Feld(0)->clear();
    Tippen(p.Feld(0), QStringLiteral("Kopie"));
    p.Knopf("Speed_Daten_aktualisieren");
    Aufgabentexte kopie = Erzeugte_Aufgabe(2);
    kopie.Aussagenanfang = QStringLiteral("Kopie");
    QCOMPARE(p.Nummer(), QStringLiteral("012"));
    QCOMPARE(Anzeige(p.programm.dokument.Satz(), 12), kopie);
    QCOMPARE(Anzeige(p.programm.dokument.Satz(), 2), Erzeugte_Aufgabe(2));
    QVERIFY(p.umgebung.Meldungen.isEmpty());
}

// The count in the caption stays at 10, and the text typed goes into slot 3 although the editor
// then shows task 10. The slot is therefore checked in the document, not in the fields.
void Test_Editorfenster::Aenderung_zeigt_danach_die_letzte_Aufgabe()
{
    Editor_offen p(10);
    p.Waehlen(3);
    p.Knopf("Speed_Aufgabe_bearbeiten");
    QCOMPARE(p.Felder(), Erzeugte_Aufgabe(3));
    QVERIFY(p.Felder_frei());
    QVERIFY(p.Knoepfe_im_Zustand(false));

    p.Eintippen(Getippte_Aufgabe());
    p.Knopf("Speed_Daten_aktualisieren");
    QCOMPARE(p.Nummer(), QStringLiteral("010"));
    QCOMPARE(p.Felder(), Erzeugte_Aufgabe(10));
    QCOMPARE(Anzeige(p.programm.dokument.Satz(), 3), Getippte_Aufgabe());
    QCOMPARE(Titel_beider(p), Titel(QStringLiteral("Testsatz"), 10));
    QVERIFY(!p.programm.dokument.Gesichert());
}

void Test_Editorfenster::Loeschen_data()
{
    // felder_von names a generated task by its number before the deletion. Later tasks move up:
    // after deleting 3 of 10, number 003 shows what was task 4. Deleting the last of 10 leaves
    // nothing to move up, so the new last task, 009, is shown. Deleting the only one leaves no
    // number and empty fields.
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("t");
    QTest::addColumn<Umgebung::Antwort>("antwort");
    QTest::addColumn<QString>("nummer");
    QTest::addColumn<int>("felder_von");
    QTest::addColumn<int>("anzahl");

    QTest::newRow("3 von 10") << 10 << 3 << Antwort::Ja << "003" << 4 << 9;
    QTest::newRow("10 von 10") << 10 << 10 << Antwort::Ja << "009" << 9 << 9;
    QTest::newRow("die einzige") << 1 << 1 << Antwort::Ja << "" << 0 << 0;
    QTest::newRow("Nein") << 10 << 3 << Antwort::Nein << "003" << 3 << 10;
}

void Test_Editorfenster::Loeschen()
{
    QFETCH(int, n);
    QFETCH(int, t);
    QFETCH(Umgebung::Antwort, antwort);
    QFETCH(QString, nummer);
    QFETCH(int, felder_von);
    QFETCH(int, anzahl);
    Editor_offen p(n);
    p.Waehlen(t);
    p.umgebung.Antworten << antwort;
    p.Knopf("Speed_Aufgabe_loeschen");

    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Loeschen_Frage});
    QCOMPARE(p.umgebung.Meldungen[0].symbol, Umgebung::Symbol::Warnung);
    QCOMPARE(p.Nummer(), nummer);
    QCOMPARE(p.Felder(), felder_von ? Erzeugte_Aufgabe(felder_von) : Aufgabentexte{});
    QCOMPARE(Titel_beider(p), Titel(QStringLiteral("Testsatz"), anzahl));
    // A generated set starts out as saved, and asking the question does not change that; only the
    // answer Yes makes the set unsaved.
    QCOMPARE(p.programm.dokument.Gesichert(), antwort == Antwort::Nein);
    QVERIFY(p.Knoepfe_im_Zustand(true));
}

// Fills the last of the 40 slots first, so the test covers both sides of the limit: number 40 is
// still accepted without a message, and the attempt after it is refused.
void Test_Editorfenster::Voller_Satz()
{
    Editor_offen p(39);
    p.Knopf("Speed_neue_Aufgabe");
    QCOMPARE(p.Nummer(), QStringLiteral("040"));
    p.Eintippen(Getippte_Aufgabe());
    p.Knopf("Speed_Daten_aktualisieren");
    QCOMPARE(Titel_beider(p), Titel(QStringLiteral("Testsatz"), 40));

    // The refusal has to come before the editor changes its state. The selector stays at 040, the
    // fields stay locked and the buttons remain those of viewing.
    p.Knopf("Speed_neue_Aufgabe");
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Satz_voll});
    QCOMPARE(p.umgebung.Meldungen[0].symbol, Umgebung::Symbol::Information);
    QCOMPARE(p.Nummer(), QStringLiteral("040"));
    QVERIFY(!p.Felder_frei());
    QVERIFY(p.Knoepfe_im_Zustand(true));
}

void Test_Editorfenster::Leeres_Feld_und_Leerzeichen()
{
    Editor_offen p(2);
    p.Knopf("Speed_neue_Aufgabe");
    Aufgabentexte texte = Getippte_Aufgabe();
    // Index 1 of the endings is the second ending and so belongs to Feld(2), because Feld(0) is
    // the beginning. The blank is typed into that field further down.
    texte.Aussagenenden[1].clear();
    p.Eintippen(texte);
    p.Knopf("Speed_Daten_aktualisieren");
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Feld_leer});
    // After the refusal the edit goes on: the fields keep their texts and stay editable, the
    // number stays at 003, and nothing has been stored, so the count is still 2.
    QVERIFY(p.Felder_frei());
    QVERIFY(p.Knoepfe_im_Zustand(false));
    QCOMPARE(p.Nummer(), QStringLiteral("003"));
    QCOMPARE(Anzahl(p.programm.dokument.Satz()), 2);

    // A blank is content.
    Tippen(p.Feld(2), QStringLiteral(" "));
    p.Knopf("Speed_Daten_aktualisieren");
    QCOMPARE(p.umgebung.Meldungen.size(), 1);
    QCOMPARE(Anzahl(p.programm.dokument.Satz()), 3);
    QCOMPARE(Text(p.programm.dokument.Satz().Nr(3).Aussagenende_2), QStringLiteral(" "));
}

void Test_Editorfenster::Abbrechen_zeigt_die_Aufgabe_von_vorher()
{
    Editor_offen p(5);
    // Three tasks play a part here: 2 is viewed, a new one is begun, and 4 lends its texts.
    // Cancelling has to lead back to 2, the task on display before the edit began, and not to 4,
    // the last one picked.
    p.Waehlen(2);
    p.Knopf("Speed_neue_Aufgabe");
    p.Waehlen(4);
    QCOMPARE(p.Felder(), Erzeugte_Aufgabe(4));
    Tippen(p.Feld(0), QStringLiteral(" geändert"));
    p.Knopf("Speed_Bearbeitung_abbrechen");

    QCOMPARE(p.Nummer(), QStringLiteral("002"));
    QCOMPARE(p.Felder(), Erzeugte_Aufgabe(2));
    QVERIFY(!p.Felder_frei());
    QVERIFY(p.Knoepfe_im_Zustand(true));
    // The typed text stood only in the fields. Slot 4 must be unchanged, since picking a task
    // during an edit loads a copy of its texts.
    QCOMPARE(Anzeige(p.programm.dokument.Satz(), 4), Erzeugte_Aufgabe(4));
    QCOMPARE(Titel_beider(p), Titel(QStringLiteral("Testsatz"), 5));
    // Even a cancelled edit counts as a change.
    p.umgebung.Antworten << Antwort::Nein;
    p.Knopf("BitBtn_zurueck");
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Sichern_Frage});
}

// With no task to show, the selector shows no entry and the fields stay
// empty, whatever the slots behind the count still hold.
void Test_Editorfenster::Satz_ohne_Aufgaben()
{
    // With a count of 0 every slot still holds a stale task. Any code that reads a slot without
    // looking at the count would show such a text here.
    Editor_offen p(0);
    QCOMPARE(p.Nummer(), QString());
    QCOMPARE(p.Felder(), Aufgabentexte{});

    // Changing and deleting are refused with the same message, the navigation buttons do nothing
    // silently, and picking number 1 brings the message for an empty record. This gives the three
    // messages compared below, in that order.
    p.Knopf("Speed_Aufgabe_bearbeiten");
    QVERIFY(!p.Felder_frei());
    p.Knopf("Speed_Aufgabe_loeschen");
    p.Knopf("Speed_letzte_Aufgabe");
    QCOMPARE(p.Nummer(), QString());
    p.Knopf("Speed_erste_Aufgabe");
    QCOMPARE(p.Nummer(), QString());
    p.Waehlen(1);
    QCOMPARE(p.Nummer(), QString());
    QCOMPARE(p.Felder(), Aufgabentexte{});
    QCOMPARE(p.umgebung.Meldungstexte(), (QStringList{Keine_Aufgaben, Keine_Aufgaben, Datensatz_leer}));
    // Refused commands must not mark the set as changed; otherwise leaving would ask about saving
    // although nothing had happened.
    QVERIFY(p.programm.dokument.Gesichert());

    // The first free number is now 001. Its slot still holds a stale task, so empty fields prove
    // that they are cleared and not loaded from the slot.
    p.Knopf("Speed_neue_Aufgabe");
    QCOMPARE(p.Nummer(), QStringLiteral("001"));
    QCOMPARE(p.Felder(), Aufgabentexte{});
    p.Knopf("Speed_Bearbeitung_abbrechen");
    QCOMPARE(p.Nummer(), QString());
    QCOMPARE(p.Felder(), Aufgabentexte{});
}

void Test_Editorfenster::Schliessen_data()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<Umgebung::Antwort>("antwort");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<bool>("offen");
    QTest::addColumn<bool>("gesichert");

    // Antwort::Ok in the rows below means that no question is expected, and the test then queues
    // no answer. Yes to the save question keeps the editor open, because the user wants to save
    // first; No closes it and leaves the set unsaved.
    const QString zurueck = QStringLiteral("BitBtn_zurueck");
    const QString beenden = QStringLiteral("beenden1");
    const QString feld = QStringLiteral("Schliessfeld");
    QTest::newRow("Schließfeld beim Ändern") << feld << "ändern" << Antwort::Ok << Erst_aktualisieren << true << false;
    QTest::newRow("beenden, neue Aufgabe") << beenden << "neu" << Antwort::Ok << Erst_aktualisieren << true << false;
    QTest::newRow("zurück, Ja") << zurueck << "ungesichert" << Antwort::Ja << Sichern_Frage << true << false;
    QTest::newRow("zurück, Nein") << zurueck << "ungesichert" << Antwort::Nein << Sichern_Frage << false << false;
    QTest::newRow("Schließfeld, Nein") << feld << "ungesichert" << Antwort::Nein << Sichern_Frage << false << false;
    QTest::newRow("beenden, Ja") << beenden << "ungesichert" << Antwort::Ja << Sichern_Frage << true << false;
    // The editor closes without asking twice; the changes stay unsaved.
    QTest::newRow("beenden, Nein") << beenden << "ungesichert" << Antwort::Nein << Sichern_Frage << false << false;
    QTest::newRow("zurück, gesichert") << zurueck << "gesichert" << Antwort::Ok << "" << false << true;
}

void Test_Editorfenster::Schliessen()
{
    QFETCH(QString, weg);
    QFETCH(QString, vorher);
    QFETCH(Umgebung::Antwort, antwort);
    QFETCH(QString, meldung);
    QFETCH(bool, offen);
    QFETCH(bool, gesichert);
    Editor_offen p(5);
    if (vorher == QStringLiteral("ändern"))
        p.Knopf("Speed_Aufgabe_bearbeiten");
    // "ungesichert" is reached by beginning a new task and cancelling it. The set then counts as
    // changed although its tasks are the same, and the editor is back in the viewing state.
    if (vorher == QStringLiteral("neu") || vorher == QStringLiteral("ungesichert"))
        p.Knopf("Speed_neue_Aufgabe");
    if (vorher == QStringLiteral("ungesichert"))
        p.Knopf("Speed_Bearbeitung_abbrechen");

    if (antwort != Antwort::Ok)
        p.umgebung.Antworten << antwort;
    if (weg == QStringLiteral("beenden1"))
        p.Menue(weg);
    else if (weg == QStringLiteral("Schliessfeld"))
        p.Editor()->close();
    else
        p.Knopf(weg);

    QCOMPARE(p.umgebung.Meldungstexte(), meldung.isEmpty() ? QStringList() : QStringList{meldung});
    QCOMPARE(p.Editor()->isVisible(), offen);
    QCOMPARE(p.programm.dokument.Gesichert(), gesichert);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
    // The rest needs a closed editor, so the rows in which it stays open end here.
    if (offen)
        return;
    // The next visit asks again exactly when the set still counts as unsaved.
    p.Editor()->show();
    if (!gesichert)
        p.umgebung.Antworten << Antwort::Nein;
    p.Knopf("BitBtn_zurueck");
    // Counts the messages of both visits. In the row "zurück, Nein" it is one question on each
    // visit, 1 + 1 = 2; in the row "zurück, gesichert" it is 0 + 0.
    QCOMPARE(p.umgebung.Meldungen.size(), (meldung.isEmpty() ? 0 : 1) + (gesichert ? 0 : 1));
    QVERIFY(!p.Editor()->isVisible());
}

void Test_Editorfenster::Dateibefehle_waehrend_einer_Bearbeitung_data()
{
    QTest::addColumn<QString>("eintrag");
    // These four entries would replace the set, save it or close the editor while texts stand
    // unstored in the fields. The object name of the entry also serves as the name of the row.
    for (const char* eintrag : {"neueDatensatzDateianlegen1", "Dateiffnen1", "speichern1", "beenden1"})
        QTest::newRow(eintrag) << QString::fromLatin1(eintrag);
}

void Test_Editorfenster::Dateibefehle_waehrend_einer_Bearbeitung()
{
    QFETCH(QString, eintrag);
    Editor_offen p(3);
    p.Knopf("Speed_Aufgabe_bearbeiten");
    p.Menue(eintrag);
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Erst_aktualisieren});
    QCOMPARE(p.umgebung.Meldungen[0].symbol, Umgebung::Symbol::Information);
    // No dialog may open before the refusal. Neither a modal window nor a file dialog has been
    // recorded, so the command has stopped at its first check.
    QVERIFY(p.umgebung.Modale_Fenster.isEmpty());
    QVERIFY(p.umgebung.Oeffnen_Dialoge.isEmpty() && p.umgebung.Speichern_Dialoge.isEmpty());
    QVERIFY(p.Editor()->isVisible());
    QVERIFY(p.Felder_frei());
}

void Test_Editorfenster::Oeffnen_mit_ungesicherten_Aenderungen()
{
    Editor_offen p(3);
    p.umgebung.Antworten << Antwort::Ja; // delete task 1
    p.Knopf("Speed_Aufgabe_loeschen");

    // Yes: save first, so the command ends before its dialog.
    p.umgebung.Antworten << Antwort::Ja;
    p.Menue("Dateiffnen1");
    QCOMPARE(p.umgebung.Meldungstexte(), (QStringList{Loeschen_Frage, Sichern_Frage}));
    QVERIFY(p.umgebung.Oeffnen_Dialoge.isEmpty());

    // No, then the file chosen: it replaces the changed set, which counts as saved.
    const QString datei = p.ordner.Pfad(QStringLiteral("vier.AUS"));
    Aufgabensatz_schreiben(*Erzeugter_Satz(4), datei);
    p.umgebung.Antworten << Antwort::Nein;
    p.umgebung.Dateinamen << datei;
    p.Menue("Dateiffnen1");
    QCOMPARE(p.umgebung.Oeffnen_Dialoge.size(), 1);
    QCOMPARE(p.umgebung.Oeffnen_Dialoge[0].Standardendung, QStringLiteral("AUS"));
    QVERIFY(p.umgebung.Oeffnen_Dialoge[0].Filter.contains(QStringLiteral("*.AUS")));
    // Both sets have the topic "Testsatz", so the count tells them apart: the changed set has two
    // tasks left, the opened file has four.
    QCOMPARE(Titel_beider(p), Titel(QStringLiteral("Testsatz"), 4));
    QVERIFY(p.programm.dokument.Gesichert());
    p.Knopf("BitBtn_zurueck");
    QVERIFY(!p.Editor()->isVisible());
    // The three are the delete question and the save question of each attempt to open. Leaving the
    // editor has added none, since the opened set counts as saved.
    QCOMPARE(p.umgebung.Meldungen.size(), 3);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Editorfenster::Nein_und_dann_abgebrochen_data()
{
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QString>("abbruch");

    const QString neu = QStringLiteral("neueDatensatzDateianlegen1");
    const QString oeffnen = QStringLiteral("Dateiffnen1");
    const QString import = QStringLiteral("AufgabenausTabelleimportieren1");
    // Each row names the step at which the command stops. Importing passes three such points: the
    // file dialog, the check of the table and the topic dialog.
    QTest::newRow("neu, Thema abgebrochen") << neu << "Thema abgebrochen";
    QTest::newRow("neu, Thema geschlossen") << neu << "Thema geschlossen";
    QTest::newRow("öffnen, Dialog abgebrochen") << oeffnen << "Dialog abgebrochen";
    QTest::newRow("öffnen, Datei unlesbar") << oeffnen << "Datei unlesbar";
    QTest::newRow("importieren, Dialog abgebrochen") << import << "Dialog abgebrochen";
    QTest::newRow("importieren, Tabelle abgelehnt") << import << "Tabelle abgelehnt";
    QTest::newRow("importieren, Thema abgebrochen") << import << "Thema abgebrochen";
}

// "No" to the save question means: replace the changed set. A command that
// then stops without replacing it leaves the changes, and leaving the editor
// asks again.
void Test_Editorfenster::Nein_und_dann_abgebrochen()
{
    QFETCH(QString, eintrag);
    QFETCH(QString, abbruch);
    Editor_offen p(3);
    p.umgebung.Antworten << Antwort::Ja;
    p.Knopf("Speed_Aufgabe_loeschen");
    // Taken after the deletion, so the later comparison covers every byte of the changed set,
    // including slots the editor does not show.
    const QByteArray geaendert = Bytes(p.programm.dokument.Satz());

    // All three files are written in every row, and the row decides which one is chosen. The first
    // is far shorter than a task set, the second has three columns where the usable table has
    // nine.
    p.ordner.Schreiben(QStringLiteral("kaputt.AUS"), "zu kurz");
    p.ordner.Schreiben(QStringLiteral("abgelehnt.csv"), "nur;drei;Spalten\r\n");
    p.ordner.Schreiben(QStringLiteral("gut.csv"), "Anfang;Ende 1;Ende 2;Ende 3;Ende 4;w;f;f;w\r\n");
    p.umgebung.Antworten << Antwort::Nein;
    if (abbruch == QStringLiteral("Dialog abgebrochen"))
        p.umgebung.Dateinamen << QString();
    if (abbruch == QStringLiteral("Datei unlesbar"))
        p.umgebung.Dateinamen << p.ordner.Pfad(QStringLiteral("kaputt.AUS"));
    if (abbruch == QStringLiteral("Tabelle abgelehnt"))
        p.umgebung.Dateinamen << p.ordner.Pfad(QStringLiteral("abgelehnt.csv"));
    // An import asks for the topic only after it has accepted the table, so it needs the usable
    // file first. A new set asks for the topic at once, and a queued file name would be left over.
    if (abbruch == QStringLiteral("Thema abgebrochen")) {
        if (eintrag.startsWith(QStringLiteral("Aufgaben")))
            p.umgebung.Dateinamen << p.ordner.Pfad(QStringLiteral("gut.csv"));
        p.Thema_vormerken(QStringLiteral("Vulkane"), QStringLiteral("BitBtn2"));
    }
    // For a new set the close box counts as cancelling and keeps the old tasks. For the button
    // that changes the topic it stores the text instead, as Thema_aendern checks.
    if (abbruch == QStringLiteral("Thema geschlossen"))
        p.umgebung.Fensterschritte << [](QDialog& dialog) { dialog.close(); };
    p.Menue(eintrag);

    // Entry 0 is the delete question. value() returns an empty text if the list is too short, so a
    // missing save question fails the comparison and does not read past the end.
    QCOMPARE(p.umgebung.Meldungstexte().value(1), Sichern_Frage);
    QCOMPARE(Bytes(p.programm.dokument.Satz()), geaendert);
    QCOMPARE(Titel_beider(p), Titel(QStringLiteral("Testsatz"), 2));
    QVERIFY(!p.programm.dokument.Gesichert());
    QVERIFY(p.umgebung.Unerwartet.isEmpty());

    // Rows with a bad file may have added messages of their own. Remembering the count here lets
    // the check below look only at what leaving the editor brings up.
    const qsizetype vorher = p.umgebung.Meldungen.size();
    p.umgebung.Antworten << Antwort::Ja;
    p.Knopf("BitBtn_zurueck");
    QCOMPARE(p.umgebung.Meldungstexte().mid(vorher), QStringList{Sichern_Frage});
    QVERIFY(p.Editor()->isVisible());
}

// What replaces the set takes its saved state with it: an opened file and a
// new empty set are saved, imported tasks lie in no task-set file yet.
void Test_Editorfenster::Ersetzter_Satz_data()
{
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<bool>("gesichert");
    QTest::newRow("neu") << "neueDatensatzDateianlegen1" << true;
    QTest::newRow("geöffnet") << "Dateiffnen1" << true;
    QTest::newRow("importiert") << "AufgabenausTabelleimportieren1" << false;
}

void Test_Editorfenster::Ersetzter_Satz()
{
    QFETCH(QString, eintrag);
    QFETCH(bool, gesichert);
    Editor_offen p(3);
    p.umgebung.Antworten << Antwort::Ja;
    p.Knopf("Speed_Aufgabe_loeschen");
    // The spy is set up after the deletion, so the signal for the set becoming unsaved is not
    // counted. What it records comes from the replacement alone.
    QSignalSpy meldungen(&p.programm.dokument, &Aufgabensatz_Dokument::Gesichert_geaendert);

    const QString aus = p.ordner.Pfad(QStringLiteral("vier.AUS"));
    Aufgabensatz_schreiben(*Erzeugter_Satz(4), aus);
    p.ordner.Schreiben(QStringLiteral("gut.csv"), "Anfang;Ende 1;Ende 2;Ende 3;Ende 4;w;f;f;w\r\n");
    p.umgebung.Antworten << Antwort::Nein;
    if (eintrag == QStringLiteral("Dateiffnen1"))
        p.umgebung.Dateinamen << aus;
    if (eintrag == QStringLiteral("AufgabenausTabelleimportieren1"))
        p.umgebung.Dateinamen << p.ordner.Pfad(QStringLiteral("gut.csv"));
    // A new set and an import ask for a topic, while an opened file brings its own.
    if (eintrag != QStringLiteral("Dateiffnen1"))
        p.Thema_vormerken(QStringLiteral("Vulkane"));
    p.Menue(eintrag);

    QCOMPARE(p.programm.dokument.Gesichert(), gesichert);
    // The signal reports a change of state, not each replacement. An opened or new set goes from
    // unsaved to saved, which is one signal; an import goes from unsaved to unsaved, which is
    // none.
    QCOMPARE(meldungen.size(), gesichert ? 1 : 0);
    if (gesichert)
        QCOMPARE(meldungen[0][0].toBool(), true);
    // Leaving asks exactly when the new set is unsaved.
    if (!gesichert)
        p.umgebung.Antworten << Antwort::Nein;
    p.Knopf("BitBtn_zurueck");
    QVERIFY(!p.Editor()->isVisible());
    // One question comes before the set is replaced. The second one, on leaving, comes only after
    // an import.
    QCOMPARE(p.umgebung.Meldungstexte().count(Sichern_Frage), gesichert ? 1 : 2);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Editorfenster::Neuer_Satz()
{
    Editor_offen p(3);
    // First the topic dialog is cancelled, which must leave the set and the task on display alone;
    // only the second attempt replaces the set.
    p.Thema_vormerken(QStringLiteral("Abgebrochen"), QStringLiteral("BitBtn2"));
    p.Menue("neueDatensatzDateianlegen1");
    QCOMPARE(Titel_beider(p), Titel(QStringLiteral("Testsatz"), 3));
    QCOMPARE(p.Felder(), Erzeugte_Aufgabe(1));

    p.Thema_vormerken(QStringLiteral("Vulkane"));
    p.Menue("neueDatensatzDateianlegen1");
    QCOMPARE(p.umgebung.Modale_Fenster, (QStringList{"Form_Thema", "Form_Thema"}));
    QCOMPARE(Titel_beider(p), Titel(QStringLiteral("Vulkane"), 0));
    QCOMPARE(p.Nummer(), QString());
    QCOMPARE(p.Felder(), Aufgabentexte{});
    // The count of 0 would already hide the old tasks from the editor. This looks behind it and
    // checks that the slots themselves have been emptied.
    QCOMPARE(p.programm.dokument.Satz().Nr(2).Aussagenanfang.laenge, 0);
    // Until the set has a task again, the main window cannot start a game.
    QVERIFY(!p.Element("But_Aufgaben_stellen")->isEnabled());
    // The new set counts as saved until it is changed.
    p.Knopf("BitBtn_zurueck");
    QVERIFY(!p.Editor()->isVisible());
    p.Editor()->show();
    p.Knopf("Speed_neue_Aufgabe");
    p.Eintippen(Getippte_Aufgabe());
    p.Knopf("Speed_Daten_aktualisieren");
    QVERIFY(p.Element("But_Aufgaben_stellen")->isEnabled());
    QCOMPARE(Titel_beider(p), Titel(QStringLiteral("Vulkane"), 1));

    QVERIFY(p.umgebung.Meldungen.isEmpty());
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Editorfenster::Speichern_und_wieder_oeffnen()
{
    Editor_offen p(3);
    p.umgebung.Antworten << Antwort::Ja;
    p.Knopf("Speed_Aufgabe_loeschen"); // unsaved now; saving asks nothing about it
    const QString datei = p.ordner.Pfad("zwei.AUS");
    p.umgebung.Dateinamen << datei;
    p.Menue("speichern1");

    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Loeschen_Frage});
    const Umgebung::Dateidialog& dialog = p.umgebung.Speichern_Dialoge.value(0);
    QCOMPARE(dialog.Standardendung, QStringLiteral("AUS"));
    QVERIFY(dialog.Filter.contains(QStringLiteral("*.AUS")));
    const QByteArray bytes = p.ordner.Lesen("zwei.AUS");
    // A file holds 41 records of 537 bytes each, 41 * 537 = 22017, whatever the number of tasks.
    // The first task therefore begins at offset 537, behind the head record.
    QCOMPARE(bytes.size(), 22017);
    // The head record keeps the number of tasks as text with a length byte in front: one
    // character, "2". The literal is split because "\x012" would be read as a single escape.
    QCOMPARE(bytes.mid(101, 2), QByteArray("\x01" "2"));
    // Length byte 8 and the eight characters of "Anfang 2" make nine bytes. After the deletion the
    // former task 2 stands first. This literal is split too, since the A would count as a
    // hexadecimal digit of the escape.
    QCOMPARE(bytes.mid(537, 9), QByteArray("\x08" "Anfang 2"));
    QVERIFY(p.programm.dokument.Gesichert());

    // Opening it again goes through the dialog the main window shares.
    p.umgebung.Antworten << Antwort::Ja;
    // Deletes once more, so that the set in memory has one task and the file two. The caption with
    // 2 then proves that the tasks come from the file.
    p.Knopf("Speed_Aufgabe_loeschen");
    p.umgebung.Antworten << Antwort::Nein;
    p.umgebung.Dateinamen << datei;
    p.Menue("Dateiffnen1");
    QCOMPARE(Titel_beider(p), Titel(QStringLiteral("Testsatz"), 2));
    QCOMPARE(p.Nummer(), QStringLiteral("001"));
    QCOMPARE(p.Felder(), Erzeugte_Aufgabe(2));
    QCOMPARE(p.programm.Aufgaben_oeffnen.Dateiname, datei);
    p.Knopf("BitBtn_zurueck");
    QVERIFY(!p.Editor()->isVisible());
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

// A folder that does not exist is refused at the dialog, which opens again;
// a save that fails there leaves the set unsaved.
void Test_Editorfenster::Speichern_scheitert()
{
    Editor_offen p(3);
    // Beginning a task and cancelling it makes the set unsaved, which is needed to see that the
    // failed save does not mark it as saved.
    p.Knopf("Speed_neue_Aufgabe");
    p.Knopf("Speed_Bearbeitung_abbrechen");
    QVERIFY(QDir(p.ordner.Pfad(".")).mkdir(QStringLiteral("geschuetzt")));
    // The folder can be read and entered but not written to, so the path passes the check for an
    // existing folder and the save fails only when the file is created.
    QVERIFY(QFile::setPermissions(p.ordner.Pfad("geschuetzt"), QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                                   | QFileDevice::ReadOther | QFileDevice::ExeOther));
    // Permission bits do not stop root on Unix, so without this the save could succeed there. It
    // has to stand before the menu choice and lasts until the end of the test.
    Als_gewoehnlicher_Nutzer nutzer;
    p.umgebung.Dateinamen << p.ordner.Pfad("fehlt/drei.AUS") << p.ordner.Pfad("geschuetzt/drei.AUS");
    p.Menue("speichern1");
    QCOMPARE(p.umgebung.Meldungstexte(),
             (QStringList{QStringLiteral("Der Ordner\n%1\nexistiert nicht.").arg(p.ordner.Pfad("fehlt")),
                          QStringLiteral("Dateizugriff verweigert")}));
    QVERIFY(!p.programm.dokument.Gesichert());
    // Both names were given within one recorded file dialog: the first is refused there, and the
    // second is taken from the queue without the command being started again.
    QCOMPARE(p.umgebung.Speichern_Dialoge.size(), 1);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Editorfenster::Ersetzen_fragt_ausser_bei_der_zuletzt_gespeicherten_Datei()
{
    Editor_offen p(2);
    p.ordner.Schreiben("a.AUS", "a");
    p.ordner.Schreiben("b.AUS", "b");
    const QString a = p.ordner.Pfad("a.AUS"), b = p.ordner.Pfad("b.AUS"), c = p.ordner.Pfad("c.AUS");

    // The file exists but has not been saved by this program yet, so the first save has to ask.
    // Yes replaces its single byte with a whole set.
    p.umgebung.Antworten << Antwort::Ja;
    p.umgebung.Dateinamen << a;
    p.Menue("speichern1");
    QCOMPARE(p.umgebung.Ersetzen_Fragen, QStringList{a});
    QCOMPARE(p.ordner.Lesen("a.AUS").size(), 22017);

    // No answer is queued for this save, and the list of questions must stay at one entry: the
    // file saved last is replaced without asking.
    p.umgebung.Dateinamen << a;
    p.Menue("speichern1");
    QCOMPARE(p.umgebung.Ersetzen_Fragen, QStringList{a});

    // Another existing file is asked about; No leaves the dialog open for another name.
    p.umgebung.Antworten << Antwort::Nein;
    // b.AUS is refused and keeps its one byte; c.AUS does not exist yet and is written without a
    // question, so the list gains only b.
    p.umgebung.Dateinamen << b << c;
    p.Menue("speichern1");
    QCOMPARE(p.umgebung.Ersetzen_Fragen, (QStringList{a, b}));
    QCOMPARE(p.ordner.Lesen("b.AUS"), QByteArray("b"));
    QCOMPARE(p.ordner.Lesen("c.AUS").size(), 22017);
    QVERIFY(p.umgebung.Meldungen.isEmpty());
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Editorfenster::Thema_aendern()
{
    Editor_offen p(3);
    // The starting values differ from what is expected later. If the dialog step did not run at
    // all, the comparisons would fail instead of passing by accident.
    QString beim_oeffnen = QStringLiteral("nicht gezeigt");
    bool fokus = false;
    QString titel;
    // The step captures local variables by reference. That works because it runs inside the click
    // on the button below, while they still exist.
    p.umgebung.Fensterschritte << [&](QDialog& dialog) {
        auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("Edit_Thema"));
        beim_oeffnen = feld->text();
        fokus = dialog.focusWidget() == feld;
        titel = dialog.windowTitle();
        Tippen(feld, QStringLiteral("Vulkane"));
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("BitBtn2")), Qt::LeftButton);
    };
    p.Knopf("But_Thema_aendern");
    // The field is empty at the first opening although the set already has the topic "Testsatz";
    // the topic in force is not offered for editing.
    QCOMPARE(beim_oeffnen, QString());
    QVERIFY(fokus);
    QCOMPARE(titel, QStringLiteral("   Thema angeben"));
    QCOMPARE(Titel_beider(p), Titel(QStringLiteral("Testsatz"), 3));
    QVERIFY(!p.programm.dokument.Gesichert()); // a cancelled change still counts

    // The field shows what was typed last, not the topic; it takes 60
    // characters, and the close box stores them.
    const QString lang = QStringLiteral("Vulkane und Erdbeben in Europa, Asien, Amerika und Ozeanien: ein Überblick");
    p.umgebung.Fensterschritte << [&](QDialog& dialog) {
        auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("Edit_Thema"));
        beim_oeffnen = feld->text();
        feld->clear();
        Tippen(feld, lang);
        dialog.close();
    };
    // The dialog still holds "Vulkane" from the cancelled first attempt, so the step reads the
    // field before clearing it. The caption then carries the first 60 characters, as the
    // characters typed beyond them are not taken.
    p.Knopf("But_Thema_aendern");
    QCOMPARE(beim_oeffnen, QStringLiteral("Vulkane"));
    QCOMPARE(Titel_beider(p), Titel(lang.left(60), 3));
    QCOMPARE(Text(p.programm.dokument.Satz().Kopf.Satz_Thema), lang.left(60));

    // Escape is Cancel.
    p.umgebung.Fensterschritte << [](QDialog& dialog) {
        auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("Edit_Thema"));
        Tippen(feld, QStringLiteral("!"));
        QTest::keyClick(feld, Qt::Key_Escape);
    };
    p.Knopf("But_Thema_aendern");
    QCOMPARE(Titel_beider(p), Titel(lang.left(60), 3));

    // OK with an empty field stores an empty topic.
    p.Thema_vormerken(QString());
    p.Knopf("But_Thema_aendern");
    QCOMPARE(Titel_beider(p), Titel(QString(), 3));
    // Four openings in all: cancelled by button, closed by the close box, left with Escape, and
    // confirmed with an empty field.
    QCOMPARE(p.umgebung.Modale_Fenster, QStringList(4, QStringLiteral("Form_Thema")));
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}
