/*
 * Drives the password gate in front of the editor, and the dialog that changes the password,
 * through the program's own windows. Each test queues what is to happen in the modal dialogs
 * (Fensterschritte) and the replies to message boxes (Antworten) before the click or menu call
 * that brings them up, because the lines after that call already check the outcome. The outcome is
 * read from the recorded window names, message texts and unexpected events, and from the bytes of
 * the password file before and after. Steps and replies queued too late, or in another order than
 * the windows need them, break a test.
 */
#include "test_passwortfenster.h"

#include "editorhilfen.h"
#include "game/tform1.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Antwort = Umgebung::Antwort;

const QString Datei_fehlt_Warnung = QStringLiteral(
    "Die Datei P_3.SICkonnte nicht geöffnet werden !Diese Datei existiert nicht oder ist fehlerhaft.");

// Where the Tab key goes from the control, past controls that take no focus.
QWidget* Naechstes_mit_Tab(QWidget* element)
{
    // Steps on at least once, so the control itself is not its own answer while another one takes
    // Tab. Disabled controls are not passed over: the dialog test below finds the confirmation
    // field and OK while both are still closed. The chain is a ring, so some control in it has to
    // accept Tab or the loop does not end.
    do
        element = element->nextInFocusChain();
    while (!(element->focusPolicy() & Qt::TabFocus));
    return element;
}

// The colour group is the caller's choice because the label checked below stays disabled
// throughout; what changes is the colour in its Disabled group.
QColor Textfarbe(QWidget* element, QPalette::ColorGroup gruppe)
{
    return element->palette().color(gruppe, QPalette::WindowText);
}

} // namespace

void Test_Passwortfenster::Einlass_data()
{
    // "knopf" is the object name of the button to press, "editor" tells whether the gate must
    // open, and "meldungen" lists every message text expected, in order.
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<bool>("editor");
    QTest::addColumn<QStringList>("meldungen");

    // The delivered password brings its advice, here left for later.
    QTest::newRow("richtig") << "TESSARO" << "OKBtn" << true << QStringList{Passwort_Rat};
    QTest::newRow("klein getippt") << "tessaro" << "OKBtn" << true << QStringList{Passwort_Rat};
    // One letter short, so a mere beginning of the password must not be enough.
    QTest::newRow("falsch") << "TESSAR" << "OKBtn" << false << QStringList{Falsches_Passwort};
    QTest::newRow("abgebrochen") << "TESSARO" << "CancelBtn" << false << QStringList();
}

void Test_Passwortfenster::Einlass()
{
    QFETCH(QString, getippt);
    QFETCH(QString, knopf);
    QFETCH(bool, editor);
    QFETCH(QStringList, meldungen);
    Laufendes_Programm p;
    // Starts with a text the field cannot show, so the comparison with the empty string fails if
    // the queued step did not run at all.
    QString titel, beim_oeffnen = QStringLiteral("nicht gezeigt");
    bool fokus = false;
    // Runs inside the click further down and hands its findings out through the captured locals. A
    // failing QCOMPARE in here returns from the lambda alone, before the button is pressed, so
    // most findings are compared after the click instead.
    p.umgebung.Fensterschritte << [&](QDialog& dialog) {
        auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("Password"));
        titel = dialog.windowTitle();
        beim_oeffnen = feld->text();
        fokus = dialog.focusWidget() == feld;
        QCOMPARE(feld->echoMode(), QLineEdit::Password);
        Tippen(feld, getippt);
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(knopf), Qt::LeftButton);
    };
    // The right password leads on to the advice and then into the editor. Both need their reply
    // and their way out queued before the click; in the other rows nothing would use them up.
    if (editor) {
        p.umgebung.Antworten << Antwort::Nein;
        Editor_verlassen(p.umgebung);
    }
    p.Klicken("But_Datenbearbeitung");

    QCOMPARE(titel, QStringLiteral("Paßwort-Dialog"));
    QCOMPARE(beim_oeffnen, QString());
    QVERIFY(fokus);
    QStringList fenster{QStringLiteral("Form_Passwort")};
    if (editor)
        fenster << QStringLiteral("Form_Speich");
    QCOMPARE(p.umgebung.Modale_Fenster, fenster);
    QCOMPARE(p.umgebung.Meldungstexte(), meldungen);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
    QVERIFY(p.Hauptfenster().isActiveWindow());

    // The field is emptied before every showing.
    p.umgebung.Fensterschritte << [&](QDialog& dialog) {
        beim_oeffnen = dialog.findChild<QLineEdit*>(QStringLiteral("Password"))->text();
        // Leaves without an attempt; this second showing is there for the emptied field alone.
        dialog.reject();
    };
    p.Klicken("But_Datenbearbeitung");
    QCOMPARE(beim_oeffnen, QString());
}

