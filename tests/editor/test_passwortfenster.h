#pragma once

#include <QObject>

// The password gate before the editor and the change dialog, used through
// their real windows.
class Test_Passwortfenster : public QObject {
    Q_OBJECT
private slots:
    void Einlass_data();
    void Einlass();
    void Passwortdatei_fehlt_oder_ist_kurz_data();
    void Passwortdatei_fehlt_oder_ist_kurz();
    void Passwortdatei_bleibt_im_Arbeitsordner();
    void Rat_zum_mitgelieferten_Passwort_data();
    void Rat_zum_mitgelieferten_Passwort();
    void Passwort_aendern_data();
    void Passwort_aendern();
    void Jedes_neue_Passwort_mit_frischem_Salz();
    void Aenderungsdialog_Freigaben();
    void Aelterer_Passwortsatz_oeffnet_den_Editor();
    void Schreibfehler_laesst_die_alte_Datei();
};
