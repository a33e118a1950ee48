#include "test_eingabefelder.h"

#include "editor/eingabegrenzen.h"
#include "editorhilfen.h"

#include <QLabel>
#include <QTest>

namespace {

const QString Feld_voll =
    QStringLiteral("Du hast schon die maximale Länge von\n100 Zeichen für diese Eingabe ausgenutzt !");

QStringList Zaehler(const Editorprogramm& p)
{
    QStringList texte;
    texte << p.E<QLabel>(QStringLiteral("Label_AnzZeichen_Frage"))->text();
    for (int k = 1; k <= 4; ++k)
        texte << p.E<QLabel>(QStringLiteral("Label_AnzZeichen_Antw%1").arg(k))->text();
    return texte;
}

int Schrifthoehe(const QLineEdit* feld)
{
    return feld->font().pixelSize();
}

// Field k of the open editor, ready for typing, holding `zeichen` characters.
QLineEdit* Gefuelltes_Feld(Editor_offen& p, int k, int zeichen)
{
    p.Knopf("Speed_Aufgabe_bearbeiten");
    QLineEdit* feld = p.Feld(k);
    feld->clear();
    Tippen(feld, QString(zeichen, u'y'));
    return feld;
}

} // namespace

void Test_Eingabefelder::Zaehler_zeigen_die_Laenge()
{
    {
        // A set without tasks shows empty fields with their counters at 0.
        Editor_offen leer(0);
        QCOMPARE(Zaehler(leer), (QStringList{"0", "0", "0", "0", "0"}));
    }
    Editor_offen p(12);
    QCOMPARE(Zaehler(p), (QStringList{"8", "8", "8", "8", "8"})); // "Anfang 1", "Ende 1.1", ...

    // A stored task shows its lengths as soon as it is shown.
    Setzen(p.programm.daten.Satz.Nr(12).Aussagenanfang, QString(100, u'a'));
    Setzen(p.programm.daten.Satz.Nr(12).Aussagenende_3, QString());
    p.Knopf("Speed_letzte_Aufgabe");
    QCOMPARE(Zaehler(p), (QStringList{"100", "9", "9", "0", "9"}));

    // A new task begins empty; typing and deleting count at once.
    p.Knopf("Speed_neue_Aufgabe");
    QCOMPARE(Zaehler(p), (QStringList{"0", "0", "0", "0", "0"}));
    Tippen(p.Feld(4), QStringLiteral("Rhein"));
    QTest::keyClick(p.Feld(4), Qt::Key_Backspace);
    QCOMPARE(Zaehler(p), (QStringList{"0", "0", "0", "0", "4"}));

}

void Test_Eingabefelder::Schrift_wird_kleiner_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("feldbreite");
    QTest::addColumn<int>("fensterhoehe");
    QTest::addColumn<int>("zeichen"); // the first count that no longer fits

    QTest::newRow("640") << 640 << 450 << 12 << 83;   // 83 x 5.4545 >= 450
    QTest::newRow("800") << 800 << 600 << 16 << 87;   // 87 x 6.9065 >= 600
    QTest::newRow("1600") << 1600 << 1200 << 26 << 114; // 114 x 8.1356 x 26 / 20 >= 1200
}

// The beginning field at every screen size: its font keeps the window's
// height until the text would not fit, shrinks by one, and grows back to
// the window's height, never beyond, when the field is emptied.
void Test_Eingabefelder::Schrift_wird_kleiner()
{
    QFETCH(int, breite);
    QFETCH(int, feldbreite);
    QFETCH(int, fensterhoehe);
    QFETCH(int, zeichen);
    Editor_offen p(3, breite);
    QLineEdit* feld = Gefuelltes_Feld(p, 0, zeichen - 1);
    QCOMPARE(feld->width(), feldbreite);
    QCOMPARE(Schrifthoehe(feld), fensterhoehe);
    Tippen(feld, QStringLiteral("y"));
    QCOMPARE(Schrifthoehe(feld), fensterhoehe - 1);

    feld->clear();
    QCOMPARE(Schrifthoehe(feld), fensterhoehe);
    Tippen(feld, QStringLiteral("y"));
    QCOMPARE(Schrifthoehe(feld), fensterhoehe);
    QCOMPARE(p.Editor()->font().pixelSize(), fensterhoehe);
}

// An ending of 600 pixels at font height 16: from 87 characters on the font
// goes down and up by one with every character; at 100 it is 14, and
// deleting one makes it 15.
void Test_Eingabefelder::Schrift_im_Wechsel_bis_100_Zeichen()
{
    Editor_offen p(3);
    QLineEdit* feld = Gefuelltes_Feld(p, 2, 86);
    QList<int> folge{Schrifthoehe(feld)};
    for (int zeichen = 87; zeichen <= 100; ++zeichen) {
        Tippen(feld, QStringLiteral("y"));
        folge << Schrifthoehe(feld);
    }
    QCOMPARE(folge, (QList<int>{16, 15, 14, 15, 14, 15, 14, 15, 14, 15, 14, 15, 14, 15, 14}));
    QTest::keyClick(feld, Qt::Key_Backspace);
    QCOMPARE(Schrifthoehe(feld), 15);
    QCOMPARE(p.E<QLabel>(QStringLiteral("Label_AnzZeichen_Antw2"))->text(), QStringLiteral("99"));
}

