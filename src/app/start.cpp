#include "app/start.h"

#include "app/programm.h"
#include "data/arbeitsordner.h"
#include "game/tform1.h"
#include "ui/programmsymbol.h"
#include "ui/qt_umgebung.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QTranslator>

int Tessaro_ausfuehren(int argc, char** argv, const std::function<void(QWidget& hauptfenster)>& vor_dem_Zeigen)
{
    // The starter starts the program in its working folder; its files are
    // named by this absolute path, whatever the current folder becomes.
    Arbeitsordner_festlegen(QDir::currentPath());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    QApplication::setWindowIcon(QPixmap::fromImage(Programmsymbol(64)));
    QTranslator qt_deutsch;
    if (qt_deutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt_deutsch);

    Qt_Umgebung umgebung;
    Programm programm(umgebung);
    programm.Fenster_erzeugen();
    TForm1& hauptfenster = programm.Hauptfenster();
    if (vor_dem_Zeigen)
        vor_dem_Zeigen(hauptfenster);
    // Centred at its designed size first, as it shows when it is restored.
    hauptfenster.move(hauptfenster.screen()->availableGeometry().center() - hauptfenster.rect().center());
    hauptfenster.showMaximized();
    hauptfenster.activateWindow();
    return app.exec();
}
