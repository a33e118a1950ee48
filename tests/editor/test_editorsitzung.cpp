/*
 * Plays two full sessions on an Editorprogramm: answers, passwords, topics and file names are
 * queued first, then one click on the main window opens the editor and runs the queued step in it.
 * What the step saves is checked in the file, by its size or its bytes, and by playing a game
 * against the expected tasks. The messages collect in the program object over the whole test, so
 * each later comparison has to list the earlier ones too.
 */
#include "test_editorsitzung.h"

#include "editorhilfen.h"
#include "fragetexte.h"
#include "game/tform1.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace {

// The literals must end in a zero, which is how fromUtf16 finds their length. Index k stands for
// ending k + 1, as the panels and the file count the endings from 1.
Aufgabentexte Aufgabe_aus(const char16_t* anfang, std::array<const char16_t*, 4> enden, std::array<bool, 4> wahr)
{
    Aufgabentexte texte;
    texte.Aussagenanfang = QString::fromUtf16(anfang);
    for (int k = 0; k < 4; ++k)
        texte.Aussagenenden[k] = QString::fromUtf16(enden[k]);
    texte.Wahr = wahr;
    return texte;
}

// In the editor: a new set under the topic, its tasks entered one by one,
// saved to the file.
void Satz_schreiben(Editorprogramm& p, const QString& thema, const QList<Aufgabentexte>& aufgaben,
                    const QString& datei)
{
    // Needs the editor open. The topic has to wait in its queue before the menu item opens the
    // topic window; the file name is queued ahead of saving for the same reason.
    p.Thema_vormerken(thema);
    p.Menue(QStringLiteral("neueDatensatzDateianlegen1"));
    for (const Aufgabentexte& aufgabe : aufgaben) {
        p.Knopf(QStringLiteral("Speed_neue_Aufgabe"));
        p.Eintippen(aufgabe);
        p.Knopf(QStringLiteral("Speed_Daten_aktualisieren"));
    }
    p.umgebung.Dateinamen << datei;
    p.Menue(QStringLiteral("speichern1"));
}

// A whole game on the main window, every ending ticked right. Returns the
// task texts the question and ending panels showed, in the order asked.
QList<Aufgabentexte> Richtig_spielen(Editorprogramm& p, const QList<Aufgabentexte>& aufgaben)
{
    QList<Aufgabentexte> gezeigt;
    p.Namen_vormerken(QStringLiteral("Anna"));
    p.umgebung.Antworten << Umgebung::Antwort::Nein; // the result is not saved
    for (int runde = 1; runde <= aufgaben.size(); ++runde) {
        p.Klicken("But_Aufgaben_stellen");
        Aufgabentexte texte;
        texte.Aussagenanfang = p.Element<QLabel>("Panel_Frage")->text();
        for (int k = 1; k <= 4; ++k)
            texte.Aussagenenden[k - 1] = p.Element<QLabel>(QStringLiteral("Panel_Antwort_%1").arg(k))->text();
        // The task is found by its beginning, so no order of asking is assumed. Beginnings must
        // differ within a set: the loop has no break, and of two equal ones the last would win.
        // The truth values returned are therefore copied from the expected tasks; only the texts
        // come from the screen, and it is the points that prove the ticks right.
        for (const Aufgabentexte& aufgabe : aufgaben)
            if (aufgabe.Aussagenanfang == texte.Aussagenanfang)
                texte.Wahr = aufgabe.Wahr;
        for (int k = 1; k <= 4; ++k)
            p.Element<QCheckBox>(QStringLiteral("Check_Antwort_%1").arg(k))->setChecked(texte.Wahr[k - 1]);
        p.Klicken("But_Wahl_abgeschlossen");
        gezeigt << texte;
    }
    return gezeigt;
}

// The task-set file read as a second, independent implementation: str[100]
// fields from the documented offsets, Windows-1252 of Latin-1 letters and "€".
QString Feld_lesen(const QByteArray& datei, qsizetype stelle)
{
    // The byte at stelle is the length and the text starts one byte later. uchar keeps a length
    // above 127 from turning negative where char is signed.
    QString text = QString::fromLatin1(datei.mid(stelle + 1, uchar(datei.at(stelle))));
    // Latin-1 turns byte 0x80 into the control character U+0080, so the euro sign U+20AC has to be
    // put in afterwards.
    return text.replace(QChar(0x80), QChar(0x20AC));
}

