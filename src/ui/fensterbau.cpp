#include "ui/fensterbau.h"

#include "ui/skalierung.h"
#include "ui/umgebung.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

QAction* Menueeintrag(QWidget* menue, const QString& name, const QString& text)
{
    auto* aktion = new QAction(text, menue);
    aktion->setObjectName(name);
    menue->addAction(aktion);
    return aktion;
}

void Platzieren(QWidget* element, int s, int links, int oben, int breite, int hoehe)
{
    element->setGeometry(Skaliert(links, s), Skaliert(oben, s), Skaliert(breite, s), Skaliert(hoehe, s));
}

void Einruecken(const QList<QWidget*>& bereiche, const QList<QWidget*>& feststehend, int einzug)
{
    for (QWidget* bereich : bereiche)
        for (QWidget* element : bereich->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!feststehend.contains(element) && !element->isWindow())
                element->move(element->x() + einzug, element->y());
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

QMargins Rahmen_geschaetzt(const QWidget* fenster, bool maximiert)
{
    const int titelleiste = fenster->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenster);
    const int rand = maximiert ? 0 : 4;
    return QMargins(rand, rand + titelleiste, rand, rand);
}

Fensterskalierung Skalierung_waehlen(Umgebung& umgebung, const QWidget* fenster, const QSize& entwurf,
                                     bool maximiert)
{
    return Fenster_einpassen(umgebung.Bildschirm(), entwurf, Rahmen_geschaetzt(fenster, maximiert));
}

void Normalgroesse_setzen(QWidget* fenster, const QSize& groesse, const Bildschirmmasse& bildschirm)
{
    fenster->resize(
        Groesse_im_Bereich(groesse, Logischer_Arbeitsbereich(bildschirm), Rahmen_geschaetzt(fenster, false)));
}

namespace {

void Untermenues_schrift_setzen(const QWidget* menue, const QFont& schrift)
{
    for (const QAction* eintrag : menue->actions())
        if (QMenu* untermenue = eintrag->menu()) {
            untermenue->setFont(schrift);
            Untermenues_schrift_setzen(untermenue, schrift);
        }
}

} // namespace

void Menueschrift_setzen(QMenuBar* leiste, const QFont& schrift)
{
    leiste->setFont(schrift);
    Untermenues_schrift_setzen(leiste, schrift);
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
