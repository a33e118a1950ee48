/*
 * Drives the search window through its own controls and checks what the editor shows afterwards.
 * The behaviour tests generate a set of tasks, turn some into finds with Rom_eintragen and open
 * the search by the editor's button. The window is worked on by a step queued beforehand, in which
 * Suche types, clicks and adds a line per click to its log. Suchen_mit wraps that sequence and
 * hands the log back, to be compared with lines built by Zeile. Layout and position have tests of
 * their own, which look at geometry instead.
 */
#include "test_suchfenster.h"

#include "editorhilfen.h"
#include "suchsaetze.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

const QString Keine_Zeichenkette = QStringLiteral("Es wurde keine zu suchende\nZeichenkette eingegeben !");
const QString Kein_Fund = QStringLiteral("Es wurde kein entsprechender\nweiterer Datensatz gefunden !");
const QString Stamm_Label = QStringLiteral("Nach dieser Zeichenkette in den Aussagenanfängen suchen:");
const QString Ende_Label = QStringLiteral("Nach dieser Zeichenkette in den Aussagenenden suchen:");

// The teacher at the open search window. Each click on "&suchen" or
// "&weiter suchen" is noted as what the editor then shows: the task number,
// "weiter" or "-" for the state of "&weiter suchen", and the message if one came.
class Suche {
public:
    Suche(const Editorprogramm& p, QDialog& fenster) : m_p(p), m_fenster(fenster) {}

    template <typename Steuerelement = QWidget>
    Steuerelement* E(const char* name) const
    {
        return m_fenster.findChild<Steuerelement*>(QString::fromLatin1(name));
    }
    void Texte(const QString& anfang, const QString& ende) const
    {
        // The first pair settles the element type, const char* with QString, which is why the
        // second can be a bare brace list.
        for (auto [feld, text] : {std::pair{"Edit_such_Aussagenanfang", anfang}, {"Edit_such_Aussagenende", ende}}) {
            // Emptied first, since the fields keep earlier texts; with an empty argument the field
            // then stays empty.
            E<QLineEdit>(feld)->clear();
            Tippen(E(feld), text);
        }
    }
    void Klicken(const char* knopf)
    {
        // The list of messages grows over the whole test, so its length before the click marks
        // where the new ones begin.
        const qsizetype meldungen = m_p.umgebung.Meldungen.size();
        QTest::mouseClick(E(knopf), Qt::LeftButton);
        // Read after the click, when the editor has already moved; a click on the disabled button
        // still gives a line, with number and state as before.
        QString zeile = m_p.Nummer() + (Weiter_frei() ? QStringLiteral(" weiter") : QStringLiteral(" -"));
        for (const QString& text : m_p.umgebung.Meldungstexte().mid(meldungen))
            zeile += QStringLiteral(" ") + text;
        protokoll << zeile;
    }
    bool Weiter_frei() const { return E("But_weiter_suchen")->isEnabled(); }

    QStringList protokoll;

private:
    const Editorprogramm& m_p;
    QDialog& m_fenster;
};

// Opens the search from the editor, lets the teacher act, closes it with
// "&Abbruch" and returns what was noted.
QStringList Suchen_mit(Editorprogramm& p, const std::function<void(Suche&)>& handlung)
{
    QStringList protokoll;
    // Queued before the button is clicked, because the step runs while p.Knopf is still waiting on
    // the open window. By the time that call returns the log is filled, and the locals captured by
    // reference have been alive throughout.
    p.umgebung.Fensterschritte << [&](QDialog& fenster) {
        Suche suche(p, fenster);
        handlung(suche);
        protokoll = suche.protokoll;
        QTest::mouseClick(suche.E("BitBtn_zurueck"), Qt::LeftButton);
    };
    p.Knopf("But_suchen");
    return protokoll;
}

