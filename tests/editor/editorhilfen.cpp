/*
 * Drives the question editor from tests through its real widgets and supplies predictable task
 * sets to compare against. Modal windows block the click that opens them, so what happens inside
 * one is queued beforehand in Fensterschritte, in the order the windows will appear, and only then
 * is the opening button pressed. Answers to message boxes wait in a queue of their own, Antworten.
 * A helper whose expected window or question may not appear takes its unused entry back, which
 * keeps both queues in step for the next visit.
 */
#include "editorhilfen.h"

#include "editor/tform_speich.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <sodium.h>

// The lowest cost libsodium accepts for crypto_pwhash, which keeps tests that hash passwords
// short.
const Hashaufwand Schneller_Aufwand{crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};

const QString Keine_Aufgaben = QStringLiteral(
    "Es liegen keine Aufgaben mehr vor.\nErzeuge neue Aufgaben oder öffne eine\nandere Aufgaben-Datei.");
const QString Erst_aktualisieren = QStringLiteral("Aktualisiere zunächst die neue\nbzw. geänderte Aufgabe oder\nbreche "
                                                   "die Eingabe bzw. die Änderung\nder Aufgabe ab!");
const QString Sichern_Frage =
    QStringLiteral("Willst Du die Änderungen des aktuellen\nDatensatzes zunächst in einer Datei \nspeichern ?");
const QString Falsches_Passwort = QStringLiteral("Das war nicht das Passwort !");
// Passwort_wechseln recognises the advice by comparing this whole text, so line breaks and
// spelling must match the message exactly.
const QString Passwort_Rat = QStringLiteral(
    "Die Aufgabenbearbeitung wurde mit dem mitgelieferten\nPaßwort geöffnet. Es steht in der Einführung, die auch\n"
    "Schüler lesen können: Mit ihm kann jeder alle Aufgaben\nund ihre Lösungen sehen.\n\nÄndere das Paßwort am "
    "besten gleich jetzt.");

// The truth values are the four lowest bits of t: 5 is binary 0101, so statements 1 and 3 are
// true, 2 and 4 false. The pattern repeats after 16 tasks, but the number in the texts keeps every
// task distinct.
Aufgabentexte Erzeugte_Aufgabe(int t)
{
    Aufgabentexte texte;
    texte.Aussagenanfang = QStringLiteral("Anfang %1").arg(t);
    for (int k = 1; k <= 4; ++k) {
        texte.Aussagenenden[k - 1] = QStringLiteral("Ende %1.%2").arg(t).arg(k);
        texte.Wahr[k - 1] = (t >> (k - 1)) & 1;
    }
    return texte;
}

// All Max_Aufgaben places are filled, whatever n is; n only goes into the header as the count.
// Entries beyond the count therefore hold recognisable text too.
std::unique_ptr<Aufgabensatz> Erzeugter_Satz(int n)
{
    auto satz = std::make_unique<Aufgabensatz>();
    Setzen(satz->Kopf.Satz_Thema, QStringLiteral("Testsatz"));
    Setzen(satz->Kopf.Satz_Anzahl, QString::number(n));
    for (int t = 1; t <= Max_Aufgaben; ++t) {
        const Aufgabentexte texte = Erzeugte_Aufgabe(t);
        Aufgabe& aufgabe = satz->Nr(t);
        Setzen(aufgabe.Aussagenanfang, texte.Aussagenanfang);
        for (int k = 1; k <= 4; ++k) {
            Setzen(Aussagenende(aufgabe, k), texte.Aussagenenden[k - 1]);
            Setze_wahr(aufgabe, k, texte.Wahr[k - 1]);
        }
    }
    return satz;
}

// Copies the whole object representation, so a comparison also covers bytes outside the visible
// texts, such as what follows a shorter string in its field.
QByteArray Bytes(const Aufgabensatz& satz)
{
    return QByteArray(reinterpret_cast<const char*>(&satz), sizeof satz);
}