Aufgabentexte Aufgabe_lesen(const QByteArray& datei, int t)
{
    // Record 0 is the header with the topic, so tasks count from t = 1. Five text fields of 101
    // bytes, the beginning first, fill offsets 0 to 504 of a record: ending 3 of task 2 starts at
    // 1074 + 303 = 1377.
    const qsizetype satz = 537 * t;
    Aufgabentexte texte;
    texte.Aussagenanfang = Feld_lesen(datei, satz);
    for (int k = 1; k <= 4; ++k) {
        texte.Aussagenenden[k - 1] = Feld_lesen(datei, satz + 101 * k);
        // Bit k belongs to ending k, and bit 0 to none: true, false, true, true is 2 + 8 + 16 =
        // 0x1A.
        texte.Wahr[k - 1] = uchar(datei.at(satz + 505)) & (1 << k);
    }
    return texte;
}

} // namespace

void Test_Editorsitzung::Neuer_Satz_wird_gespeichert_und_gespielt()
{
    Editorprogramm p;
    const QList<Aufgabentexte> aufgaben{
        Aufgabe_aus(u"Paris", {u"ist eine Hauptstadt.", u"liegt an der Seine.", u"liegt am Meer.", u"ist klein."},
                    {true, true, false, false}),
        Aufgabe_aus(u"Bern", {u"liegt in Österreich.", u"liegt an der Aare.", u"ist Bundesstadt.", u"hat Hafen."},
                    {false, true, true, false}),
    };
    const QString datei = p.ordner.Pfad("staedte.AUS");
    p.umgebung.Antworten << Umgebung::Antwort::Nein; // the advice on the delivered password: later
    Passwort_vormerken(p.umgebung, QStringLiteral("TESSARO"));
    // Runs while the click on But_Datenbearbeitung is still in progress, so the locals captured by
    // reference are alive. The step has to leave the editor with BitBtn_zurueck for the session to
    // end.
    p.umgebung.Fensterschritte << [&](QDialog&) {
        Satz_schreiben(p, QStringLiteral("Hauptstädte"), aufgaben, datei);
        p.Knopf(QStringLiteral("BitBtn_zurueck"));
    };
    p.Klicken("But_Datenbearbeitung");

    QCOMPARE(p.umgebung.Modale_Fenster, (QStringList{"Form_Passwort", "Form_Speich", "Form_Thema"}));
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Passwort_Rat});
    // 41 records of 537 bytes, the header and 40 more: the size is the same for two tasks here and
    // for three in the next test.
    QCOMPARE(p.ordner.Lesen("staedte.AUS").size(), 22017);
    QCOMPARE(p.Hauptfenster().windowTitle(), QStringLiteral("  Thema: 'Hauptstädte' (2 Aufgaben)."));
    QVERIFY(p.Element("But_Aufgaben_stellen")->isEnabled());

    const QList<Aufgabentexte> gezeigt = Richtig_spielen(p, aufgaben);
    // Two tasks of four endings, one point for each ending judged right.
    QCOMPARE(p.programm.spiel.Stand().Punkte, 8);
    QCOMPARE(p.programm.spiel.Stand().Punkte_moeglich, 8);
    QVERIFY(gezeigt.contains(aufgaben[0]) && gezeigt.contains(aufgaben[1]));
    QCOMPARE(p.umgebung.Meldungstexte(), (QStringList{Passwort_Rat, Ende_Frage}));
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

