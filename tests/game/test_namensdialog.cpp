/*
 * Drives the name dialog through a running program and checks which name the game ends up with.
 * Each test builds its own Laufendes_Programm, so no state passes between tests. Dialog steps,
 * names and answers are queued first, then a click or menu choice sets them off. The checks
 * afterwards read the game's state and the list of modal windows that came up.
 */
#include "test_namensdialog.h"

#include "laufendes_programm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

QLineEdit* Feld(QDialog& dialog)
{
    // The lookup goes by object name and yields null without a match, so the name here must match
    // the dialog's.
    return dialog.findChild<QLineEdit*>(QStringLiteral("Edit_Namen"));
}

void Ok(QDialog& dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("BitBtn_Ok")), Qt::LeftButton);
}

} // namespace

void Test_Namensdialog::Leeres_Feld_wird_nicht_angenommen()
{
    Laufendes_Programm p;
    // All flags start as false, so the checks after the menu call also fail if the queued step
    // never runs.
    bool offen_nach_ok = false, fokus_im_feld = false, offen_nach_schliessen = false, offen_nach_escape = false;
    p.umgebung.Fensterschritte << [&](QDialog& dialog) {
        // A failing QCOMPARE returns only from this lambda; the rest of the step is skipped and
        // the test function goes on.
        QCOMPARE(dialog.windowTitle(), QStringLiteral("   Namen eingeben"));
        Ok(dialog);
        offen_nach_ok = dialog.isVisible();
        fokus_im_feld = dialog.focusWidget() == Feld(dialog);
        // With the field still empty, closing is refused too and the dialog stays visible.
        dialog.close();
        offen_nach_schliessen = dialog.isVisible();
        // With text, Escape still does nothing, and the close box closes without taking it.
        Tippen(Feld(dialog), QStringLiteral("Bert"));
        QTest::keyClick(Feld(dialog), Qt::Key_Escape);
        offen_nach_escape = dialog.isVisible();
        dialog.close();
    };
    p.Menue_waehlen("Namenndern1");

    QVERIFY(offen_nach_ok);
    QVERIFY(fokus_im_feld);
    QVERIFY(offen_nach_schliessen);
    QVERIFY(offen_nach_escape);
    QCOMPARE(p.umgebung.Modale_Fenster, QStringList{QStringLiteral("Form_Name")});
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
    QCOMPARE(p.programm.spiel.Stand().Spielername, QStringLiteral("Wer ist da ?"));
}

void Test_Namensdialog::Jedes_Spiel_fragt_mit_leerem_Feld()
{
    Laufendes_Programm p;
    p.Namen_vormerken(QStringLiteral("Anna Maria"));
    p.Klicken("But_Aufgaben_stellen");
    QCOMPARE(p.programm.spiel.Stand().Spielername, QStringLiteral("Anna Maria"));
    QCOMPARE(p.programm.spiel.Stand().Anzahl_gestellt, 1);
    // Queued before the click because the questions come up while the stop is being handled.
    p.umgebung.Antworten << Umgebung::Antwort::Ja << Umgebung::Antwort::Nein;
    p.Klicken("But_Stopp");

    // The next game asks again; typing and the close box keep the first name.
    QString feld_beim_oeffnen = QStringLiteral("nicht geleert");
    p.umgebung.Fensterschritte << [&](QDialog& dialog) {
        feld_beim_oeffnen = Feld(dialog)->text();
        Tippen(Feld(dialog), QStringLiteral("Carla"));
        dialog.close();
    };
    p.Klicken("But_Aufgaben_stellen");
    // The variable started with a non-empty text, so this also fails if the dialog step never ran.
    QCOMPARE(feld_beim_oeffnen, QString());
    QCOMPARE(p.programm.spiel.Stand().Spielername, QStringLiteral("Anna Maria"));
    // Closing the dialog without OK does not cancel the start: the new game has its first task,
    // and the count is 1 again rather than 2.
    QCOMPARE(p.programm.spiel.Stand().Anzahl_gestellt, 1);
    QCOMPARE(p.umgebung.Modale_Fenster, (QStringList{QStringLiteral("Form_Name"), QStringLiteral("Form_Name")}));

    // Further tasks of the same game do not ask.
    p.Klicken("But_Wahl_abgeschlossen");
    p.Klicken("But_Aufgaben_stellen");
    QCOMPARE(p.umgebung.Modale_Fenster.size(), 2);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Namensdialog::Eingabe_begrenzt_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("name");

    // Of the 26 letters typed the first 20 remain, ending at "t".
    QTest::newRow("20 Zeichen") << QStringLiteral("Abcdefghijklmnopqrstuvwxyz") << QStringLiteral("Abcdefghijklmnopqrst");
    // Blanks count as input: they are neither trimmed nor treated as an empty field.
    QTest::newRow("nur Leerzeichen") << QStringLiteral("   ") << QStringLiteral("   ");
    QTest::newRow("Umlaute und Euro") << QStringLiteral("Jörg €ß") << QStringLiteral("Jörg €ß");
    // Only the character that cannot be stored is dropped; the rest of the name is kept.
    QTest::newRow("nicht speicherbar") << QStringLiteral("Łukasz") << QStringLiteral("ukasz");
}

void Test_Namensdialog::Eingabe_begrenzt()
{
    QFETCH(QString, getippt);
    QFETCH(QString, name);
    Laufendes_Programm p;
    p.Namen_vormerken(getippt);
    p.Menue_waehlen("Namenndern1");
    QCOMPARE(p.programm.spiel.Stand().Spielername, name);
}

void Test_Namensdialog::Namen_aendern_waehrend_des_Spiels()
{
    Laufendes_Programm p;
    p.Namen_vormerken(QStringLiteral("Anna"));
    p.Klicken("But_Aufgaben_stellen");
    // Remembered to show that renaming draws no other task.
    const int aufgabe = p.programm.spiel.Stand().Aktuelle_Aufgabe;

    p.Namen_vormerken(QStringLiteral("Bert"));
    p.Menue_waehlen("Namenndern1");

    const Spielstand& stand = p.programm.spiel.Stand();
    QCOMPARE(stand.Spielername, QStringLiteral("Bert"));
    QCOMPARE(stand.Anzahl_gestellt, 1);
    QCOMPARE(stand.Aktuelle_Aufgabe, aufgabe);
    QCOMPARE(p.programm.spiel.Phase(), Spielphase::Wahl_offen);
    QVERIFY(p.Element("But_Wahl_abgeschlossen")->isEnabled());

    // The game is recorded under the new name: the log's first field is a
    // length byte and the name's characters.
    p.umgebung.Antworten << Umgebung::Antwort::Ja << Umgebung::Antwort::Nein;
    p.Klicken("But_Stopp");
    // Must come before the file is read, or the record might not be written yet.
    p.programm.ergebnisse.Protokoll_abwarten();
    const QByteArray protokoll = p.ordner.Lesen("Erg_Gesa.GES");
    QCOMPARE(protokoll.size(), 156);
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // "B" and "e" would become part of it. Five bytes are compared, the length 4 and four letters.
    QCOMPARE(protokoll.mid(0, 5), QByteArray("\x04" "Bert"));
}