void Test_Passwortfenster::Passwortdatei_fehlt_oder_ist_kurz_data()
{
    QTest::addColumn<bool>("vorhanden");
    QTest::addColumn<QStringList>("meldungen");

    QTest::newRow("fehlt") << false << QStringList{Datei_fehlt_Warnung, QStringLiteral("Datei nicht gefunden")};
    QTest::newRow("kurz") << true << QStringList{QStringLiteral("Versuch hinter dem Dateiende zu lesen")};
}

void Test_Passwortfenster::Passwortdatei_fehlt_oder_ist_kurz()
{
    QFETCH(bool, vorhanden);
    QFETCH(QStringList, meldungen);
    // The delivered file goes in both rows. The row "kurz" then gets 101 bytes, one less than the
    // 102 of a whole record, so the file opens but reading it runs past the end.
    Laufendes_Programm p(800, 96, [&](Testordner& ordner) {
        QFile::remove(ordner.Pfad(Passwortdatei));
        if (vorhanden)
            ordner.Schreiben(Passwortdatei, QByteArray(101, 'A'));
    });
    p.Klicken("But_Datenbearbeitung");
    QCOMPARE(p.umgebung.Meldungstexte(), meldungen);
    // The missing file brings two messages, a warning and then an error. The short one brings a
    // single error, which is then both first and last entry, so both checks look at the same
    // message.
    QCOMPARE(p.umgebung.Meldungen.constFirst().symbol,
             vorhanden ? Umgebung::Symbol::Fehler : Umgebung::Symbol::Warnung);
    QCOMPARE(p.umgebung.Meldungen.constLast().symbol, Umgebung::Symbol::Fehler);
    // Both failures come before the password window is shown, so there is nothing to type into.
    QVERIFY(p.umgebung.Modale_Fenster.isEmpty());
}

