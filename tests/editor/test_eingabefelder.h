#pragma once

#include <QObject>

// The editor's five text fields as the teacher types into them: counters,
// fonts, the full-field message and Enter.
class Test_Eingabefelder : public QObject {
    Q_OBJECT
private slots:
    void Zaehler_zeigen_die_Laenge();
    void Zerlegter_Umlaut_wird_ein_Zeichen();
    void Ganzer_Text_sichtbar_data();
    void Ganzer_Text_sichtbar();
    void Schrift_waechst_schrittweise();
    void Volles_Feld_data();
    void Volles_Feld();
    void Anfang_nimmt_200_Zeichen();
    void Tastenwiederholung_meldet_jedes_Mal();
    void Eingabe_springt_weiter_data();
    void Eingabe_springt_weiter();
};
