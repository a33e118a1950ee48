#pragma once

#include "data/aufgabensatz.h"
#include "game/spielstand.h"
#include "ui/umgebung.h"

#include <memory>

class TForm1;

// What the windows share for the whole run: the task set, the running game
// and the dialogs' memory.
struct Programmdaten {
    Aufgabensatz Satz{};
    Spielstand Stand;
    // The open dialog for task sets, shared by the main window and the editor,
    // so it remembers the last folder and file.
    Umgebung::Dateidialog Aufgaben_oeffnen{QStringLiteral("AUS (*.AUS *.aus)"), QStringLiteral("AUS"), {}, true};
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
};