// A file dialog may change the current folder; the gate still reads the
// password file of the working folder, and a new password is written there.
void Test_Passwortfenster::Passwortdatei_bleibt_im_Arbeitsordner()
{
    Editorprogramm p;
    QTemporaryDir anderswo;
    p.Dateidialog_wechselt_Ordner(anderswo.path());

    const QByteArray vorher = p.ordner.Lesen(Passwortdatei);
    Passwort_wechseln(p, QStringLiteral("TESSARO"), QStringLiteral("Lehrerin"), QStringLiteral("Lehrerin"));
    // The extra parentheses keep the macro from taking the commas in the braces as separators
    // between its own arguments.
    QCOMPARE(p.umgebung.Modale_Fenster, (QStringList{"Form_Passwort", "Form_Speich", "Form_Passwort_aendern"}));
    QVERIFY(p.ordner.Lesen(Passwortdatei) != vorher);
    // Hidden is part of the filter so that a leftover dot file in the other folder counts as well.
    QVERIFY(QDir(anderswo.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Passwort_Rat});
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Passwortfenster::Rat_zum_mitgelieferten_Passwort_data()
{
    QTest::addColumn<QString>("passwort");
    QTest::addColumn<Umgebung::Antwort>("antwort");
    QTest::addColumn<QStringList>("fenster");

    // Antwort::Ok in the last row is not a reply to anything: it marks the case where no advice
    // may come, and the test queues no answer for it.
    const QStringList mit_aenderung{"Form_Passwort", "Form_Speich", "Form_Passwort_aendern"};
    QTest::newRow("Später") << "tessaro" << Antwort::Nein << QStringList{"Form_Passwort", "Form_Speich"};
    QTest::newRow("Paßwort ändern") << "TESSARO" << Antwort::Ja << mit_aenderung;
    QTest::newRow("eigenes Passwort") << "LEHRERIN" << Antwort::Ok << QStringList{"Form_Passwort", "Form_Speich"};
}

// Whoever enters with the password the guide names is told, once in a run,
// to change it, and can go to the change dialog at once.
void Test_Passwortfenster::Rat_zum_mitgelieferten_Passwort()
{
    QFETCH(QString, passwort);
    QFETCH(Umgebung::Antwort, antwort);
    QFETCH(QStringList, fenster);
    Editorprogramm p;
    if (passwort == QStringLiteral("LEHRERIN"))
        Passwortsatz_schreiben(Passwortsatz_aufbauen(passwort, Schneller_Aufwand), p.ordner.Pfad(Passwortdatei));
    // Read after the file may have been replaced above, so that in the row with the teacher's own
    // password the replacement does not count as a change.
    const QByteArray vorher = p.ordner.Lesen(Passwortdatei);
    if (antwort != Antwort::Ok)
        p.umgebung.Antworten << antwort;
    // The advice comes as soon as the editor is on the screen, before the
    // teacher does anything there, and its button opens the change dialog.
    Passwort_vormerken(p.umgebung, passwort);
    if (antwort == Antwort::Ja)
        Aenderung_vormerken(p.umgebung, QStringLiteral("Lehrerin"), QStringLiteral("Lehrerin"));
    bool editor_sichtbar_beim_Rat = false;
    // Queued after the change dialog's step, although the editor opens first: the advice and the
    // change dialog come before anything is done in the editor, so this click on the way back is
    // the last step.
    p.umgebung.Fensterschritte << [&](QDialog& editor) {
        editor_sichtbar_beim_Rat = editor.isVisible();
        QTest::mouseClick(editor.findChild<QAbstractButton*>(QStringLiteral("BitBtn_zurueck")), Qt::LeftButton);
    };
    p.Klicken("But_Datenbearbeitung");

    QCOMPARE(p.umgebung.Meldungstexte(), antwort == Antwort::Ok ? QStringList() : QStringList{Passwort_Rat});
    // Without advice the list is empty and index 0 would be out of range, hence the condition.
    if (antwort != Antwort::Ok)
        QCOMPARE(p.umgebung.Meldungen[0].knoepfe, Umgebung::Knoepfe::Aendern_Spaeter);
    QCOMPARE(p.umgebung.Modale_Fenster, fenster);
    // Compares two truth values, so the file must change after "Ja" and must stay byte for byte
    // the same in the other rows.
    QCOMPARE(p.ordner.Lesen(Passwortdatei) != vorher, antwort == Antwort::Ja);
    QVERIFY(editor_sichtbar_beim_Rat);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());

    // Entering again in the same run recommends nothing more.
    Passwort_vormerken(p.umgebung, antwort == Antwort::Ja ? QStringLiteral("LEHRERIN") : passwort);
    // No reply is queued for this second visit; the advice coming again would show in the message
    // count below.
    p.umgebung.Fensterschritte << [](QDialog& editor) {
        QTest::mouseClick(editor.findChild<QAbstractButton*>(QStringLiteral("BitBtn_zurueck")), Qt::LeftButton);
    };
    p.Klicken("But_Datenbearbeitung");
    // Two editor windows in all prove that the second visit got in too. Without this, a refusal at
    // the gate could pass for missing advice.
    QCOMPARE(p.umgebung.Modale_Fenster.count(QStringLiteral("Form_Speich")), 2);
    QCOMPARE(p.umgebung.Meldungen.size(), antwort == Antwort::Ok ? 0 : 1);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Passwortfenster::Passwort_aendern_data()
{
    QTest::addColumn<QString>("neu");
    QTest::addColumn<QString>("bestaetigt");
    QTest::addColumn<QString>("meldung");
    // In the rows that must not save, this is the old password, which has to go on working.
    QTest::addColumn<QString>("danach");   // typed at the next pass through the gate
    QTest::addColumn<bool>("gespeichert");

    QTest::newRow("bestätigt") << "Lehrerin" << "Lehrerin" << "" << "lehrerin" << true;
    QTest::newRow("Umlaut") << "grün" << "grün" << "" << "GRÜN" << true;
    // The new password's field drops the hyphen while typing, so "ä-b" arrives as "äb" and agrees
    // with the confirmation.
    QTest::newRow("Bindestrich fällt weg") << "ä-b" << "äb" << "" << "äb" << true;
    QTest::newRow("beide leer") << "" << "" << "" << "" << true;
    // Of 25 letters the first 20 count: a to t, typed at the next visit, open the gate.
    QTest::newRow("25 Zeichen") << "abcdefghijklmnopqrstuvwxy" << "abcdefghijklmnopqrstuvwxy" << ""
                                << "abcdefghijklmnopqrst" << true;
    QTest::newRow("nur Bestätigung") << "" << "x" << "Es wurde kein Passwort eingegeben!" << "TESSARO" << false;
    QTest::newRow("nicht bestätigt") << "abc" << "abd" << "Das Passwort wurde nicht richtig bestaetigt !" << "TESSARO"
                                     << false;
}

void Test_Passwortfenster::Passwort_aendern()
{
    QFETCH(QString, neu);
    QFETCH(QString, bestaetigt);
    QFETCH(QString, meldung);
    QFETCH(QString, danach);
    QFETCH(bool, gespeichert);
    Editorprogramm p;
    const QByteArray vorher = p.ordner.Lesen(Passwortdatei);
    Passwort_wechseln(p, QStringLiteral("TESSARO"), neu, bestaetigt);

    QCOMPARE(p.umgebung.Modale_Fenster, (QStringList{"Form_Passwort", "Form_Speich", "Form_Passwort_aendern"}));
    // The advice comes first in every row, because the gate is passed with the delivered password
    // before the change dialog opens.
    const QStringList meldungen = meldung.isEmpty() ? QStringList{Passwort_Rat} : QStringList{Passwort_Rat, meldung};
    QCOMPARE(p.umgebung.Meldungstexte(), meldungen);
    const QByteArray nachher = p.ordner.Lesen(Passwortdatei);
    QCOMPARE(nachher != vorher, gespeichert);
    // Skips the length byte in front of the field. This also holds where nothing was saved, since
    // the delivered file is hashed already.
    QVERIFY(nachher.mid(1).startsWith("$argon2id$"));
    // The leading :: picks the free helper; inside this class the plain name would mean the test
    // slot Einlass.
    QVERIFY(::Einlass(p, danach));
    // A refused attempt adds its own message, so this has to stay behind the comparison of the
    // message texts above.
    if (gespeichert)
        QVERIFY(!::Einlass(p, QStringLiteral("TESSARO")));
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

// The password file that comes with the program is the same in every build;
// a password set in the editor gets a fresh random salt, every time, also
// when it is the delivered one again.
void Test_Passwortfenster::Jedes_neue_Passwort_mit_frischem_Salz()
{
    Editorprogramm p;
    QByteArrayList dateien = {p.ordner.Lesen(Passwortdatei)};
    for (int i = 0; i < 2; ++i) {
        Passwort_wechseln(p, QStringLiteral("TESSARO"), QStringLiteral("tessaro"), QStringLiteral("tessaro"));
        dateien << p.ordner.Lesen(Passwortdatei);
    }
    // A set drops equal entries. Three files, the delivered one and two written for the same
    // password, leave three entries only if no two of them are alike.
    QCOMPARE(QSet<QByteArray>(dateien.begin(), dateien.end()).size(), 3);
    QVERIFY(::Einlass(p, QStringLiteral("TESSARO")));
    // The gate was passed three times with the delivered password in one run, twice in the loop
    // and once here, and the advice still came once.
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Passwort_Rat});
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Passwortfenster::Aenderungsdialog_Freigaben()
{
    Editor_offen p;
    const QColor grau(128, 128, 128);
    p.umgebung.Fensterschritte << [&](QDialog& dialog) {
        auto* neues = dialog.findChild<QLineEdit*>(QStringLiteral("Edit_neues_Passwort"));
        auto* bestaetigung = dialog.findChild<QLineEdit*>(QStringLiteral("Edit_neues_Passwort_bestaetigen"));
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("Label_Passwort_bestaetigen"));
        auto* ok = dialog.findChild<QAbstractButton*>(QStringLiteral("OKBtn"));
        auto* abbrechen = dialog.findChild<QAbstractButton*>(QStringLiteral("CancelBtn"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("   Paßwort  ändern"));
        QCOMPARE(dialog.focusWidget(), neues);
        // Cancel lies before OK on the way of the Tab key. The order is read from the focus chain
        // because real Tab presses would skip the controls that are still disabled.
        QCOMPARE(Naechstes_mit_Tab(neues), bestaetigung);
        QCOMPARE(Naechstes_mit_Tab(bestaetigung), abbrechen);
        QCOMPARE(Naechstes_mit_Tab(abbrechen), ok);
        QVERIFY(!label->isEnabled() && !bestaetigung->isEnabled() && !ok->isEnabled());
        QCOMPARE(Textfarbe(label, QPalette::Disabled), grau);

        // Typing in the new password's field opens the confirmation. The label only turns from
        // grey to black and stays disabled, and OK waits for the confirmation itself.
        Tippen(neues, QStringLiteral("ab-"));
        QCOMPARE(neues->text(), QStringLiteral("ab"));
        QCOMPARE(Textfarbe(label, QPalette::Disabled), QColor(Qt::black));
        QVERIFY(!label->isEnabled());
        QVERIFY(bestaetigung->isEnabled());
        QVERIFY(!ok->isEnabled());

        // Enter goes on to the empty confirmation.
        QTest::keyClick(neues, Qt::Key_Return);
        QCOMPARE(dialog.focusWidget(), bestaetigung);
        QVERIFY(dialog.isVisible());

        // Any change of the confirmation opens OK for good.
        Tippen(bestaetigung, QStringLiteral("a"));
        QVERIFY(ok->isEnabled());
        // Takes away the only letter, so the confirmation is empty again while OK stays open.
        QTest::keyClick(bestaetigung, Qt::Key_Backspace);
        QVERIFY(ok->isEnabled());

        // Now Enter in the new password's field presses OK.
        neues->setFocus();
        // At this point "ab" stands against an empty confirmation, so pressing OK closes the
        // dialog with the refusal checked below, which also proves that Enter reached the button.
        QTest::keyClick(neues, Qt::Key_Return);
    };
    p.Menue(QStringLiteral("Pawortndern1"));
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{QStringLiteral("Das Passwort wurde nicht richtig bestaetigt !")});

    // The next showing starts empty, with the label grey and OK closed again.
    p.umgebung.Fensterschritte << [&](QDialog& dialog) {
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("Edit_neues_Passwort"))->text(), QString());
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("Edit_neues_Passwort_bestaetigen"))->text(), QString());
        QCOMPARE(Textfarbe(dialog.findChild<QLabel*>(QStringLiteral("Label_Passwort_bestaetigen")), QPalette::Disabled),
                 grau);
        QVERIFY(!dialog.findChild<QAbstractButton*>(QStringLiteral("OKBtn"))->isEnabled());
        dialog.reject();
    };
    p.Menue(QStringLiteral("Pawortndern1"));
    // Still the one message from the first showing: leaving by reject compares nothing and reports
    // nothing.
    QCOMPARE(p.umgebung.Meldungen.size(), 1);
    QCOMPARE(p.umgebung.Modale_Fenster, QStringList(2, QStringLiteral("Form_Passwort_aendern")));
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

