#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QString>
#include <type_traits>

#include "ui/skalierung.h"

class QAbstractButton;
class QAction;
class QIcon;
class QStyle;
class QMenuBar;
class QWidget;
class Umgebung;

// Creates a control with its object name, which is also how tests find it.
// Labels show their text exactly as it stands: task texts, topics and names
// may hold "<" or "&", which must never be taken for markup.
template <typename Steuerelement>
Steuerelement* Anlegen(QWidget* eltern, const QString& name)
{
    auto* element = new Steuerelement(eltern);
    element->setObjectName(name);
    if constexpr (std::is_base_of_v<QLabel, Steuerelement>)
        element->setTextFormat(Qt::PlainText);
    return element;
}

// A menu entry with its object name, in a menu or on the menu bar.
QAction* Menueeintrag(QWidget* menue, const QString& name, const QString& text);
// The print preview's entry, which stands beside a print entry.
QAction* Seitenansicht_Eintrag(QWidget* menue);

// Places a control at its designed geometry scaled by s percent.
void Platzieren(QWidget* element, int s, int links, int oben, int breite, int hoehe);

// Moves the children of each of `bereiche` to the right, but for those in
// `feststehend`.
void Einruecken(const QList<QWidget*>& bereiche, const QList<QWidget*>& feststehend, int einzug);

// A button's glyph, as large as the designed 16 pixels scaled by s percent.
void Knopfbild_setzen(QAbstractButton* knopf, const QIcon& bild, int s);

// The toolkit's style with the marks of radio buttons and tick boxes grown
// by s percent, as the tick boxes the program draws itself are; the style
// belongs to `eigentuemer`.
QStyle* Skalierter_Stil(QObject* eigentuemer, int s);

// A panel: a framed area with a centred caption that can hold other controls.
QLabel* Panel_anlegen(QWidget* eltern, const QString& name, QFrame::Shadow schatten = QFrame::Raised);

// A window's caption exactly as given: the toolkit would otherwise take "[*]"
// in a topic or file name for its mark of unsaved changes and drop it.
void Titel_setzen(QWidget* fenster, const QString& titel);

// The frame a window manager draws around a window, estimated before the
// window is shown: a title bar as high as the style draws one, and thin
// borders unless it is maximised.
QMargins Rahmen_geschaetzt(const QWidget* fenster, bool maximiert);
// The frame a window is fitted with: the one the window manager really drew
// around the program's windows so far, as the seam tells it, the estimate
// before any window was shown.
QMargins Rahmen_fuer(Umgebung& umgebung, const QWidget* fenster, bool maximiert);

// How a window of the designed size (menu bar included, frame not) is scaled
// for the screen the seam reports, so that it fits that screen's work area.
Fensterskalierung Skalierung_waehlen(Umgebung& umgebung, const QWidget* fenster, const QSize& entwurf,
                                     bool maximiert);

// The factor of a window that spreads its rows over its height or scrolls
// them (see Zeilenfenster_einpassen), maximised, under a menu bar of the
// given height.
Fensterskalierung Zeilenfenster_skalieren(Umgebung& umgebung, const QWidget* fenster, int menueleiste);

// The height of a menu bar in the given font: in the largest font a window
// may take, it is as high as the bar can become.
int Menuehoehe(QMenuBar* leiste, const QFont& schrift);

// The size a window takes when it is restored from maximised: the designed
// size, but never larger than the screen's work area can hold with the frame.
void Normalgroesse_setzen(QWidget* fenster, const QSize& groesse, Umgebung& umgebung);

// Menus are windows of their own and do not take their window's font: the
// bar and every menu in it are given the font here.
void Menueschrift_setzen(QMenuBar* leiste, const QFont& schrift);

void Hintergrund_setzen(QWidget* element, const QColor& farbe);
QColor Hintergrund(const QWidget* element);
void Textfarbe_setzen(QWidget* element, const QColor& farbe);
