#pragma once

#include <QObject>

// The password record, its comparison, the fields' input rules and the
// change dialog's outcomes, without windows.
class Test_Passwortregeln : public QObject {
    Q_OBJECT
private slots:
    void Hashsatz_data();
    void Hashsatz();
    void Zwei_Saetze_desselben_Passworts_unterscheiden_sich();
    void Satz_mit_Salz_data();
    void Satz_mit_Salz();
    void Teurer_Hash_abgewiesen();
    void Aelterer_Satz_data();
    void Aelterer_Satz();
    void Kurzer_Satz();
    void Aenderung_data();
    void Aenderung();
    void Eingaberegeln_data();
    void Eingaberegeln();
    void Mitgelieferte_Passwortdatei();
};