// Builds an expected line in the format of Suche::Klicken: number, blank, state, then blank and
// message only if there is one. Zeile("012", false) gives "012 -"; an empty number, as with an
// empty set, leaves " -" at the front.
QString Zeile(const char* nummer, bool weiter, const QString& meldung = {})
{
    return QString::fromLatin1(nummer) + (weiter ? QStringLiteral(" weiter") : QStringLiteral(" -"))
           + (meldung.isEmpty() ? QString() : QStringLiteral(" ") + meldung);
}

} // namespace

// Expected values are the designed ones times s per cent, rounded. At 640 the height 125 gives
// 93.75, so 94, and the left edge 43 gives 32, plus 20 makes 52; the top edge 78 gives 58.5 and is
// expected as 58. The font has 7 points there, not the 6 that 75 per cent of 8 would be.
void Test_Suchfenster::Aufbau_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QRect>("ende_feld");
    QTest::addColumn<QRect>("abbruch");

    // Designed: 647 x 125; the ending field 43, 72, 412 x 24; "&Abbruch"
    // 475, 78, 136 x 25; s is 75 at 640 pixels and 200 at 1600. At 640 the
    // window lines up with the editor's layout, 20 from the left.
    QTest::newRow("640") << 640 << QSize(485, 94) << 7 << QRect(52, 54, 309, 18) << QRect(376, 58, 102, 19);
    QTest::newRow("800") << 800 << QSize(647, 125) << 8 << QRect(43, 72, 412, 24) << QRect(475, 78, 136, 25);
    QTest::newRow("1024") << 1024 << QSize(828, 160) << 10 << QRect(55, 92, 527, 31) << QRect(608, 100, 174, 32);
    QTest::newRow("1600") << 1600 << QSize(1294, 250) << 16 << QRect(86, 144, 824, 48) << QRect(950, 156, 272, 50);
}

void Test_Suchfenster::Aufbau()
{
    QFETCH(int, breite);
    QFETCH(QSize, groesse);
    QFETCH(int, punkte);
    QFETCH(QRect, ende_feld);
    QFETCH(QRect, abbruch);
    Editorprogramm p(3, breite);
    auto* fenster = p.Element<QDialog>(QStringLiteral("Form_suchen"));
    auto E = [&](const char* name) { return p.Element(QStringLiteral("Form_suchen"), QString::fromLatin1(name)); };

    // Made at start-up and hidden until the editor asks for it.
    QVERIFY(!fenster->isVisible());
    QCOMPARE(fenster->windowTitle(), QStringLiteral("   Datensatz suchen"));
    QCOMPARE(fenster->size(), groesse);
    QCOMPARE(fenster->font().pointSize(), punkte);
    QCOMPARE(E("Edit_such_Aussagenende")->geometry(), ende_feld);
    QCOMPARE(E("BitBtn_zurueck")->geometry(), abbruch);
    QCOMPARE(fenster->palette().color(QPalette::Window), QGuiApplication::palette().color(QPalette::Button));

    const struct {
        const char* name;
        QString text;
    } beschriftungen[] = {{"Label_Aussagenanfang", Stamm_Label},
                          {"LabelAussagenende", Ende_Label},
                          {"But_suchen", QStringLiteral("&suchen")},
                          {"But_weiter_suchen", QStringLiteral("&weiter suchen")},
                          {"BitBtn_zurueck", QStringLiteral("&Abbruch")}};
    for (const auto& b : beschriftungen) {
        QWidget* element = E(b.name);
        // QLabel and QPushButton have no common base with text(), so the cast decides which one is
        // asked; whatever is not a label must be a push button.
        if (auto* label = qobject_cast<QLabel*>(element))
            QCOMPARE(label->text(), b.text);
        else
            QCOMPARE(qobject_cast<QPushButton*>(element)->text(), b.text);
    }
    QVERIFY(!qobject_cast<QPushButton*>(E("BitBtn_zurueck"))->icon().isNull());
    // A screen reader names each field by its label.
    const std::pair<const char*, QString> felder[] = {{"Edit_such_Aussagenanfang", Stamm_Label},
                                                      {"Edit_such_Aussagenende", Ende_Label}};
    for (const auto& [feld, name] : felder)
        QCOMPARE(QAccessible::queryAccessibleInterface(E(feld))->text(QAccessible::Name), name);

    QStringList reihenfolge;
    QWidget* element = E("Edit_such_Aussagenanfang");
    // The focus chain is a ring that also passes widgets Tab skips, hence the filter. The end test
    // comes last because the walk starts on the widget it stops at. A disabled "&weiter suchen" is
    // listed too, as focusPolicy does not depend on the enabled state.
    do {
        if (element->focusPolicy() & Qt::TabFocus)
            reihenfolge << element->objectName();
        element = element->nextInFocusChain();
    } while (element != E("Edit_such_Aussagenanfang"));
    QCOMPARE(reihenfolge, (QStringList{"Edit_such_Aussagenanfang", "Edit_such_Aussagenende", "But_suchen",
                                       "But_weiter_suchen", "BitBtn_zurueck"}));
}

