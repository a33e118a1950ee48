// The floor of start-up: a bare maximised main window with a menu and a label.
#include "erste_zeichnung.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.menuBar()->addMenu(QStringLiteral("&Datei"))->addAction(QStringLiteral("&beenden"));
    fenster.setCentralWidget(new QLabel(QStringLiteral("Aussagenanfang")));
    Nach_erster_Zeichnung ende(&fenster);
    fenster.showMaximized();
    return app.exec();
}
