#include "app/programm.h"
#include "app/start.h"
#include "game/tform1.h"
#include "ui/qt_umgebung.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTranslator qt_deutsch;
    Anwendung_einrichten(app, qt_deutsch);

    Qt_Umgebung umgebung;
    Programm programm(umgebung);
    programm.Fenster_erzeugen();
    Hauptfenster_zeigen(*programm.Form1);
    return app.exec();
}
