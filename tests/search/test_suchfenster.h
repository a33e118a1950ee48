#pragma once

#include <QObject>

// The search window opened from the editor, used through its real controls.
class Test_Suchfenster : public QObject {
    Q_OBJECT
private slots:
    void Aufbau_data();
    void Aufbau();
    void Lage_ueber_dem_Editor_data();
    void Lage_ueber_dem_Editor();
    void Suchen_data();
    void Suchen();
    void Weiter_suchen_in_40_Aufgaben();
    void Weiter_ab_Aufgabe_5_von_12();
    void Ohne_Suchtext_bleibt_alles();
    void Wieder_oeffnen_data();
    void Wieder_oeffnen();
    void Nicht_waehrend_einer_Bearbeitung_data();
    void Nicht_waehrend_einer_Bearbeitung();
};