void Test_Suchfenster::Lage_ueber_dem_Editor_data()
{
    QTest::addColumn<int>("breite");
    QTest::newRow("640") << 640;
    QTest::newRow("800") << 800;
    QTest::newRow("1600") << 1600;
}

// Over the editor's caption, menu and upper buttons, ending 2 pixels above
// the task number; the same at every opening.
void Test_Suchfenster::Lage_ueber_dem_Editor()
{
    QFETCH(int, breite);
    Editor_offen p(3, breite);
    QList<QRect> lagen;
    for (int mal = 0; mal < 2; ++mal)
        Suchen_mit(p, [&](Suche&) { lagen << p.Element(QStringLiteral("Form_suchen"))->frameGeometry(); });

    const QRect editor = p.Editor()->frameGeometry();
    const int auswahl_oben = p.Auswahl()->mapToGlobal(QPoint()).y();
    QCOMPARE(lagen.size(), 2);
    QCOMPARE(lagen[0], lagen[1]);
    QCOMPARE(lagen[0].topLeft(), editor.topLeft());
    QCOMPARE(lagen[0].width(), editor.width());
    // bottom() is the last row inside the rectangle, not the one below: if the task number starts
    // at row 100, the window ends at 97 and rows 98 and 99 stay free.
    QCOMPARE(lagen[0].bottom(), auswahl_oben - 3);
    QWidget* leiste = p.E("Panel_Leiste_oben");
    QVERIFY(lagen[0].contains(QRect(leiste->mapToGlobal(QPoint()), leiste->size())));
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Suchfenster::Suchen_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("treffer");
    QTest::addColumn<int>("gezeigt"); // the task the editor shows before
    QTest::addColumn<QString>("danach");

    // Task 4 is shown and is a find too, yet the new search starts at 1; with tasks left after it
    // "&weiter suchen" becomes free.
    QTest::newRow("Fund bei 1") << 5 << QList<int>{1, 4} << 4 << Zeile("001", true);
    QTest::newRow("einzige Aufgabe") << 1 << QList<int>{1} << 1 << Zeile("001", false);
    // A find in the last task leaves the button as it was, here still disabled from the opening.
    QTest::newRow("Fund bei der letzten") << 5 << QList<int>{5} << 1 << Zeile("005", false);
    // Without a find the editor ends on the last task walked over, 5, and the message comes.
    QTest::newRow("kein Fund") << 5 << QList<int>{} << 2 << Zeile("005", false, Kein_Fund);
    // Nothing to show: the editor stays as it is.
    QTest::newRow("leerer Satz") << 0 << QList<int>{} << 0 << Zeile("", false, Kein_Fund);
}

