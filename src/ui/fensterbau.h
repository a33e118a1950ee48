#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

class QLabel;
class QWidget;

// Creates a control with its object name, which is also how tests find it.
template <typename Steuerelement>
Steuerelement* Anlegen(QWidget* eltern, const QString& name)
{
    auto* element = new Steuerelement(eltern);
    element->setObjectName(name);
    return element;
}

// Places a control at its designed geometry scaled by s percent.
void Platzieren(QWidget* element, int s, int links, int oben, int breite, int hoehe);

// A panel: a framed area with a centred caption that can hold other controls.
QLabel* Panel_anlegen(QWidget* eltern, const QString& name, QFrame::Shadow schatten = QFrame::Raised);

void Hintergrund_setzen(QWidget* element, const QColor& farbe);
QColor Hintergrund(const QWidget* element);
void Textfarbe_setzen(QWidget* element, const QColor& farbe);