// Yields 102 bytes: the value 100, a field of 100 letters, then laenge. The password characters
// replace every fifth letter, the first at index 4 and the twentieth at index 99; further ones are
// dropped. laenge is written as given and need not agree with zeichen.
QByteArray Passwortsatz_alt(const QByteArray& zeichen, int laenge)
{
    QByteArray feld;
    for (int p = 1; p <= 100; ++p)
        feld.append(char('A' + p % 26));
    for (int i = 1; i <= std::min<int>(zeichen.size(), 20); ++i)
        feld[5 * i - 1] = zeichen[i - 1];
    return char(100) + feld + char(laenge);
}

void Passwort_vormerken(Skript_Umgebung& umgebung, const QString& text, const QString& knopf)
{
    // The strings are captured by value because the step runs after this function has returned.
    umgebung.Fensterschritte << [text, knopf](QDialog& dialog) {
        Tippen(dialog.findChild<QLineEdit*>(QStringLiteral("Password")), text);
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(knopf), Qt::LeftButton);
    };
}

void Editor_verlassen(Skript_Umgebung& umgebung)
{
    umgebung.Fensterschritte << [](QDialog& editor) {
        QTest::mouseClick(editor.findChild<QAbstractButton*>(QStringLiteral("BitBtn_zurueck")), Qt::LeftButton);
    };
}

bool Einlass(Laufendes_Programm& p, const QString& passwort)
{
    // Only windows opened from here on count; an earlier visit may already have listed
    // Form_Speich.
    const qsizetype vorher = p.umgebung.Modale_Fenster.size();
    Passwort_vormerken(p.umgebung, passwort);
    Editor_verlassen(p.umgebung);
    p.Klicken("But_Datenbearbeitung");
    const bool offen = p.umgebung.Modale_Fenster.mid(vorher).contains(QStringLiteral("Form_Speich"));
    // Without the editor no window has used the second step, and it would otherwise be run by some
    // later window.
    if (!offen)
        p.umgebung.Fensterschritte.removeLast(); // the editor's step, unused
    return offen;
}

void Aenderung_vormerken(Skript_Umgebung& umgebung, const QString& neu, const QString& bestaetigt)
{
    umgebung.Fensterschritte << [neu, bestaetigt](QDialog& dialog) {
        auto* neues = dialog.findChild<QLineEdit*>(QStringLiteral("Edit_neues_Passwort"));
        auto* bestaetigung = dialog.findChild<QLineEdit*>(QStringLiteral("Edit_neues_Passwort_bestaetigen"));
        // Typing a letter and deleting it makes both fields see an edit even when neu or
        // bestaetigt is empty.
        for (QLineEdit* feld : {neues, bestaetigung}) {
            Tippen(feld, QStringLiteral("y"));
            QTest::keyClick(feld, Qt::Key_Backspace);
        }
        Tippen(neues, neu);
        Tippen(bestaetigung, bestaetigt);
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
    };
}

void Passwort_wechseln(Editorprogramm& p, const QString& passwort, const QString& neu, const QString& bestaetigt)
{
    // The delivered password brings the advice first, once in a run; it is
    // the first question of the visit and is left for later.
    const bool rat_moeglich = Wie_eingegeben(passwort) == Mitgeliefertes_Passwort;
    const qsizetype meldungen_vorher = p.umgebung.Meldungen.size();
    // Put in front of answers the caller has already queued, since the advice is asked before
    // their questions.
    if (rat_moeglich)
        p.umgebung.Antworten.prepend(Umgebung::Antwort::Nein);
    Passwort_vormerken(p.umgebung, passwort);
    // The step for the password dialog is queued from inside the editor, directly before the menu
    // entry opens that dialog. Capturing p by reference works because the step runs during the
    // Klicken below.
    p.umgebung.Fensterschritte << [&p, neu, bestaetigt](QDialog&) {
        Aenderung_vormerken(p.umgebung, neu, bestaetigt);
        p.Menue(QStringLiteral("Pawortndern1"));
        p.Knopf(QStringLiteral("BitBtn_zurueck"));
    };
    p.Klicken("But_Datenbearbeitung");
    const auto rat = [](const Skript_Umgebung::Meldung_gezeigt& m) { return m.text == Passwort_Rat; };
    // No advice among the messages of this visit means the extra answer is still at the front;
    // left there, it would shift all the caller's answers by one.
    if (rat_moeglich && std::none_of(p.umgebung.Meldungen.cbegin() + meldungen_vorher, p.umgebung.Meldungen.cend(), rat))
        p.umgebung.Antworten.removeFirst();
}

