#pragma once

#include <QObject>

// Whole editing sessions through the real windows, from the password to the
// game that plays what the editor left.
class Test_Editorsitzung : public QObject {
    Q_OBJECT
private slots:
    void Neuer_Satz_wird_gespeichert_und_gespielt();
    void Passwort_Umlaute_und_Euro_bis_zum_Spiel();
};
