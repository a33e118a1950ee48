#pragma once

#include <QObject>

// The CSV rules without windows: reading a file as spreadsheets save it,
// checking and taking a task set from it, writing task sets and results.
class Test_Tabellenregeln : public QObject {
    Q_OBJECT
private slots:
    void Zeichensatz_data();
    void Zeichensatz();
    void Zeilen_und_Zellen_data();
    void Zeilen_und_Zellen();
    void Wahrheitszeichen_data();
    void Wahrheitszeichen();
    void Tabellen_der_Programme_data();
    void Tabellen_der_Programme();
    void Zellentexte_data();
    void Zellentexte();
    void Kopfzeile_data();
    void Kopfzeile();
    void Kopfzeilen_Hinweis();
    void Ablehnungen_data();
    void Ablehnungen();
    void Meldung_nennt_die_ersten_Fehler();
    void Geschriebene_Datei();
    void Rundreise();
    void Formeln_werden_nicht_ausgefuehrt_data();
    void Formeln_werden_nicht_ausgefuehrt();
    void Einzelergebnis_als_Tabelle();
    void Gesamtergebnisse_als_Tabelle();
    void Prozent_data();
    void Prozent();
};