// A teacher enters with the initial password, sets her own, writes a set with
// umlauts and "€", saves it, opens it again and plays it; the file holds
// exactly what she typed.
void Test_Editorsitzung::Passwort_Umlaute_und_Euro_bis_zum_Spiel()
{
    Editorprogramm p;
    const QList<Aufgabentexte> aufgaben{
        Aufgabe_aus(u"Ein Brötchen für 0,50 €",
                    {u"ist günstig.", u"kostet 50 Cent.", u"kostet 5 €.", u"ist aus Weißmehl."},
                    {true, true, false, false}),
        Aufgabe_aus(u"Der Euro (€)",
                    {u"gilt in Österreich.", u"gilt in der Schweiz.", u"ersetzte die D-Mark.", u"hat das Zeichen €."},
                    {true, false, true, true}),
        Aufgabe_aus(u"Äpfel und Birnen", {u"sind Obst.", u"sind Gemüse.", u"wachsen an Bäumen.", u"sind Süßigkeiten."},
                    {true, false, true, false}),
    };
    const QString datei = p.ordner.Pfad("preise.AUS");
    // Filled inside the step, while the editor's fields can be read, and compared after the click:
    // a failing QCOMPARE in the lambda would leave only the lambda, not the test.
    Aufgabentexte nach_dem_Oeffnen;
    // She follows the advice the delivered password brings.
    p.umgebung.Antworten << Umgebung::Antwort::Ja;
    Passwort_vormerken(p.umgebung, QStringLiteral("TESSARO"));
    Aenderung_vormerken(p.umgebung, QStringLiteral("Lehrerin"), QStringLiteral("Lehrerin"));
    p.umgebung.Fensterschritte << [&](QDialog&) {
        Satz_schreiben(p, QStringLiteral("Preise in €"), aufgaben, datei);
        // A second, empty set takes the first one's place, so what the fields show after opening
        // comes from the file and not from the typing.
        p.Thema_vormerken(QStringLiteral("leer"));
        p.Menue(QStringLiteral("neueDatensatzDateianlegen1"));
        p.umgebung.Dateinamen << datei;
        p.Menue(QStringLiteral("Dateiffnen1"));
        nach_dem_Oeffnen = p.Felder();
        p.Knopf(QStringLiteral("BitBtn_zurueck"));
    };
    p.Klicken("But_Datenbearbeitung");

    // Form_Passwort_aendern stands before the first Form_Thema: the password is changed before the
    // step begins to write. The second Form_Thema belongs to the empty set.
    QCOMPARE(p.umgebung.Modale_Fenster, (QStringList{"Form_Passwort", "Form_Speich", "Form_Passwort_aendern",
                                                     "Form_Thema", "Form_Thema"}));
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Passwort_Rat});
    QCOMPARE(nach_dem_Oeffnen, aufgaben[0]);
    QCOMPARE(p.Hauptfenster().windowTitle(), QStringLiteral("  Thema: 'Preise in €' (3 Aufgaben)."));

    const QByteArray bytes = p.ordner.Lesen("preise.AUS");
    QCOMPARE(bytes.size(), 22017);
    // The length 0x0B = 11 counts characters, and the euro sign takes the single byte 0x80, so
    // length and text make 12 bytes.
    QCOMPARE(bytes.left(12), QByteArray("\x0B" "Preise in \x80"));
    // The header's second field holds the number of tasks as text.
    QCOMPARE(Feld_lesen(bytes, 101), QStringLiteral("3"));
    // 0x17 = 23 characters. The literal is split because the E of "Ein" would otherwise be read as
    // one more hex digit.
    QCOMPARE(bytes.mid(537, 24), QByteArray("\x17" "Ein Br\xF6tchen f\xFCr 0,50 \x80"));
    for (int t = 1; t <= 3; ++t) {
        QCOMPARE(Aufgabe_lesen(bytes, t), aufgaben[t - 1]);
        // 0x1E covers bits 1 to 4, the four endings; no other bit may be set. The 31 bytes from
        // 506 to the record's end must be zero.
        QCOMPARE(uchar(bytes.at(537 * t + 505)) & ~0x1E, 0);
        QCOMPARE(bytes.mid(537 * t + 506, 31), QByteArray(31, '\0'));
    }

    // The refused old password adds Falsches_Passwort to the messages compared below. The new one
    // was set as "Lehrerin" and is accepted in lower case.
    QVERIFY(!Einlass(p, QStringLiteral("TESSARO")));
    QVERIFY(Einlass(p, QStringLiteral("lehrerin")));
    const QList<Aufgabentexte> gezeigt = Richtig_spielen(p, aufgaben);
    QCOMPARE(p.programm.spiel.Stand().Punkte, 12);
    for (const Aufgabentexte& aufgabe : aufgaben)
        QVERIFY(gezeigt.contains(aufgabe));
    QCOMPARE(p.umgebung.Meldungstexte(), (QStringList{Passwort_Rat, Falsches_Passwort, Ende_Frage}));
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}
