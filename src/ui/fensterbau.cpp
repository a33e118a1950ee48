/*
 * Gives the program's windows their common building steps: placing and scaling controls, menus,
 * panels, colours, and the size that fits the screen. Window sizes come from the screen and frame
 * that the Umgebung reports, with an estimated frame as the fallback. Panels share one style
 * object, while scaled marks get a style object for each call.
 */
#include "ui/fensterbau.h"

#include "ui/panelrahmen.h"
#include "ui/skalierung.h"
#include "ui/umgebung.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

QAction* Menueeintrag(QWidget* menue, const QString& name, const QString& text)
{
    // The menu is the action's parent and deletes it; addAction alone would not take ownership.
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
    // The edges are scaled, not the sizes: controls that touch in the design
    // still touch, and none overlaps its neighbour by a rounded pixel.
    const int x = Skaliert(links, s);
    // Controls at top 0 and top 5, each 5 high, both use Skaliert(5, s) for their common edge,
    // whichever way it rounds.
    const int y = Skaliert(oben, s);
    element->setGeometry(x, y, Skaliert(links + breite, s) - x, Skaliert(oben + hoehe, s) - y);
}

void Einruecken(const QList<QWidget*>& bereiche, const QList<QWidget*>& feststehend, int einzug)
{
    // Only direct children are moved, since deeper ones travel with their parents and would
    // otherwise shift twice. Child windows are skipped because their position does not count from
    // the parent. Each call adds the indent again.
    for (QWidget* bereich : bereiche)
        for (QWidget* element : bereich->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!feststehend.contains(element) && !element->isWindow())
                element->move(element->x() + einzug, element->y());
}

void Knopfbild_setzen(QAbstractButton* knopf, const QIcon& bild, int s)
{
    knopf->setIcon(bild);
    knopf->setIconSize(QSize(Skaliert(16, s), Skaliert(16, s)));
}

namespace {

// A style of its own for some controls starts from a copy of the program's.
QStyle* Stil_des_Programms()
{
    // QProxyStyle takes ownership of its base style, so giving it the application's own style
    // object would tie that to one proxy's life.
    return QStyleFactory::create(QApplication::style()->name());
}

class Skalierte_Marken : public QProxyStyle {
public:
    Skalierte_Marken(int s) : QProxyStyle(Stil_des_Programms()), m_s(s) {}

    int pixelMetric(PixelMetric metrik, const QStyleOption* option, const QWidget* widget) const override
    {
        // The base style's value is the one scaled, so the marks grow from that style's own sizes.
        // The label spacings grow along with them; other metrics pass through unchanged.
        const int wert = QProxyStyle::pixelMetric(metrik, option, widget);
        switch (metrik) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_RadioButtonLabelSpacing:
        case PM_CheckBoxLabelSpacing:
            return Skaliert(wert, m_s);
        default:
            return wert;
        }
    }

private:
    int m_s;
};

// The program's style, but a panel's bevel is filled in as rectangles where
// they give the same pixels. Only the toolkit's own styles draw a panel as
// the shaded lines the rectangles copy; a desktop's style keeps its own look.
class Panelstil : public QProxyStyle {
public:
    Panelstil()
        : QProxyStyle(Stil_des_Programms()),
          m_schattierte_Linien(baseStyle()->name() == QLatin1String("fusion")
                               || baseStyle()->name() == QLatin1String("windows"))
    {
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                     const QWidget* widget) const override
    {
        // The cast gives null for an option of another type, and the condition tests for that
        // before reading the frame. Flat panels, and those for which Panelrahmen_zeichnen returns
        // false, go to the base style's drawing.
        const auto* rahmen = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (m_schattierte_Linien && element == CE_ShapedFrame && rahmen && rahmen->frameShape == QFrame::Panel
            && (rahmen->state & (State_Sunken | State_Raised))
            && Panelrahmen_zeichnen(*maler, rahmen->rect, rahmen->palette, rahmen->state & State_Sunken,
                                    rahmen->lineWidth))
            return;
        QProxyStyle::drawControl(element, option, maler, widget);
    }

private:
    const bool m_schattierte_Linien;
};

QStyle* Stil_der_Panels()
{
    // The application owns the style and deletes it at its end. The QPointer then turns null, so a
    // further application in the same process gets a new style instead of a dangling pointer.
    static QPointer<QStyle> stil;
    if (!stil) {
        stil = new Panelstil;
        stil->setParent(qApp);
    }
    return stil;
}

} // namespace

