#pragma once

#include <QObject>

// The editor's entries for the learning platform, used through the real
// windows with the scripted seam.
class Test_Moodlefenster : public QObject {
    Q_OBJECT
private slots:
    void Export_in_jeder_Form_data();
    void Export_in_jeder_Form();
    void Export_ohne_Datei_data();
    void Export_ohne_Datei();
    void Form_mit_den_Pfeiltasten();
    void Import_einer_Kategorie();
    void Import_ohne_Aenderung_data();
    void Import_ohne_Aenderung();
    void Mehr_als_40_Fragen();
    void Import_bis_zum_Spiel();
};