// A password file of the older layout, as another program wrote it, keeps
// opening the editor; the next change stores the hashed form.
void Test_Passwortfenster::Aelterer_Passwortsatz_oeffnet_den_Editor()
{
    Editorprogramm p;
    // Replaces the delivered file, so its password must be refused in the next line, while the six
    // letters stored here open the gate, also when typed small.
    p.ordner.Schreiben(Passwortdatei, Passwortsatz_alt("LEHRER", 6));
    QVERIFY(!::Einlass(p, QStringLiteral("TESSARO")));
    QVERIFY(::Einlass(p, QStringLiteral("lehrer")));

    Passwort_wechseln(p, QStringLiteral("LEHRER"), QStringLiteral("Neu"), QStringLiteral("Neu"));
    QVERIFY(p.ordner.Lesen(Passwortdatei).mid(1).startsWith("$argon2id$"));
    QVERIFY(::Einlass(p, QStringLiteral("neu")));
    QVERIFY(!::Einlass(p, QStringLiteral("LEHRER")));
    // One message for each of the two refused attempts and no advice, because the delivered
    // password did not open the gate in this run.
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList(2, Falsches_Passwort));
}

void Test_Passwortfenster::Schreibfehler_laesst_die_alte_Datei()
{
    Editor_offen p;
    const QByteArray vorher = p.ordner.Lesen(Passwortdatei);
    const QByteArray ordnername = QFile::encodeName(p.ordner.Pfad(QStringLiteral(".")));
    // Without write permission on the folder no file in it can be created, renamed or removed.
    // Root is not held back by that, which is why the change below runs as an ordinary user.
    QCOMPARE(::chmod(ordnername.constData(), 0555), 0);
    // The file of the user (nobody, whom Als_gewoehnlicher_Nutzer becomes):
    // the refusal is the folder's, told as it is.
    if (::geteuid() == 0)
        QCOMPARE(::chown(QFile::encodeName(p.ordner.Pfad(Passwortdatei)).constData(), 65534, -1), 0);
    {
        // The braces end the life of this object before the folder's mode is set back and the file
        // is read again.
        Als_gewoehnlicher_Nutzer nutzer;
        Aenderung_vormerken(p.umgebung, QStringLiteral("Neu"), QStringLiteral("Neu"));
        p.Menue(QStringLiteral("Pawortndern1"));
    }
    ::chmod(ordnername.constData(), 0755);
    // The comparisons wait until the folder is writable again: a failing QCOMPARE returns at once
    // and would otherwise leave it locked.
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{QStringLiteral("Dateizugriff verweigert")});
    QCOMPARE(p.ordner.Lesen(Passwortdatei), vorher);
}