// A new search from the first task, whatever the editor shows.
void Test_Suchfenster::Suchen()
{
    QFETCH(int, n);
    QFETCH(QList<int>, treffer);
    QFETCH(int, gezeigt);
    QFETCH(QString, danach);
    Editor_offen p(n);
    p.programm.dokument.Aendern([&](Aufgabensatz& satz) { Rom_eintragen(satz, treffer); });
    if (gezeigt)
        p.Waehlen(gezeigt);
    const QStringList protokoll = Suchen_mit(p, [](Suche& s) {
        s.Texte(QStringLiteral("rom"), {});
        s.Klicken("But_suchen");
    });
    QCOMPARE(protokoll, QStringList{danach});
    // The index of the selection counts from 0 and the tasks from 1, hence the + 1; this ties the
    // fields to the number shown, whichever task that is.
    QCOMPARE(p.Felder(), n ? Anzeige(p.programm.dokument.Satz(), p.Auswahl()->currentIndex() + 1) : Aufgabentexte{});
    QVERIFY(p.Editor()->isVisible());
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

// Step by step through a full set, with the texts changed on the way.
void Test_Suchfenster::Weiter_suchen_in_40_Aufgaben()
{
    Editor_offen p(40);
    p.programm.dokument.Aendern([&](Aufgabensatz& satz) { Rom_eintragen(satz, {3, 17, 40}); });
    const QStringList protokoll = Suchen_mit(p, [](Suche& s) {
        s.Texte(QStringLiteral("rom"), {});
        s.Klicken("But_weiter_suchen"); // disabled at the opening
        s.Klicken("But_suchen");
        s.Klicken("But_weiter_suchen");
        s.Klicken("But_weiter_suchen");
        s.Klicken("But_weiter_suchen"); // from the last task: from the first again
        // The stems of 4 and 40 both hold "anfang 4", and their endings hold a 4; the search
        // continues from task 3, so 4 comes first.
        s.Texte(QStringLiteral("anfang 4"), QStringLiteral("4"));
        s.Klicken("But_weiter_suchen");
        s.Klicken("But_weiter_suchen");
        // Task 3 has the stem but no such ending, so the walk from 1 to 40 finds nothing and the
        // next click meets a disabled button.
        s.Texte(QStringLiteral("ROM"), QStringLiteral("Ende 3.9"));
        s.Klicken("But_weiter_suchen");
        s.Klicken("But_weiter_suchen");
        s.Texte({}, QStringLiteral("nde 17.4"));
        s.Klicken("But_suchen");
    });
    // The find in 40 keeps "weiter" because a find in the last task does not touch the button,
    // which the find in 17 had left free.
    QCOMPARE(protokoll, (QStringList{Zeile("001", false), Zeile("003", true), Zeile("017", true), Zeile("040", true),
                                     Zeile("003", true), Zeile("004", true), Zeile("040", true),
                                     Zeile("040", false, Kein_Fund), Zeile("040", false), Zeile("017", true)}));
    QCOMPARE(p.Felder(), Anzeige(p.programm.dokument.Satz(), 17));
    QVERIFY(!p.Felder_frei());
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Suchfenster::Weiter_ab_Aufgabe_5_von_12()
{
    Editor_offen p(12);
    p.programm.dokument.Aendern([&](Aufgabensatz& satz) { Rom_eintragen(satz, {3, 5}); });
    const QStringList protokoll = Suchen_mit(p, [](Suche& s) {
        s.Texte(QStringLiteral("rom"), {});
        s.Klicken("But_suchen");
        s.Klicken("But_weiter_suchen");
        s.Klicken("But_weiter_suchen");
    });
    // After 5 the walk covers 6 to 12 and finds nothing, so the editor stays on 12 with the button
    // disabled.
    QCOMPARE(protokoll, (QStringList{Zeile("003", true), Zeile("005", true), Zeile("012", false, Kein_Fund)}));
    QCOMPARE(p.Felder(), Erzeugte_Aufgabe(12));
}

void Test_Suchfenster::Ohne_Suchtext_bleibt_alles()
{
    Editor_offen p(12);
    p.programm.dokument.Aendern([&](Aufgabensatz& satz) { Rom_eintragen(satz, {3, 5}); });
    const QStringList protokoll = Suchen_mit(p, [](Suche& s) {
        s.Klicken("But_suchen");
        s.Texte(QStringLiteral("rom"), {});
        s.Klicken("But_suchen");
        s.Texte({}, {});
        s.Klicken("But_weiter_suchen");
        s.Klicken("But_suchen");
    });
    // Without a text the message alone comes: number and button keep what they had, "001 -" before
    // the first search and "003 weiter" after the find.
    QCOMPARE(protokoll, (QStringList{Zeile("001", false, Keine_Zeichenkette), Zeile("003", true),
                                     Zeile("003", true, Keine_Zeichenkette), Zeile("003", true, Keine_Zeichenkette)}));
}

void Test_Suchfenster::Wieder_oeffnen_data()
{
    QTest::addColumn<QString>("weg");
    QTest::newRow("Abbruch") << "Abbruch";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Schließfeld") << "Schließfeld";
}

// Closing keeps the texts and the task found; the next opening begins with "&suchen".
void Test_Suchfenster::Wieder_oeffnen()
{
    QFETCH(QString, weg);
    Editor_offen p(12);
    p.programm.dokument.Aendern([&](Aufgabensatz& satz) { Rom_eintragen(satz, {3, 5}); });
    // Queued by hand, because Suchen_mit would close with "&Abbruch" every time.
    p.umgebung.Fensterschritte << [&](QDialog& fenster) {
        Suche s(p, fenster);
        s.Texte(QStringLiteral("rom"), QStringLiteral("Ende"));
        // Finds 3 with 5 still ahead, so "&weiter suchen" is free when the window closes.
        s.Klicken("But_suchen");
        if (weg == QStringLiteral("Abbruch"))
            QTest::mouseClick(s.E("BitBtn_zurueck"), Qt::LeftButton);
        else if (weg == QStringLiteral("Escape"))
            QTest::keyClick(s.E("Edit_such_Aussagenende"), Qt::Key_Escape);
        else
            fenster.close();
    };
    p.Knopf("But_suchen");
    QCOMPARE(p.Nummer(), QStringLiteral("003"));

    QStringList beim_oeffnen;
    const QStringList protokoll = Suchen_mit(p, [&](Suche& s) {
        beim_oeffnen << s.E<QLineEdit>("Edit_such_Aussagenanfang")->text()
                     << s.E<QLineEdit>("Edit_such_Aussagenende")->text() << p.Nummer()
                     << (s.Weiter_frei() ? QStringLiteral("weiter") : QStringLiteral("-"));
        s.Klicken("But_weiter_suchen");
    });
    QCOMPARE(beim_oeffnen, (QStringList{"rom", "Ende", "003", "-"}));
    // The button is disabled again, so the click neither moves the editor to 5 nor brings a
    // message.
    QCOMPARE(protokoll, QStringList{Zeile("003", false)});
    QCOMPARE(p.umgebung.Modale_Fenster, QStringList(2, QStringLiteral("Form_suchen")));
    QVERIFY(p.umgebung.Meldungen.isEmpty());
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Suchfenster::Nicht_waehrend_einer_Bearbeitung_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("nummer");
    QTest::newRow("neue Aufgabe") << "Speed_neue_Aufgabe" << "006";
    QTest::newRow("Aufgabe ändern") << "Speed_Aufgabe_bearbeiten" << "002";
}

// The search would show other tasks in the fields and lose what was typed.
void Test_Suchfenster::Nicht_waehrend_einer_Bearbeitung()
{
    QFETCH(QString, knopf);
    QFETCH(QString, nummer);
    Editor_offen p(5);
    p.programm.dokument.Aendern([&](Aufgabensatz& satz) { Rom_eintragen(satz, {1}); });
    p.Waehlen(2);
    p.Knopf(knopf);
    Tippen(p.Feld(0), QStringLiteral("Rom"));
    const Aufgabentexte getippt = p.Felder();

    // No window step is queued, since the click must bring the message and no window.
    p.Knopf("But_suchen");
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Erst_aktualisieren});
    QCOMPARE(p.umgebung.Meldungen[0].symbol, Umgebung::Symbol::Information);
    QVERIFY(p.umgebung.Modale_Fenster.isEmpty());
    QCOMPARE(p.Nummer(), nummer);
    QCOMPARE(p.Felder(), getippt);
    QVERIFY(p.Felder_frei());
}