Editorprogramm::Editorprogramm(int n, int bildschirmbreite) : Editorprogramm(n, Bildschirm_4_zu_3(bildschirmbreite))
{
}

// A negative n loads no set at all, whereas 0 loads one whose header count is 0.
Editorprogramm::Editorprogramm(int n, const Bildschirmmasse& bildschirm) : Laufendes_Programm(bildschirm)
{
    // Opened from a file, as a teacher begins: the set counts as saved.
    if (n >= 0) {
        const QString datei = ordner.Pfad(QStringLiteral("Testsatz.AUS"));
        Aufgabensatz_schreiben(*Erzeugter_Satz(n), datei);
        programm.dokument.Laden(datei);
    }
}

Editor_offen::Editor_offen(int n, int bildschirmbreite) : Editor_offen(n, Bildschirm_4_zu_3(bildschirmbreite))
{
}

Editor_offen::Editor_offen(int n, const Bildschirmmasse& bildschirm) : Editorprogramm(n, bildschirm)
{
    // What the gate does once the password is right, without the prompt.
    Editor()->show();
    QApplication::setActiveWindow(Editor()); // as the window system makes a modal window
    // A constructor cannot report a failed test, so the run is aborted here rather than continuing
    // with an inactive editor.
    if (!QTest::qWaitForWindowActive(Editor()))
        qFatal("Editor wurde nicht aktiv");
}

// k = 0 is the common beginning of the statements, 1 to 4 are their endings.
QLineEdit* Editorprogramm::Feld(int k) const
{
    return E<QLineEdit>(k == 0 ? QStringLiteral("Edit_Aussagenanfang") : QStringLiteral("Edit_Aussagenende_%1").arg(k));
}

// A disabled button is passed over silently; a test that depends on the click must check its
// effect.
void Editorprogramm::Knopf(const QString& name) const
{
    auto* knopf = E<QAbstractButton>(name);
    if (knopf->isEnabled())
        QTest::mouseClick(knopf, Qt::LeftButton);
}

void Editorprogramm::Menue(const QString& name) const
{
    auto* eintrag = E<QAction>(name);
    if (eintrag->isEnabled())
        eintrag->trigger();
}

void Editorprogramm::Waehlen(int t) const
{
    // What the list does when the user picks an entry.
    Auswahl()->setCurrentIndex(t - 1);
    // setCurrentIndex does not emit activated, which Qt reserves for user choices, so it is
    // emitted by hand. Tasks count from 1, entries from 0: task 3 is index 2.
    emit Auswahl()->activated(t - 1);
}

void Editorprogramm::Thema_vormerken(const QString& text, const QString& knopf)
{
    umgebung.Fensterschritte << [text, knopf](QDialog& dialog) {
        auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("Edit_Thema"));
        feld->clear();
        Tippen(feld, text);
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(knopf), Qt::LeftButton);
    };
}

// The texts arrive as key presses after clearing, so the fields' input handling takes part.
// setChecked emits toggled only if the state changes, and never clicked.
void Editorprogramm::Eintippen(const Aufgabentexte& texte) const
{
    for (int k = 0; k <= 4; ++k) {
        Feld(k)->clear();
        Tippen(Feld(k), k == 0 ? texte.Aussagenanfang : texte.Aussagenenden[k - 1]);
    }
    for (int k = 1; k <= 4; ++k)
        E<QCheckBox>(QStringLiteral("CheckBox%1").arg(k))->setChecked(texte.Wahr[k - 1]);
}

