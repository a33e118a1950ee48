#pragma once

#include <QObject>

// Tessaro installed into a prefix as `cmake --install` does it: the starter,
// the program, what comes with it, the guide, desktop entry, metainfo and
// icons; the working folder the starter prepares, also where it cannot.
class Test_Installation : public QObject {
    Q_OBJECT
private slots:
    void Desktop_Eintrag_und_Metainfo_gueltig();
    void Installiert_und_gestartet();
    void Starter_startet_immer_und_schreibt_nicht_durch_Links();
    void Starter_im_Klassenordner();
};
