#include "test_eingaberegeln.h"

#include "editor/eingabegrenzen.h"
#include "ui/tastencodes.h"

#include <QTest>

void Test_Eingaberegeln::Zeichenbreite_data()
{
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<double>("breite");

    QTest::newRow("10") << 10 << 5.4545;
    QTest::newRow("14") << 14 << 5.4545;
    QTest::newRow("15") << 15 << 6.9065;
    QTest::newRow("18") << 18 << 6.9065;
    QTest::newRow("19") << 19 << 8.1356;
    QTest::newRow("20") << 20 << 8.1356;
    // Outside the table: in proportion to the height from its nearer end.
    QTest::newRow("9") << 9 << 4.90905;
    QTest::newRow("8") << 8 << 4.3636;
    QTest::newRow("1") << 1 << 0.54545;
    QTest::newRow("21") << 21 << 8.54238;
    QTest::newRow("26") << 26 << 10.57628;
}

void Test_Eingaberegeln::Zeichenbreite()
{
    QFETCH(int, hoehe);
    QFETCH(double, breite);
    QCOMPARE(::Zeichenbreite(hoehe), breite);
}

void Test_Eingaberegeln::Feldschrift_anpassen_data()
{
    QTest::addColumn<int>("zeichen");
    QTest::addColumn<int>("feldbreite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("fensterhoehe");
    QTest::addColumn<int>("neu");

    // A field 600 pixels wide in a window of font height 16.
    QTest::newRow("86 bei 16") << 86 << 600 << 16 << 16 << 16;
    QTest::newRow("87 bei 16: kleiner") << 87 << 600 << 16 << 16 << 15;
    QTest::newRow("88 bei 15: kleiner") << 88 << 600 << 15 << 16 << 14;
    QTest::newRow("99 bei 14: größer") << 99 << 600 << 14 << 16 << 15;
    QTest::newRow("100 bei 14: bleibt") << 100 << 600 << 14 << 16 << 14;
    QTest::newRow("100 bei 15: kleiner") << 100 << 600 << 15 << 16 << 14;
    QTest::newRow("leer bei 14: größer") << 0 << 600 << 14 << 16 << 15;
    QTest::newRow("leer bei 16: nie über das Fenster") << 0 << 600 << 16 << 16 << 16;
    // A long beginning stops shrinking at the smallest readable font.
    QTest::newRow("200 bei 9") << 200 << 600 << 9 << 16 << 8;
    QTest::newRow("200 bei 8") << 200 << 600 << 8 << 16 << 8;
    // A large screen: font height 26 in a field 1200 pixels wide.
    QTest::newRow("113 bei 26") << 113 << 1200 << 26 << 26 << 26;
    QTest::newRow("114 bei 26: kleiner") << 114 << 1200 << 26 << 26 << 25;
    // A small screen: font height 12 in a field 450 pixels wide.
    QTest::newRow("82 bei 12") << 82 << 450 << 12 << 12 << 12;
    QTest::newRow("83 bei 12: kleiner") << 83 << 450 << 12 << 12 << 11;
}

void Test_Eingaberegeln::Feldschrift_anpassen()
{
    QFETCH(int, zeichen);
    QFETCH(int, feldbreite);
    QFETCH(int, hoehe);
    QFETCH(int, fensterhoehe);
    QFETCH(int, neu);
    QCOMPARE(::Feldschrift_anpassen(zeichen, feldbreite, hoehe, fensterhoehe), neu);
}

// Typing on from 87 characters: the font falls to 14 and then goes up and
// down by one with every further character.
void Test_Eingaberegeln::Schrift_im_Wechsel_von_87_bis_99_Zeichen()
{
    int hoehe = 16;
    QList<int> folge;
    for (int zeichen = 1; zeichen <= 100; ++zeichen) {
        hoehe = ::Feldschrift_anpassen(zeichen, 600, hoehe, 16);
        if (zeichen >= 86)
            folge << hoehe;
    }
    QCOMPARE(folge, (QList<int>{16, 15, 14, 15, 14, 15, 14, 15, 14, 15, 14, 15, 14, 15, 14}));
}

void Test_Eingaberegeln::Tasten_am_vollen_Feld_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<Qt::KeyboardModifiers>("zusatz");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("meldung");

    const auto ohne = Qt::KeyboardModifiers(Qt::NoModifier);
    const auto block = Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Rücktaste") << int(Qt::Key_Backspace) << ohne << 8 << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << ohne << 9 << false;
    QTest::newRow("Umschalt+Tab") << int(Qt::Key_Backtab) << ohne << 9 << false;
    QTest::newRow("Eingabe") << int(Qt::Key_Return) << ohne << 13 << false;
    QTest::newRow("Eingabe am Block") << int(Qt::Key_Enter) << block << 13 << false;
    QTest::newRow("Umschalt") << int(Qt::Key_Shift) << ohne << 16 << false;
    QTest::newRow("Strg") << int(Qt::Key_Control) << ohne << 17 << false;
    QTest::newRow("Alt") << int(Qt::Key_Alt) << ohne << 18 << false;
    QTest::newRow("Alt Gr") << int(Qt::Key_AltGr) << ohne << 18 << false;
    QTest::newRow("Pause") << int(Qt::Key_Pause) << ohne << 19 << false;
    QTest::newRow("Feststelltaste") << int(Qt::Key_CapsLock) << ohne << 20 << true;
    QTest::newRow("Kana") << int(Qt::Key_Kana_Lock) << ohne << 21 << false;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << ohne << 27 << false;
    QTest::newRow("Henkan") << int(Qt::Key_Henkan) << ohne << 28 << false;
    QTest::newRow("Muhenkan") << int(Qt::Key_Muhenkan) << ohne << 29 << true;
    QTest::newRow("Leertaste") << int(Qt::Key_Space) << ohne << 32 << false;
    QTest::newRow("Bild auf") << int(Qt::Key_PageUp) << ohne << 33 << false;
    QTest::newRow("Pos1") << int(Qt::Key_Home) << ohne << 36 << false;
    QTest::newRow("links") << int(Qt::Key_Left) << ohne << 37 << false;
    QTest::newRow("rechts") << int(Qt::Key_Right) << ohne << 39 << false;
    QTest::newRow("ab") << int(Qt::Key_Down) << ohne << 40 << true;
    QTest::newRow("Einfg") << int(Qt::Key_Insert) << ohne << 45 << true;
    QTest::newRow("Entf") << int(Qt::Key_Delete) << ohne << 46 << false;
    QTest::newRow("0") << int(Qt::Key_0) << ohne << 48 << true;
    QTest::newRow("9") << int(Qt::Key_9) << ohne << 57 << true;
    QTest::newRow("A") << int(Qt::Key_A) << ohne << 65 << false;
    QTest::newRow("E mit Umschalt") << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 69 << false;
    QTest::newRow("F") << int(Qt::Key_F) << ohne << 70 << true;
    QTest::newRow("X") << int(Qt::Key_X) << ohne << 88 << true;
    QTest::newRow("Z") << int(Qt::Key_Z) << ohne << 90 << true;
    QTest::newRow("Windows-Taste") << int(Qt::Key_Meta) << ohne << 91 << true;
    QTest::newRow("5 am Block") << int(Qt::Key_5) << block << 101 << true;
    QTest::newRow("F1") << int(Qt::Key_F1) << ohne << 112 << false;
    QTest::newRow("F12") << int(Qt::Key_F12) << ohne << 123 << false;
    QTest::newRow("F13") << int(Qt::Key_F13) << ohne << 124 << true;
    QTest::newRow("Num") << int(Qt::Key_NumLock) << ohne << 144 << true;
    QTest::newRow("Rollen") << int(Qt::Key_ScrollLock) << ohne << 145 << false;
    QTest::newRow("Ä") << int(Qt::Key_Adiaeresis) << ohne << 0 << true;
    QTest::newRow("Komma") << int(Qt::Key_Comma) << ohne << 0 << true;
}

