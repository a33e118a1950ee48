#include "app/start.h"

#include "game/tform1.h"
#include "ui/programmsymbol.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QTranslator>

void Anwendung_einrichten(QApplication& app, QTranslator& qt_deutsch)
{
    app.setApplicationName(QStringLiteral("Tessaro"));
    app.setWindowIcon(QPixmap::fromImage(Programmsymbol(64)));
    if (qt_deutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qt_deutsch);
}

void Hauptfenster_zeigen(TForm1& hauptfenster)
{
    hauptfenster.move(hauptfenster.screen()->availableGeometry().center() - hauptfenster.rect().center());
    hauptfenster.showMaximized();
    hauptfenster.activateWindow();
}
