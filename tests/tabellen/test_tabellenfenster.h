#pragma once

#include <QObject>

// The table entries of the editor's and the results windows' menus, used
// through the real windows with the scripted seam.
class Test_Tabellenfenster : public QObject {
    Q_OBJECT
private slots:
    void Import_nach_der_Wache();
    void Import_waehrend_einer_Bearbeitung_data();
    void Import_waehrend_einer_Bearbeitung();
    void Thema_abgebrochen();
    void Zerlegter_Dateiname_als_Thema();
    void Kopfzeile_vor_dem_Thema_genannt_data();
    void Kopfzeile_vor_dem_Thema_genannt();
    void Ablehnung_laesst_den_Satz_data();
    void Ablehnung_laesst_den_Satz();
    void Export_und_wieder_import();
    void Zwoelf_Aufgaben_bis_zum_Spiel();
    void Einzelergebnis_als_Tabelle();
    void Gesamtergebnisse_als_Tabelle();
};
