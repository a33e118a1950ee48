/*
 * Declares Qt Test cases as private slots: a slot ending in _data fills a table and the slot of
 * the same name then runs once per row, while slots without such a partner, like Leerer_Satz, run
 * once.
 */
#pragma once

#include <QObject>

// The editor's state and its rules on the task set, without windows.
class Test_Editorregeln : public QObject {
    Q_OBJECT
private slots:
    void Auswahl_data();
    void Auswahl();
    void Navigation_data();
    void Navigation();
    void Bearbeitung_beginnen_data();
    void Bearbeitung_beginnen();
    void Abbrechen_kehrt_zurueck();
    void Aktualisieren_data();
    void Aktualisieren();
    void Loeschen_data();
    void Loeschen();
    void Anzeige_nur_von_Aufgaben_des_Satzes_data();
    void Anzeige_nur_von_Aufgaben_des_Satzes();
    void Leerer_Satz();
    void Wache_data();
    void Wache();
    void Ersetzen_fragen_data();
    void Ersetzen_fragen();
    void Speicherziel_nach_dem_Dialog_data();
    void Speicherziel_nach_dem_Dialog();
    void Ersetzen_Frage_nennt_die_Datei();
};
