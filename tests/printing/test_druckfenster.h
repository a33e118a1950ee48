#pragma once

#include <QObject>

// The print settings window, the print entries and print previews of the
// windows, and the system's print preview behind the seam, in the module the
// seam loads at the first printout.
class Test_Druckfenster : public QObject {
    Q_OBJECT
private slots:
    void Bis_wird_bei_jeder_Ziffer_geprueft();
    void Von_wird_beim_Verlassen_geprueft();
    void Null_und_Buchstaben_abgewiesen();
    void Schliessen_nur_mit_passendem_Bereich();
    void Bereich_eines_anderen_Satzes_abgewiesen();
    void Einstellungen_bleiben_und_werden_gedruckt();
    void Ergebnisse_aus_den_Fenstern_drucken();
    void Ergebnisse_drucken_was_das_Fenster_jetzt_zeigt_data();
    void Ergebnisse_drucken_was_das_Fenster_jetzt_zeigt();
    void Seitenansicht_neben_jedem_Druckeintrag();
    void Seitenansicht_des_Aufgabensatzes();
    void Seitenansicht_der_Ergebnisse();
    void Seitenansicht_des_Systems_geschlossen();
    void Seitenansicht_des_Systems_gedruckt();
    void Druckmodul_fehlt_oder_fremd();
};
