#pragma once

#include <QObject>

// The rules of the editor's text fields, without windows: the width table,
// the fitting of a field's font, the key codes and the full-field message.
class Test_Eingaberegeln : public QObject {
    Q_OBJECT
private slots:
    void Zeichenbreite_data();
    void Zeichenbreite();
    void Feldschrift_anpassen_data();
    void Feldschrift_anpassen();
    void Schrift_im_Wechsel_von_87_bis_99_Zeichen();
    void Tasten_am_vollen_Feld_data();
    void Tasten_am_vollen_Feld();
    void Nur_bei_genau_100_Zeichen_data();
    void Nur_bei_genau_100_Zeichen();
};
