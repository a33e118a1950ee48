#include "test_eingabefelder.h"

#include "editor/eingabegrenzen.h"
#include "editorhilfen.h"

#include <QLabel>
#include <QMetaType>
#include <QTest>

Q_DECLARE_METATYPE(Bildschirmmasse)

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

// Whether the field shows its whole text: with the cursor at the end the
// field scrolls to show it, and still its first character is at its left edge.
bool Ganz_sichtbar(QLineEdit* feld)
{
    feld->setCursorPosition(feld->text().size());
    feld->grab(); // the field decides how far to scroll when it is drawn
    return feld->inputMethodQuery(Qt::ImCursorRectangle).toRect().right() < feld->width()
           && feld->cursorPositionAt(QPoint(4, feld->height() / 2)) == 0;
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
    p.programm.dokument.Aendern([](Aufgabensatz& satz) {
        Setzen(satz.Nr(12).Aussagenanfang, QString(100, u'a'));
        Setzen(satz.Nr(12).Aussagenende_3, QString());
    });
    p.Knopf("Speed_letzte_Aufgabe");
    QCOMPARE(Zaehler(p), (QStringList{"100", "9", "9", "0", "9"}));

    // A new task begins empty; typing and deleting count at once.
    p.Knopf("Speed_neue_Aufgabe");
    QCOMPARE(Zaehler(p), (QStringList{"0", "0", "0", "0", "0"}));
    Tippen(p.Feld(4), QStringLiteral("Rhein"));
    QTest::keyClick(p.Feld(4), Qt::Key_Backspace);
    QCOMPARE(Zaehler(p), (QStringList{"0", "0", "0", "0", "4"}));

}

// An umlaut pasted or typed as a letter and a combining mark is taken as the
// one character it stands for, and counted once; what Windows-1252 cannot
// hold stays out.
void Test_Eingabefelder::Zerlegter_Umlaut_wird_ein_Zeichen()
{
    Editor_offen p(3);
    QLineEdit* feld = Gefuelltes_Feld(p, 1, 0);
    feld->insert(u"Ma\u0308rchen"_qs);
    QCOMPARE(feld->text(), u"Märchen"_qs);
    Tippen(feld, u" u\u0308ber \u2192"_qs);
    QCOMPARE(feld->text(), u"Märchen über "_qs);
    QCOMPARE(Zaehler(p).value(1), QStringLiteral("13"));
}

void Test_Eingabefelder::Ganzer_Text_sichtbar_data()
{
    QTest::addColumn<Bildschirmmasse>("bildschirm");
    QTest::addColumn<QChar>("zeichen");

    const struct {
        const char* name;
        Bildschirmmasse bildschirm;
    } bildschirme[] = {
        {"800 x 600", Bildschirm_4_zu_3(800)},
        {"1024 x 768", Bildschirm_4_zu_3(1024)},
        {"1366 x 768 mit Leiste", {1366, QSize(1366, 736), 96, 1}},
        {"1920 x 1080 mit Leiste", {1920, QSize(1920, 1048), 96, 1}},
    };
    // The widest letters there are.
    for (const auto& b : bildschirme)
        for (QChar zeichen : {u'W', u'M'})
            QTest::addRow("%s, %c", b.name, zeichen.toLatin1()) << b.bildschirm << zeichen;
}

// Any text of 100 characters stays whole in every field at every screen
// size: while it is typed, after every keystroke, and when the editor shows
// it from the set.
void Test_Eingabefelder::Ganzer_Text_sichtbar()
{
    QFETCH(Bildschirmmasse, bildschirm);
    QFETCH(QChar, zeichen);
    Editor_offen p(3, bildschirm);
    const int fensterhoehe = p.Editor()->font().pixelSize();
    p.Knopf("Speed_Aufgabe_bearbeiten");
    for (int k = 0; k <= 4; ++k) {
        QLineEdit* feld = p.Feld(k);
        feld->clear();
        for (int n = 1; n <= Volle_Feldlaenge; ++n) {
            Tippen(feld, QString(zeichen));
            QVERIFY2(Ganz_sichtbar(feld), qPrintable(QStringLiteral("Feld %1 bei %2 Zeichen").arg(k).arg(n)));
        }
        QVERIFY(Schrifthoehe(feld) < fensterhoehe);
    }
    p.Knopf("Speed_Bearbeitung_abbrechen");

    // Shown from the set after a short task, whose fields have the window's font.
    p.programm.dokument.Aendern([&](Aufgabensatz& satz) {
        Aufgabe& lang = satz.Nr(3);
        for (int k = 0; k <= 4; ++k)
            Setzen(k == 0 ? lang.Aussagenanfang : Aussagenende(lang, k), QString(Volle_Feldlaenge, zeichen));
    });
    p.Knopf("Speed_erste_Aufgabe");
    for (int k = 0; k <= 4; ++k)
        QCOMPARE(Schrifthoehe(p.Feld(k)), fensterhoehe);
    p.Knopf("Speed_letzte_Aufgabe");
    for (int k = 0; k <= 4; ++k)
        QVERIFY2(Ganz_sichtbar(p.Feld(k)), qPrintable(QStringLiteral("Feld %1 gezeigt").arg(k)));
}

// A short text grows the font back one pixel at each change, never beyond
// the window's font height; a text that needs less never grows it.
void Test_Eingabefelder::Schrift_waechst_schrittweise()
{
    Editor_offen p(3);
    const int fensterhoehe = p.Editor()->font().pixelSize();
    QLineEdit* feld = Gefuelltes_Feld(p, 2, 100);
    const int klein = Schrifthoehe(feld);
    QVERIFY(klein < fensterhoehe - 1);
    feld->clear();
    QCOMPARE(Schrifthoehe(feld), klein + 1);
    Tippen(feld, QStringLiteral("ab"));
    QCOMPARE(Schrifthoehe(feld), klein + 3);
    Tippen(feld, QString(2 * fensterhoehe, u'c'));
    QCOMPARE(Schrifthoehe(feld), fensterhoehe);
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
    QCOMPARE(Schrifthoehe(feld), Kleinste_Feldschrift(1));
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
