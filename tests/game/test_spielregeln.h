#pragma once

#include <QObject>

// The rules of a game that need no window: scoring a choice, drawing the next
// task, the percentage bar and the texts of the score and the start button,
// the game's own phases from the first draw to its reset and what each
// allows, and what the main window's controls show in each.
class Test_Spielregeln : public QObject {
    Q_OBJECT

private slots:
    void Wahl_bewerten_data();
    void Wahl_bewerten();

    void Ganzes_Spiel_data();
    void Ganzes_Spiel();
    void Zufallsgenerator_gleichverteilt_data();
    void Zufallsgenerator_gleichverteilt();
    void Auslosen_mit_gezinktem_Generator_data();
    void Auslosen_mit_gezinktem_Generator();

    void Balkenbreite_data();
    void Balkenbreite();
    void Punktetext_data();
    void Punktetext();
    void Startknopf_Text_data();
    void Startknopf_Text();
    void Wf_Texte();

    void Wiederholung_fuer_ein_Spiel();
    void Spielzustaende_data();
    void Spielzustaende();
    void Phasen_und_Aktionen_data();
    void Phasen_und_Aktionen();
    void Bedienzustand_je_Phase_data();
    void Bedienzustand_je_Phase();
};
