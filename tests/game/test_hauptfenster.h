/*
 * Declares a Qt Test class whose private slots are found by name and run as test functions. A slot
 * ending in _data is not run as a test of its own: it supplies the rows for the slot named without
 * that suffix, so the two must be renamed together.
 */
#pragma once

#include <QObject>

// The main window and the course of a game, played through its real controls.
class Test_Hauptfenster : public QObject {
    Q_OBJECT
private slots:
    void Startzustand();
    void Zeilen_nach_der_ersten_Aktivierung_data();
    void Zeilen_nach_der_ersten_Aktivierung();
    void Ganzes_Spiel_mit_dem_Beispielsatz();
    void Richtige_Wahl_zeigt_Loesung_und_vollen_Balken();
    void Falsche_Wahl_bleibt_rot_auch_nach_Groessenaenderung();
    void Stopp_mit_Nein_aendert_nichts();
    void Stopp_zwischen_zwei_Aufgaben();
    void Stopp_bei_offener_letzter_Aufgabe_beendet_einmal();
    void Spielende_gleich_wann_zurueckgesetzt_wird_data();
    void Spielende_gleich_wann_zurueckgesetzt_wird();
    void Ganzes_Spiel_nur_mit_der_Tastatur();
    void Leerer_Aufgabensatz();
    void Aufgabensatz_oeffnen_data();
    void Aufgabensatz_oeffnen();
    void Spiel_mit_der_Tastatur();
    void Balken_ein_und_aus();
    void Hintergrundfarbe();
};
