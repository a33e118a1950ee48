#pragma once

#include <QObject>

// The task-set printout, drawn on a recording surface.
class Test_Aufgabensatz_Druck : public QObject {
    Q_OBJECT
private slots:
    void Seiten_und_Plaetze_data();
    void Seiten_und_Plaetze();
    void Ein_Aufgabenblock();
    void Loesungsblatt_und_Arbeitsblatt_data();
    void Loesungsblatt_und_Arbeitsblatt();
    void Kopf_mit_Name_Datum_und_Zeile();
    void Druckfaktor_zwei();
    void Lange_Texte_passen_auf_die_Zeile();
};

// Both results printouts, drawn on a recording surface.
class Test_Ergebnis_Druck : public QObject {
    Q_OBJECT
private slots:
    void Einzelergebnisse_seitenweise_data();
    void Einzelergebnisse_seitenweise();
    void Einzelergebnis_Positionen_data();
    void Einzelergebnis_Positionen();
    void Gesamtergebnisse_seitenweise();
    void Gesamtergebnis_Pixelzeilen_data();
    void Gesamtergebnis_Pixelzeilen();
};

// What all three printouts share: the weight of their lines at every
// resolution, and pages that end within the paper's height.
class Test_Druckmasse : public QObject {
    Q_OBJECT
private slots:
    void Stiftbreiten_data();
    void Stiftbreiten();
    void Kurzes_Papier_data();
    void Kurzes_Papier();
    void Zu_kurzes_Papier();
};
