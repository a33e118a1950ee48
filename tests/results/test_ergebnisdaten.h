#pragma once

#include <QObject>

// The result table and result file, the labels and the date-time text.
class Test_Ergebnisdaten : public QObject {
    Q_OBJECT
private slots:
    void Platz_und_Nummer_data();
    void Platz_und_Nummer();
    void Zeitpunkt_data();
    void Zeitpunkt();
    void Spiel_mit_drei_Aufgaben_als_Datei();
    void Spielkopf_auffrischen_laesst_die_Aufgaben();
    void Ergebnisdatei_laden_data();
    void Ergebnisdatei_laden();
    void Schreibgeschuetzte_Ergebnisdatei_lesbar();
};

// The total-results log: reading, appending, damaged logs, write protection,
// the lock beside it and several programs sharing the working folder.
class Test_Gesamtprotokoll : public QObject {
    Q_OBJECT
private slots:
    void Lesen_und_anhaengen_data();
    void Lesen_und_anhaengen();
    void Schreibgeschuetztes_Protokoll();
    void Im_Hintergrund_geschrieben();
    void Schreibfehler_jeder_Art_data();
    void Schreibfehler_jeder_Art();
    void Sperrurteile_data();
    void Sperrurteile();
    void Gehaltene_Sperre_data();
    void Gehaltene_Sperre();
    void Verwaiste_Sperre();
    void Programme_zugleich_data();
    void Programme_zugleich();
};

// What the results grids show.
class Test_Ergebniszellen : public QObject {
    Q_OBJECT
private slots:
    void Letztes_Spiel_mit_Aufgaben_7_12_3();
    void Ergebnistabelle_wie_sie_steht();
    void Gesamtergebnisse();
    void Spaltenbreiten_data();
    void Spaltenbreiten();
};