void Test_Eingaberegeln::Tasten_am_vollen_Feld()
{
    QFETCH(int, taste);
    QFETCH(Qt::KeyboardModifiers, zusatz);
    QFETCH(int, code);
    QFETCH(bool, meldung);
    QCOMPARE(Tastencode(taste, zusatz), code);
    QCOMPARE(Feld_voll_melden(100, code), meldung);
}

void Test_Eingaberegeln::Nur_bei_genau_100_Zeichen_data()
{
    QTest::addColumn<int>("code");
    // Codes that belong to no key keep to the list as well.
    QTest::addColumn<QList<bool>>("bei_99_100_101");
    QTest::newRow("X") << 88 << QList<bool>{false, true, false};
    QTest::newRow("60") << 60 << QList<bool>{false, false, false};
    QTest::newRow("59") << 59 << QList<bool>{false, true, false};
    QTest::newRow("20") << 20 << QList<bool>{false, true, false};
    QTest::newRow("25") << 25 << QList<bool>{false, true, false};
    QTest::newRow("29") << 29 << QList<bool>{false, true, false};
    QTest::newRow("14") << 14 << QList<bool>{false, false, false};
    QTest::newRow("146") << 146 << QList<bool>{false, true, false};
}

void Test_Eingaberegeln::Nur_bei_genau_100_Zeichen()
{
    QFETCH(int, code);
    QFETCH(QList<bool>, bei_99_100_101);
    QCOMPARE((QList<bool>{Feld_voll_melden(99, code), Feld_voll_melden(100, code), Feld_voll_melden(101, code)}),
             bei_99_100_101);
}
