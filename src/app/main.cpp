#include "app/programm.h"
#include "game/tform1.h"
#include "ui/programmsymbol.h"
#include "ui/qt_umgebung.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tessaro"));
    QApplication::setWindowIcon(QPixmap::fromImage(Programmsymbol(64)));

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
