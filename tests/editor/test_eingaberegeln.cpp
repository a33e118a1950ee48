/*
 * Checks free functions on plain numbers, so neither a window nor a real font is needed. The font
 * tests give Feldschrift_anpassen a function for the text's width, the room, the present height,
 * the window's height and the smallest height, and compare the height it returns. The key tests
 * chain two functions: Tastencode turns a Qt key and its modifiers into a code, and
 * Feld_voll_melden decides from the length and that code whether the message is due. Where a slot
 * bears the name of the function it tests, the call needs the leading ::, or it would find the
 * slot.
 */
#include "test_eingaberegeln.h"

#include "editor/eingabegrenzen.h"
#include "ui/tastencodes.h"

#include <QTest>

void Test_Eingaberegeln::Feldschrift_anpassen_data()
{
    QTest::addColumn<int>("zeichen");
    QTest::addColumn<int>("raum");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("fensterhoehe");
    QTest::addColumn<int>("neu");

    // Characters half as wide as the font is high; a window of font height 16
    // and room for 600 pixels of text.
    QTest::newRow("75 bei 16 passen genau") << 75 << 600 << 16 << 16 << 16;
    // 76 * 16 / 2 = 608 is too wide, 15 gives 570. In the row above, exactly 600 still counts as
    // fitting.
    QTest::newRow("76 bei 16: einen kleiner") << 76 << 600 << 16 << 16 << 15;
    // Shrinking goes on within one call, here by four pixels: 13 would still take 650.
    QTest::newRow("100 bei 16: bis es passt") << 100 << 600 << 16 << 16 << 12;
    QTest::newRow("100 bei 12 bleibt") << 100 << 600 << 12 << 16 << 12;
    // One pixel more must leave a tenth of the room free.
    QTest::newRow("83 bei 12: 13 nähme 539") << 83 << 600 << 12 << 16 << 13;
    // Nine tenths of the room are 540. 83 characters at 13 take 539 in integer division and may
    // grow; 84 would take 546 and stay small, although that would fit into 600.
    QTest::newRow("84 bei 12: 13 nähme 546") << 84 << 600 << 12 << 16 << 12;
    // Growing stops after one pixel per call, however much room is left.
    QTest::newRow("leer bei 12: nur einen größer") << 0 << 600 << 12 << 16 << 13;
    QTest::newRow("leer bei 16: nie über das Fenster") << 0 << 600 << 16 << 16 << 16;
    // Down to six pixels; below that the text scrolls.
    QTest::newRow("200 bei 16: 6 passen genau") << 200 << 600 << 16 << 16 << 6;
    // At 6 the text takes 603 pixels and is still too wide, but the smallest height wins over the
    // fit.
    QTest::newRow("201 bei 16: nicht unter 6") << 201 << 600 << 16 << 16 << 6;
    QTest::newRow("201 bei 6 bleibt") << 201 << 600 << 6 << 16 << 6;
    // A large window: font height 26, room for 1192 pixels.
    QTest::newRow("91 bei 26") << 91 << 1192 << 26 << 26 << 26;
    // 92 * 26 / 2 = 1196 is 4 pixels too wide, while 91 characters take 1183.
    QTest::newRow("92 bei 26: einen kleiner") << 92 << 1192 << 26 << 26 << 25;
}

void Test_Eingaberegeln::Feldschrift_anpassen()
{
    QFETCH(int, zeichen);
    QFETCH(int, raum);
    QFETCH(int, hoehe);
    QFETCH(int, fensterhoehe);
    QFETCH(int, neu);
    // The width is passed as a function because the fitting needs it at other heights than the
    // present one.
    const auto breite = [zeichen](int h) { return zeichen * h / 2; };
    QCOMPARE(::Feldschrift_anpassen(breite, raum, hoehe, fensterhoehe, 6), neu);
}

// Typing a long text one character after the other: the font shrinks as soon
// as the text would be cut and never grows back into a size it would not
// fit at, so it does not swing up and down as the characters come.
void Test_Eingaberegeln::Schrift_schwankt_beim_Tippen_nicht()
{
    int hoehe = 16;
    QList<int> folge;
    for (int zeichen = 1; zeichen <= 100; ++zeichen) {
        // Each result goes into the next call, as a field keeps its font from one keystroke to the
        // next.
        hoehe = ::Feldschrift_anpassen([zeichen](int h) { return zeichen * h / 2; }, 600, hoehe, 16, 6);
        if (zeichen >= 74)
            folge << hoehe;
    }
    // Each height lasts until its text no longer fits: 16 up to 75 characters (600 pixels), 15 up
    // to 80 (600), 14 up to 85 (595), 13 up to 92 (598), 12 up to 100 (600).
    QCOMPARE(folge, (QList<int>{16, 16, 15, 15, 15, 15, 15, 14, 14, 14, 14, 14, 13, 13, 13, 13, 13, 13, 13, 12,
                                12, 12, 12, 12, 12, 12, 12}));
}

