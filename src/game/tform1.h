#pragma once

#include "ui/skalierung.h"

#include <QMainWindow>
#include <array>

class Programm;
struct Programmdaten;
struct Spielstand;
class Umgebung;
class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

// The playing level and the program's home: it shows one task at a time,
// takes the player's choice for each ending and keeps the score of the game.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(Programm& programm);

    // One round of a game.
    void Aufgabe_ziehen();
    void Wahl_auswerten();
    void Loesung_anzeigen();

    // The end of a game: after its last task, or when the player stops it.
    void Spiel_beenden();
    void Spiel_abbrechen();
    void Spiel_zuruecksetzen();

    // After the task set has changed: the start button is usable only while
    // the set holds tasks.
    void Aufgabenzahl_pruefen();

protected:
    void changeEvent(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Steuerelemente_anlegen();
    void Menue_anlegen();
    void Hintergrundbild_laden();
    void Erste_Aktivierung();
    // Docks the side and bar panels to the client area as it is now.
    void Ausrichten();
    // Spreads the question and ending rows over the client height.
    void Zeilen_anordnen();
    int Breite_zwischen_Spalten() const;
    void Balken_setzen(int breite);

    void But_Aufgaben_stellenClick();
    void But_Wahl_abgeschlossenClick();
    void But_DatenbearbeitungClick();
    void DatensatzDateiffnen1Click();
    void rotBalkenClick();
    void Hintergrundfarbewhlen1Click();
    void Hilfe1Click();
    void LetztesEinzelErgebnis1Click();
    void Gesamtergebnissesehendrucken1Click();

    // The calls into the results at the end of a game.
    void Spiel_aufzeichnen();
    void Gesamtergebnis_anhaengen();
    void Einzelergebnis_erfassen();
    void Einzelergebnis_anzeigen();
    void Einzelergebnis_aufbauen();
    void Einzelergebnis_speichern();
    void Ergebnistabelle_anzeigen();
    // The player's name before the first task of a game.
    void Namen_erfragen();

    // A warning with Yes and No; true on Yes.
    bool Frage(const QString& text);

    // Runs a handler as one user action with the standard error report.
    template <typename Handlung>
    void Aktion(Handlung handlung);

    Programm& m_programm;
    Umgebung& m_umgebung;
    Programmdaten& m_daten;
    Spielstand& m_stand;
    const Bildschirmmasse m_bildschirm;
    const Fensterskalierung m_skalierung;
    const int m_s; // scale factor in percent
    bool m_aktiviert = false;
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
