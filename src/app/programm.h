#pragma once

#include "data/aufgabensatz.h"
#include "editor/editorzustand.h"
#include "game/spielstand.h"
#include "results/einzelergebnis.h"
#include "results/gesamtergebnis.h"
#include "ui/umgebung.h"

#include <memory>

class TForm1;
class TForm_Dat_Dr_Einstellung;
class TForm_Einzel_Ergebnis;
class TForm_Ges_Ergebnis;
class TForm_Info;
class TForm_Name;
class TForm_Passwort;
class TForm_Passwort_aendern;
class TForm_Speich;
class TForm_Thema;
class TForm_suchen;

// What the windows share for the whole run: the task set, the running game
// and the dialogs' memory.
struct Programmdaten {
    Aufgabensatz Satz{};
    Spielstand Stand;
    // The open dialog for task sets, shared by the main window and the editor,
    // so it remembers the last folder and file.
    Umgebung::Dateidialog Aufgaben_oeffnen{QStringLiteral("AUS (*.AUS *.aus)"), QStringLiteral("AUS"), {}, {}};
    // The editing level's flags, shared by the editor and its topic dialog.
    Editorzustand Editor;

    // The results: the last game, its table, the log as last read, and the
    // number of task blocks the individual results show.
    Aufgezeichnetes_Spiel Letztes_Spiel;
    Ergebnistabelle Einzelergebnis{};
    Gesamtergebnisliste Gesamtliste;
    int Anzahl_angezeigt = 0;
    // The main window's save dialog for result files.
    Umgebung::Dateidialog Ergebnis_speichern{QStringLiteral("ERG (*.ERG *.erg)"), QStringLiteral("ERG"), {}, {}};

    // The print dialog of the task-set printout, which the total results use too.
    Umgebung::Druckdialog Druck_Aufgaben;
};

// The program: its data, the seam to the user and the machine, and every
// window, each a single instance created at start-up and living to the end.
class Programm {
public:
    explicit Programm(Umgebung& umgebung);
    ~Programm();

    // Creates the windows in their start-up order.
    void Fenster_erzeugen();

    // Puts topic and count into the captions of the main window and the editor.
    void Status_anzeigen();

    Umgebung& umgebung;
    Programmdaten daten;
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm_Speich> Form_Speich;
    std::unique_ptr<TForm_Thema> Form_Thema;
    std::unique_ptr<TForm_Passwort> Form_Passwort;
    std::unique_ptr<TForm_Einzel_Ergebnis> Form_Einzel_Ergebnis;
    std::unique_ptr<TForm_Name> Form_Name;
    std::unique_ptr<TForm_Dat_Dr_Einstellung> Form_Dat_Dr_Einstellung;
    std::unique_ptr<TForm_Ges_Ergebnis> Form_Ges_Ergebnis;
    std::unique_ptr<TForm_suchen> Form_suchen;
    std::unique_ptr<TForm_Passwort_aendern> Form_Passwort_aendern;
    std::unique_ptr<TForm_Info> Form_Info;
};
