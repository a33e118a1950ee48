#pragma once

#include <QObject>

// The player's name: asked before every game and from the menu.
class Test_Namensdialog : public QObject {
    Q_OBJECT
private slots:
    void Leeres_Feld_wird_nicht_angenommen();
    void Jedes_Spiel_fragt_mit_leerem_Feld();
    void Eingabe_begrenzt_data();
    void Eingabe_begrenzt();
    void Namen_aendern_waehrend_des_Spiels();
};
