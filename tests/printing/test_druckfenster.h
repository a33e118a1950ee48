#pragma once

#include <QObject>

// The print settings window, the print entries of the results windows, and
// printouts through the real printer surface into PDF files.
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
};
