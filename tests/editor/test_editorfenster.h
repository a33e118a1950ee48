/*
 * Declares the slots that Qt Test finds through the meta-object and calls in the order they stand
 * here. A slot whose name ends in _data is not a test itself: it fills a table, and the slot of
 * the same name then runs once for each row.
 */
#pragma once

#include <QObject>

// The editor window, its task and file commands and the topic dialog, used
// through their real controls.
class Test_Editorfenster : public QObject {
    Q_OBJECT
private slots:
    // Only the name ties the two halves together. If one is renamed alone, the test finds no table
    // and its QFETCH fails.
    void Aufbau_data();
    void Aufbau();
    void Beschriftungen_passen_data();
    void Beschriftungen_passen();
    void Befehle_mit_der_Tastatur();
    void Oeffnen_zeigt_die_erste_Aufgabe();
    void Drucken();
    void Auswahl_data();
    void Auswahl();
    void Navigation_an_beiden_Enden();
    void Neue_Aufgabe_wird_angehaengt();
    void Aenderung_zeigt_danach_die_letzte_Aufgabe();
    void Loeschen_data();
    void Loeschen();
    void Voller_Satz();
    void Leeres_Feld_und_Leerzeichen();
    void Abbrechen_zeigt_die_Aufgabe_von_vorher();
    void Satz_ohne_Aufgaben();
    void Schliessen_data();
    void Schliessen();
    void Dateibefehle_waehrend_einer_Bearbeitung_data();
    void Dateibefehle_waehrend_einer_Bearbeitung();
    void Oeffnen_mit_ungesicherten_Aenderungen();
    void Nein_und_dann_abgebrochen_data();
    void Nein_und_dann_abgebrochen();
    void Ersetzter_Satz_data();
    void Ersetzter_Satz();
    void Neuer_Satz();
    void Speichern_und_wieder_oeffnen();
    void Speichern_scheitert();
    void Ersetzen_fragt_ausser_bei_der_zuletzt_gespeicherten_Datei();
    void Thema_aendern();
};
