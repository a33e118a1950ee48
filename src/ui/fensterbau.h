#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QString>
#include <type_traits>

class QAction;
class QWidget;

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

// A panel: a framed area with a centred caption that can hold other controls.
QLabel* Panel_anlegen(QWidget* eltern, const QString& name, QFrame::Shadow schatten = QFrame::Raised);

// A window's caption exactly as given: the toolkit would otherwise take "[*]"
// in a topic or file name for its mark of unsaved changes and drop it.
void Titel_setzen(QWidget* fenster, const QString& titel);

// The size a window takes when it is restored from maximised: the designed
// size, but never larger than the screen's free area can hold with the frame.
void Normalgroesse_setzen(QWidget* fenster, const QSize& groesse);

void Hintergrund_setzen(QWidget* element, const QColor& farbe);
QColor Hintergrund(const QWidget* element);
void Textfarbe_setzen(QWidget* element, const QColor& farbe);