void Test_Eingaberegeln::Kleinste_Feldschrift_data()
{
    QTest::addColumn<double>("pixelverhaeltnis");
    QTest::addColumn<int>("hoehe");
    // The heights follow 6 divided by the pixel ratio; at 1.25 that is 4.8, which becomes 5.
    QTest::newRow("1") << 1.0 << 6;
    QTest::newRow("1.25") << 1.25 << 5;
    QTest::newRow("1.5") << 1.5 << 4;
    QTest::newRow("2") << 2.0 << 3;
}

void Test_Eingaberegeln::Kleinste_Feldschrift()
{
    QFETCH(double, pixelverhaeltnis);
    QFETCH(int, hoehe);
    QCOMPARE(::Kleinste_Feldschrift(pixelverhaeltnis), hoehe);
}

void Test_Eingaberegeln::Tasten_am_vollen_Feld_data()
{
    QTest::addColumn<int>("taste");
    QTest::addColumn<Qt::KeyboardModifiers>("zusatz");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("meldung");

    // The values must have exactly the column's type, or Qt Test stops at run time; hence the
    // flags type here and the int casts around the keys.
    const auto ohne = Qt::KeyboardModifiers(Qt::NoModifier);
    const auto block = Qt::KeyboardModifiers(Qt::KeypadModifier);
    // Where a key has a code, it is the one Windows uses for its virtual keys. Several Qt keys
    // share one: Tab and Backtab 9, both Enter keys 13, Alt and Alt Gr 18.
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
    // The message depends on the code alone, not on whether the key would add text: down reports,
    // left and right do not.
    QTest::newRow("ab") << int(Qt::Key_Down) << ohne << 40 << true;
    QTest::newRow("Einfg") << int(Qt::Key_Insert) << ohne << 45 << true;
    QTest::newRow("Entf") << int(Qt::Key_Delete) << ohne << 46 << false;
    QTest::newRow("0") << int(Qt::Key_0) << ohne << 48 << true;
    QTest::newRow("9") << int(Qt::Key_9) << ohne << 57 << true;
    QTest::newRow("A") << int(Qt::Key_A) << ohne << 65 << false;
    // Shift leaves the code as it is. E at 69 is silent and F at 70 reports, so a range of codes
    // ends between them.
    QTest::newRow("E mit Umschalt") << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 69 << false;
    QTest::newRow("F") << int(Qt::Key_F) << ohne << 70 << true;
    QTest::newRow("X") << int(Qt::Key_X) << ohne << 88 << true;
    QTest::newRow("Z") << int(Qt::Key_Z) << ohne << 90 << true;
    QTest::newRow("Windows-Taste") << int(Qt::Key_Meta) << ohne << 91 << true;
    // The keypad modifier moves the digit out of the range 48 to 57 used by the digit row.
    QTest::newRow("5 am Block") << int(Qt::Key_5) << block << 101 << true;
    QTest::newRow("F1") << int(Qt::Key_F1) << ohne << 112 << false;
    QTest::newRow("F12") << int(Qt::Key_F12) << ohne << 123 << false;
    QTest::newRow("F13") << int(Qt::Key_F13) << ohne << 124 << true;
    QTest::newRow("Num") << int(Qt::Key_NumLock) << ohne << 144 << true;
    QTest::newRow("Rollen") << int(Qt::Key_ScrollLock) << ohne << 145 << false;
    // Umlaut and comma get code 0, which reports just as X does.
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
    // Reached only if the code was right, so this also covers the way from the key to the message.
    QCOMPARE(Feld_voll_melden(100, code), meldung);
}

void Test_Eingaberegeln::Nur_bei_genau_100_Zeichen_data()
{
    QTest::addColumn<int>("code");
    // Codes that belong to no key keep to the list as well.
    QTest::addColumn<QList<bool>>("bei_99_100_101");
    // The length decides first: a code that reports at 100 is silent at 99 and again at 101, so a
    // field that grows past 100 does not repeat the message.
    QTest::newRow("X") << 88 << QList<bool>{false, true, false};
    // This row and the next lie on either side of an edge in the list: 59 reports, 60 does not.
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
    // The extra parentheses are needed because braces do not keep the commas from splitting the
    // macro's arguments.
    QCOMPARE((QList<bool>{Feld_voll_melden(99, code), Feld_voll_melden(100, code), Feld_voll_melden(101, code)}),
             bei_99_100_101);
}
