#include "app/programm.h"
#include "game/tform1.h"
#include "ui/programmsymbol.h"
#include "ui/qt_umgebung.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    QApplication::setWindowIcon(QPixmap::fromImage(Programmsymbol(64)));

    // The system's dialogs speak German like the rest of the program.
    QTranslator qt_deutsch;
    if (qt_deutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qt_deutsch);

    Qt_Umgebung umgebung;
    Programm programm(umgebung);
    programm.Fenster_erzeugen();
    TForm1& hauptfenster = *programm.Form1;
    // Centred at its designed size first, as it shows when it is restored.
    hauptfenster.move(hauptfenster.screen()->availableGeometry().center() - hauptfenster.rect().center());
    hauptfenster.showMaximized();
    hauptfenster.activateWindow();
    return app.exec();
}