void Test_Eingabefelder::Volles_Feld_data()
{
    QTest::addColumn<int>("feld");
    QTest::addColumn<int>("taste");
    QTest::addColumn<bool>("meldung");
    QTest::addColumn<int>("danach"); // characters in the field afterwards

    QTest::newRow("Ende, X") << 3 << int(Qt::Key_X) << true << 100;
    QTest::newRow("Ende, Rücktaste") << 3 << int(Qt::Key_Backspace) << false << 99;
    QTest::newRow("Ende, A") << 3 << int(Qt::Key_A) << false << 100;
    QTest::newRow("Ende, Leertaste") << 3 << int(Qt::Key_Space) << false << 100;
    QTest::newRow("Ende, ab") << 3 << int(Qt::Key_Down) << true << 100;
    QTest::newRow("Ende, Einfg") << 3 << int(Qt::Key_Insert) << true << 100;
    QTest::newRow("Ende, 7") << 3 << int(Qt::Key_7) << true << 100;
    QTest::newRow("Ende, links") << 3 << int(Qt::Key_Left) << false << 100;
    QTest::newRow("Anfang, X") << 0 << int(Qt::Key_X) << true << 101;
    QTest::newRow("Anfang, A") << 0 << int(Qt::Key_A) << false << 101;
}

void Test_Eingabefelder::Volles_Feld()
{
    QFETCH(int, feld);
    QFETCH(int, taste);
    QFETCH(bool, meldung);
    QFETCH(int, danach);
    Editor_offen p(3);
    QLineEdit* f = Gefuelltes_Feld(p, feld, 100);
    QVERIFY(p.umgebung.Meldungen.isEmpty());

    QTest::keyClick(f, Qt::Key(taste));
    QCOMPARE(p.umgebung.Meldungstexte(), meldung ? QStringList{Feld_voll} : QStringList());
    if (meldung) {
        QCOMPARE(p.umgebung.Meldungen[0].symbol, Umgebung::Symbol::Information);
        QCOMPARE(p.umgebung.Meldungen[0].knoepfe, Umgebung::Knoepfe::Ok);
    }
    QCOMPARE(f->text().size(), danach);
}

// The beginning takes the 101st character after the message and then up to
// 200 without one.
void Test_Eingabefelder::Anfang_nimmt_200_Zeichen()
{
    Editor_offen p(3);
    QLineEdit* feld = Gefuelltes_Feld(p, 0, 100);
    QTest::keyClick(feld, Qt::Key_X);
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Feld_voll});
    for (int zeichen = 102; zeichen <= 201; ++zeichen)
        QTest::keyClick(feld, Qt::Key_X);
    QCOMPARE(feld->text().size(), 200);
    QCOMPARE(p.E<QLabel>(QStringLiteral("Label_AnzZeichen_Frage"))->text(), QStringLiteral("200"));
    QCOMPARE(p.umgebung.Meldungen.size(), 1);
    QCOMPARE(Schrifthoehe(feld), Kleinste_Feldschrift);
}

void Test_Eingabefelder::Tastenwiederholung_meldet_jedes_Mal()
{
    Editor_offen p(3);
    QLineEdit* feld = Gefuelltes_Feld(p, 1, 100);
    for (int mal = 0; mal < 3; ++mal) {
        QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"), true);
        QApplication::sendEvent(feld, &wiederholt);
    }
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList(3, Feld_voll));
    QCOMPARE(feld->text().size(), 100);
}

void Test_Eingabefelder::Eingabe_springt_weiter_data()
{
    QTest::addColumn<int>("taste");
    QTest::newRow("Eingabetaste") << int(Qt::Key_Return);
    QTest::newRow("Eingabe am Ziffernblock") << int(Qt::Key_Enter);
}

void Test_Eingabefelder::Eingabe_springt_weiter()
{
    QFETCH(int, taste);
    Editor_offen p(3);
    p.Knopf("Speed_Aufgabe_bearbeiten");
    p.Feld(0)->setFocus();
    QStringList gesprungen;
    for (int k = 0; k <= 4; ++k) {
        QTest::keyClick(p.Editor()->focusWidget(), Qt::Key(taste));
        gesprungen << p.Editor()->focusWidget()->objectName();
    }
    QCOMPARE(gesprungen, (QStringList{"Edit_Aussagenende_1", "Edit_Aussagenende_2", "Edit_Aussagenende_3",
                                      "Edit_Aussagenende_4", "Edit_Aussagenende_4"}));
    // In the last field Enter does nothing, and presses none of the window's buttons.
    QCOMPARE(p.Felder(), Erzeugte_Aufgabe(1));
    QVERIFY(p.Felder_frei());
    QVERIFY(p.umgebung.Meldungen.isEmpty());
    QVERIFY(p.umgebung.Modale_Fenster.isEmpty());
    QVERIFY(p.Editor()->isVisible());
}
