#pragma once

#include "data/aufgabensatz.h"
#include "editor/aufgaben_bearbeiten.h"
#include "editor/passwortsatz.h"
#include "editor/tform_speich.h"
#include "laufendes_programm.h"

#include <QByteArray>
#include <QComboBox>
#include <QLineEdit>
#include <memory>

// libsodium's least work, so that records built in the tests hash at once.
extern const Hashaufwand Schneller_Aufwand;

// Task t of the generated sets: "Anfang t", "Ende t.k", true endings after t.
Aufgabentexte Erzeugte_Aufgabe(int t);
// A set "Testsatz" of n generated tasks; the slots behind them hold stale tasks.
std::unique_ptr<Aufgabensatz> Erzeugter_Satz(int n);
// The set's bytes, all 41 records, as a file would hold them.
QByteArray Bytes(const Aufgabensatz& satz);

// A password record of the older layout, built byte by byte: the length byte
// 100, filler letters, the characters at positions 5, 10, …, and the length.
QByteArray Passwortsatz_alt(const QByteArray& zeichen, int laenge);

// The common messages of the editing level.
extern const QString Keine_Aufgaben;
extern const QString Erst_aktualisieren;
extern const QString Sichern_Frage;
extern const QString Falsches_Passwort;
// The advice when the editor is entered with the delivered password.
extern const QString Passwort_Rat;

// Scripts the password prompt: the text typed, then the named button.
void Passwort_vormerken(Skript_Umgebung& umgebung, const QString& text, const QString& knopf = QStringLiteral("OKBtn"));

// Scripts the editor: it is left at once with "&zurück".
void Editor_verlassen(Skript_Umgebung& umgebung);
// One pass through the gate with the typed password; true when the editor opened.
bool Einlass(Laufendes_Programm& p, const QString& passwort);
// Scripts the change dialog as a user fills it in: something typed into each
// field and deleted again (which opens the confirmation, then OK), then both
// texts, and OK.
void Aenderung_vormerken(Skript_Umgebung& umgebung, const QString& neu, const QString& bestaetigt);

// The program on a set of n generated tasks (or the sample set for n < 0),
// with the means to work its editor while it is open.
class Editorprogramm : public Laufendes_Programm {
public:
    explicit Editorprogramm(int n = -1, int bildschirmbreite = 800);
    Editorprogramm(int n, const Bildschirmmasse& bildschirm);

    template <typename Steuerelement = QWidget>
    Steuerelement* E(const QString& name) const
    {
        return Element<Steuerelement>(QStringLiteral("Form_Speich"), name);
    }
    QWidget* Editor() const { return Element(QStringLiteral("Form_Speich")); }
    QComboBox* Auswahl() const { return E<QComboBox>(QStringLiteral("ComboBox_Datensatz_Nummer")); }
    QLineEdit* Feld(int k) const; // 0 the beginning, 1 to 4 the endings

    // Clicks a button or picks a menu entry of the editor; disabled ones take nothing.
    void Knopf(const QString& name) const;
    void Menue(const QString& name) const;
    // Picks number t in the selector as the user would.
    void Waehlen(int t) const;
    // Scripts the next topic dialog: the field emptied, the text typed, then
    // the named button pressed.
    void Thema_vormerken(const QString& text, const QString& knopf = QStringLiteral("BitBtn1"));
    // Replaces the fields' texts by typing and sets the tick boxes.
    void Eintippen(const Aufgabentexte& texte) const;

    QString Nummer() const { return Auswahl()->currentText(); }
    Aufgabentexte Felder() const;
    bool Felder_frei() const;
    // Viewing: the navigation and command buttons enabled, "&abbrechen" and
    // "aktual&isieren" disabled; while a task is edited the other way round.
    bool Knoepfe_im_Zustand(bool ansicht) const;
    const Editorzustand& Zustand() const { return const_cast<Programm&>(programm).Editor().Zustand(); }
};

// The editor open over the main window, as the password gate leaves it.
class Editor_offen : public Editorprogramm {
public:
    explicit Editor_offen(int n = -1, int bildschirmbreite = 800);
    Editor_offen(int n, const Bildschirmmasse& bildschirm);
};

// One pass through the gate with the typed password (the delivered one: its
// advice, where it comes, left for later), in the editor the
// password changed as Aenderung_vormerken fills the dialog in, and the editor
// left again.
void Passwort_wechseln(Editorprogramm& p, const QString& passwort, const QString& neu, const QString& bestaetigt);

// Plays the set loaded as a pupil who knows every answer: each task shown is
// found among `aufgaben` by its beginning and its true endings are ticked.
// A task that is none of them fails the test.
void Alles_richtig_spielen(Laufendes_Programm& p, const std::vector<Aufgabentexte>& aufgaben);

char* toString(const Aufgabentexte& texte);
bool operator==(const Aufgabentexte& a, const Aufgabentexte& b);
