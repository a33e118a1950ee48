/*
 * Declares window tests as private slots, which Qt Test finds through the meta-object and runs in
 * the order they stand here, so a new case needs only its slot and its body.
 */
#pragma once

#include <QObject>

// Both results windows and the end of a game, played through the real windows.
class Test_Ergebnisfenster : public QObject {
    Q_OBJECT
private slots:
    void Einzelfenster_vor_dem_ersten_Spiel();
    void Feste_Zeilen_bleiben_beim_Blaettern_stehen();
    void Raster_auf_grossem_Bildschirm();
    void Ganzes_Spiel_durch_die_Fenster();
    void Stopp_nach_drei_Aufgaben_mit_Speichern();
    void Nach_Stopp_zeigt_das_Fenster_das_gestoppte_Spiel();
    void Ersetzen_fragt_ausser_bei_der_zuletzt_gespeicherten_Datei();
    void Name_nach_dem_Spiel_geaendert();
    // Not a test of its own: Qt Test calls it first to fill the table, then runs the slot of the
    // same name without _data once for each row, so rename both together.
    void Ergebnisdatei_oeffnen_data();
    void Ergebnisdatei_oeffnen();
    void Gesamtfenster_zeigt_fremdes_Protokoll();
    void Protokoll_bleibt_im_Arbeitsordner();
    void Gesamtfenster_bleibt_bei_Lesefehler_zu();
    void Spielende_trotz_Schreibfehler_data();
    void Spielende_trotz_Schreibfehler();
    void Schreibfehler_nach_dem_Spielende_Dialog_data();
    void Schreibfehler_nach_dem_Spielende_Dialog();
    void Schreibfehler_nach_einem_offenen_Fenster();
    void Beenden_wartet_auf_das_Protokoll_data();
    void Beenden_wartet_auf_das_Protokoll();
    void Texte_erscheinen_wie_gespeichert();
    void Fehler_wiederholen_bis_keiner_bleibt();
    void Fehler_wiederholen_aus_einer_Ergebnisdatei();
};
