#include "ui/fensterbau.h"

#include "ui/skalierung.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

QAction* Menueeintrag(QWidget* menue, const QString& name, const QString& text)
{
    auto* aktion = new QAction(text, menue);
    aktion->setObjectName(name);
    menue->addAction(aktion);
    return aktion;
}

QAction* Seitenansicht_Eintrag(QWidget* menue)
{
    return Menueeintrag(menue, QStringLiteral("Seitenansicht1"), QStringLiteral("Seiten&ansicht …"));
}

void Platzieren(QWidget* element, int s, int links, int oben, int breite, int hoehe)
{
    element->setGeometry(Skaliert(links, s), Skaliert(oben, s), Skaliert(breite, s), Skaliert(hoehe, s));
}

QLabel* Panel_anlegen(QWidget* eltern, const QString& name, QFrame::Shadow schatten)
{
    auto* panel = Anlegen<QLabel>(eltern, name);
    panel->setFrameStyle(QFrame::Panel | schatten);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignCenter);
    // Panels keep the system's face colour whatever colour the window gets.
    Hintergrund_setzen(panel, QGuiApplication::palette().color(QPalette::Button));
    return panel;
}

void Titel_setzen(QWidget* fenster, const QString& titel)
{
    QString woertlich = titel;
    fenster->setWindowTitle(woertlich.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void Normalgroesse_setzen(QWidget* fenster, const QSize& groesse)
{
    const QScreen* bildschirm = fenster->screen() ? fenster->screen() : QGuiApplication::primaryScreen();
    // The frame is known only once the window is shown; a title bar and thin
    // borders are what window managers draw.
    const int rand = 4;
    const int titelleiste = fenster->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenster);
    fenster->resize(Groesse_im_Bereich(groesse, bildschirm->availableGeometry().size(),
                                       QMargins(rand, rand + titelleiste, rand, rand)));
}

void Hintergrund_setzen(QWidget* element, const QColor& farbe)
{
    QPalette palette = element->palette();
    palette.setColor(QPalette::Window, farbe);
    palette.setColor(QPalette::Button, farbe);
    element->setPalette(palette);
    element->setAutoFillBackground(true);
}

QColor Hintergrund(const QWidget* element)
{
    return element->palette().color(QPalette::Window);
}

void Textfarbe_setzen(QWidget* element, const QColor& farbe)
{
    QPalette palette = element->palette();
    for (auto rolle : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Active, rolle, farbe);
        palette.setColor(QPalette::Inactive, rolle, farbe);
    }
    element->setPalette(palette);
}