QStyle* Skalierter_Stil(QObject* eigentuemer, int s)
{
    auto* stil = new Skalierte_Marken(s);
    // A widget does not take ownership of a style set on it, so the owner given here must live as
    // long as the controls that use the style.
    stil->setParent(eigentuemer);
    return stil;
}

QLabel* Panel_anlegen(QWidget* eltern, const QString& name, QFrame::Shadow schatten)
{
    auto* panel = Anlegen<QLabel>(eltern, name);
    // Qt does not hand a widget's style on to its children, so controls placed in the panel keep
    // the program's style.
    panel->setStyle(Stil_der_Panels());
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
    // Qt shows a doubled mark as one literal mark: "Test [*]" is set as "Test [*][*]" and appears
    // as "Test [*]".
    fenster->setWindowTitle(woertlich.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

QMargins Rahmen_geschaetzt(const QWidget* fenster, bool maximiert)
{
    const int titelleiste = fenster->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenster);
    const int rand = maximiert ? 0 : 4;
    // The order is left, top, right, bottom. With a title bar of 30 pixels this gives 4, 34, 4, 4,
    // or 0, 30, 0, 0 when maximised.
    return QMargins(rand, rand + titelleiste, rand, rand);
}

QMargins Rahmen_fuer(Umgebung& umgebung, const QWidget* fenster, bool maximiert)
{
    return umgebung.Rahmen(maximiert).value_or(Rahmen_geschaetzt(fenster, maximiert));
}

Fensterskalierung Skalierung_waehlen(Umgebung& umgebung, const QWidget* fenster, const QSize& entwurf,
                                     bool maximiert)
{
    return Fenster_einpassen(umgebung.Bildschirm(), entwurf, Rahmen_fuer(umgebung, fenster, maximiert));
}

Fensterskalierung Zeilenfenster_skalieren(Umgebung& umgebung, const QWidget* fenster, int menueleiste)
{
    // The menu bar takes height from the rows just as the title bar does, so it is added to the
    // top margin: a frame top of 30 and a bar of 25 leave the rows starting at 55.
    return Zeilenfenster_einpassen(umgebung.Bildschirm(),
                                   Rahmen_fuer(umgebung, fenster, true) + QMargins(0, menueleiste, 0, 0));
}

int Menuehoehe(QMenuBar* leiste, const QFont& schrift)
{
    // Measuring really sets the font, and the bar keeps it afterwards. A caller that measures with
    // the largest font must set the final one later.
    Menueschrift_setzen(leiste, schrift);
    return leiste->sizeHint().height();
}

void Normalgroesse_setzen(QWidget* fenster, const QSize& groesse, Umgebung& umgebung)
{
    // The frame is asked for as not maximised even if the window is maximised now, because the
    // restored window will have its borders.
    fenster->resize(Groesse_im_Bereich(groesse, Logischer_Arbeitsbereich(umgebung.Bildschirm()),
                                       Rahmen_fuer(umgebung, fenster, false)));
}

namespace {

void Untermenues_schrift_setzen(const QWidget* menue, const QFont& schrift)
{
    // Entries without a submenu are passed over, and the recursion ends at a menu that has none.
    // The parameter is a plain widget so that the bar and its menus can both be walked.
    for (const QAction* eintrag : menue->actions())
        if (QMenu* untermenue = eintrag->menu()) {
            untermenue->setFont(schrift);
            Untermenues_schrift_setzen(untermenue, schrift);
        }
}

} // namespace

void Menueschrift_setzen(QMenuBar* leiste, const QFont& schrift)
{
    // Menus added after this call are not reached, so it belongs after the menu structure is
    // complete.
    leiste->setFont(schrift);
    Untermenues_schrift_setzen(leiste, schrift);
    // The bar's own menu of the entries that do not fit beside each other is
    // no entry's menu: it would show them in the desktop's font.
    for (QMenu* ueberlauf : leiste->findChildren<QMenu*>())
        ueberlauf->setFont(schrift);
}

void Hintergrund_setzen(QWidget* element, const QColor& farbe)
{
    // Starting from the element's own palette keeps colours set before, such as those of
    // Textfarbe_setzen.
    QPalette palette = element->palette();
    palette.setColor(QPalette::Window, farbe);
    // Controls differ in which of the two roles they fill their background from, so both get the
    // colour.
    palette.setColor(QPalette::Button, farbe);
    element->setPalette(palette);
    // Without this a plain child widget would let its parent's background show through.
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
        // The disabled group is left out, so that a disabled control can still look disabled.
        palette.setColor(QPalette::Active, rolle, farbe);
        palette.setColor(QPalette::Inactive, rolle, farbe);
    }
    element->setPalette(palette);
}
