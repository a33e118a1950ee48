#pragma once

#include "ui/skalierung.h"
#include "ui/umgebung.h"

#include <QMainWindow>
#include <QMargins>
#include <QRect>
#include <array>
#include <functional>

class Aufgabensatz_Dokument;
class Spiel;
struct Bewertung;
class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

// The playing level and the program's home: it shows one task at a time,
// takes the player's choice for each ending and shows the score of the game.
// The game itself is `Spiel`; the windows this one opens are the program's.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // What the menu and the buttons open.
    struct Aufrufe {
        std::function<void()> Namen_erfragen;
        // The password gate, then the editing level.
        std::function<void()> Aufgaben_bearbeiten;
        std::function<void()> Einzelergebnis_zeigen;
        std::function<void()> Gesamtergebnisse_zeigen;
        std::function<void()> Info_zeigen;
        // When the window is closed, before the program ends: what must be
        // done while the windows still stand.
        std::function<void()> Vor_dem_Ende;
    };

    // The open dialog for task sets is the editor's too.
    TForm1(Umgebung& umgebung, Aufgabensatz_Dokument& dokument, Spiel& spiel,
           Umgebung::Dateidialog& aufgaben_oeffnen, Aufrufe aufrufe);

    // A game begins as the start button begins it, the player's name asked
    // first; only at rest.
    void Spiel_beginnen();

protected:
    void changeEvent(QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Steuerelemente_anlegen();
    void Menue_anlegen();
    // Places the controls at their designed places and gives them their
    // fonts, for a frame of the given margins around the maximised window.
    void Einpassen(const QMargins& rahmen);
    // Once the window is on the screen, the frame the window manager really
    // drew: where it differs from the one the window was fitted with, the
    // window is fitted again.
    void Rahmen_pruefen();
    void Hintergrundbild_laden();
    void Erste_Aktivierung();
    // Docks the side and bar panels to the client area as it is now.
    void Ausrichten();
    // Spreads the question and ending rows over the client height.
    void Zeilen_anordnen();
    int Breite_zwischen_Spalten() const;
    void Balken_setzen(int breite);
    // The controls as the game's phase, the set and the solution on screen
    // have them.
    void Bedienung_anwenden();

    // One round of a game.
    void Aufgabe_ziehen();
    // The player's ticks on the endings 1 to 4.
    std::array<bool, 4> Angekreuzt() const;
    void Bewertung_zeigen(const Bewertung& bewertung);
    void Loesung_anzeigen();
    void Spiel_abbrechen();
    void Phase_zeigen();

    void But_Aufgaben_stellenClick();
    void But_Wahl_abgeschlossenClick();
    void DatensatzDateiffnen1Click();
    void rotBalkenClick();
    void Hintergrundfarbewhlen1Click();
    void Hilfe1Click();

    Umgebung& m_umgebung;
    Aufgabensatz_Dokument& m_dokument;
    Spiel& m_spiel;
    Umgebung::Dateidialog& m_aufgaben_oeffnen;
    Aufrufe m_aufrufe;
    const Bildschirmmasse m_bildschirm;
    Fensterskalierung m_skalierung;
    int m_s = 100; // scale factor in percent
    QMargins m_rahmen; // the frame the window is fitted with
    int m_menueleiste = 0; // the menu bar's height in the largest font it may take
    // Each control with its designed place, and those that take the top
    // bar's font.
    QList<std::pair<QWidget*, QRect>> m_entwurf;
    QList<QWidget*> m_mit_Knopfschrift;
    bool m_aktiviert = false;
    // The solution of the task evaluated last is on screen; after a game's
    // last task it stays there, after a stop it does not.
    bool m_loesung_gezeigt = false;
    bool m_schliesst = false;
    bool Balken_an = true;
    QColor m_letzte_Farbwahl = Qt::black;

    QWidget* m_client;
    QLabel* Panel_oben;
    QToolButton* But_Aufgaben_stellen;
    QToolButton* But_Wahl_abgeschlossen;
    QPushButton* But_Datenbearbeitung;
    QLabel* Panel_Wertungsanzeige;
    QLabel* Panel_links;
    QLabel* Label_Kontrolle;
    std::array<QLabel*, 4> Label_Balken;   // Label1 to Label4, the colour bars
    std::array<QCheckBox*, 4> Check_Kontrolle; // Check_Antwort_1_K to _4_K
    QLabel* Panel_rechts;
    QLabel* Label_Wahl;
    std::array<QCheckBox*, 4> Check_Wahl;  // Check_Antwort_1 to _4
    QLabel* Image1;
    QLabel* Panel_Frage;
    std::array<QLabel*, 4> Panel_Antwort;
    QLabel* Panel_unten;
    QLabel* Panel_Wertung;
    QPushButton* But_Stopp;

    QAction* DatensatzDateiffnen1;
    QAction* LetztesEinzelErgebnis1;
    QAction* rotBalken;
};
