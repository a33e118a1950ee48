#pragma once

#include <QObject>

// The password file in a folder the whole class shares: the teacher's file,
// read by every pupil, replaced by the teacher alone. Run with the real
// accounts' rights, which only root can take on.
class Test_Klassenordner : public QObject {
    Q_OBJECT
private slots:
    void init();
    void Fremde_Passwortdatei_data();
    void Fremde_Passwortdatei();
    void Schueler_kann_die_Passwortdatei_nicht_ersetzen_data();
    void Schueler_kann_die_Passwortdatei_nicht_ersetzen();
    void Lehrerin_aendert_das_Passwort_fuer_alle();
    void Schueler_kann_das_Passwort_nicht_aendern_data();
    void Schueler_kann_das_Passwort_nicht_aendern();
};
