#pragma once

#include <QObject>

// The rules of the editor's text fields, without windows: the fitting of a
// field's font, the key codes and the full-field message.
class Test_Eingaberegeln : public QObject {
    Q_OBJECT
private slots:
    void Feldschrift_anpassen_data();
    void Feldschrift_anpassen();
    void Schrift_schwankt_beim_Tippen_nicht();
    void Kleinste_Feldschrift_data();
    void Kleinste_Feldschrift();
    void Tasten_am_vollen_Feld_data();
    void Tasten_am_vollen_Feld();
    void Nur_bei_genau_100_Zeichen_data();
    void Nur_bei_genau_100_Zeichen();
};