// Counterpart of Eintippen: the result can be compared directly with Erzeugte_Aufgabe.
Aufgabentexte Editorprogramm::Felder() const
{
    Aufgabentexte texte;
    texte.Aussagenanfang = Feld(0)->text();
    for (int k = 1; k <= 4; ++k) {
        texte.Aussagenenden[k - 1] = Feld(k)->text();
        texte.Wahr[k - 1] = E<QCheckBox>(QStringLiteral("CheckBox%1").arg(k))->isChecked();
    }
    return texte;
}

// One disabled widget among the nine is enough for false, so false does not mean that all are
// locked.
bool Editorprogramm::Felder_frei() const
{
    bool frei = true;
    for (int k = 0; k <= 4; ++k)
        frei = frei && Feld(k)->isEnabled();
    for (int k = 1; k <= 4; ++k)
        frei = frei && E(QStringLiteral("CheckBox%1").arg(k))->isEnabled();
    return frei;
}

// With ansicht true, cancel and update must be disabled and the nine other buttons enabled; with
// false, exactly the reverse. A mixed state fails both ways.
bool Editorprogramm::Knoepfe_im_Zustand(bool ansicht) const
{
    bool wie = E("Speed_Bearbeitung_abbrechen")->isEnabled() != ansicht
               && E("Speed_Daten_aktualisieren")->isEnabled() != ansicht;
    for (const char* name : {"Speed_erste_Aufgabe", "Speed_vorherige_Aufgabe", "Speed_naechste_Aufgabe",
                             "Speed_letzte_Aufgabe", "Speed_neue_Aufgabe", "Speed_Aufgabe_loeschen",
                             "Speed_Aufgabe_bearbeiten", "But_Thema_aendern", "BitBtn_zurueck"})
        wie = wie && E(QString::fromLatin1(name))->isEnabled() == ansicht;
    return wie;
}

// Qt Test calls this to print values when QCOMPARE fails and frees the result with delete[], hence
// qstrdup. Task 5 begins "Anfang 5 | Ende 5.1 w | Ende 5.2 f".
char* toString(const Aufgabentexte& texte)
{
    QString text = texte.Aussagenanfang;
    for (int k = 0; k < 4; ++k)
        text += QStringLiteral(" | %1 %2").arg(texte.Aussagenenden[k], texte.Wahr[k] ? "w" : "f");
    return qstrdup(text.toUtf8().constData());
}

bool operator==(const Aufgabentexte& a, const Aufgabentexte& b)
{
    return a.Aussagenanfang == b.Aussagenanfang && a.Aussagenenden == b.Aussagenenden && a.Wahr == b.Wahr;
}

// Plays one round per task and finds each by the beginning shown, so the order of the questions
// does not matter but the beginnings must be distinct.
void Alles_richtig_spielen(Laufendes_Programm& p, const std::vector<Aufgabentexte>& aufgaben)
{
    for (size_t runde = 0; runde < aufgaben.size(); ++runde) {
        p.Klicken("But_Aufgaben_stellen");
        const QString anfang = p.Element<QLabel>("Panel_Frage")->text();
        const auto aufgabe = std::find_if(aufgaben.begin(), aufgaben.end(),
                                          [&](const Aufgabentexte& a) { return a.Aussagenanfang == anfang; });
        // Guards the dereference below. On failure QVERIFY2 returns from this helper only; the
        // calling test carries on.
        QVERIFY2(aufgabe != aufgaben.end(), qPrintable(anfang));
        // All four boxes are set, the false ones too, so no tick from an earlier round can remain.
        for (int k = 1; k <= 4; ++k)
            p.Element<QCheckBox>(QStringLiteral("Check_Antwort_%1").arg(k))->setChecked(aufgabe->Wahr[k - 1]);
        p.Klicken("But_Wahl_abgeschlossen");
    }
}
