#pragma once

#include <QPoint>

class QWidget;

// A user's hand on the program's windows, for the tests, the guide's picture
// tool and the benchmarks alike. Built without the test library, so that a
// package build, which makes the guide, needs no more than the program does.

// Waits, events flowing, until the window is on the screen; false after five
// seconds.
bool Warten_bis_gezeigt(QWidget& fenster);
// Waits, events flowing, until the window is the active one; false after five
// seconds.
bool Warten_bis_aktiv(QWidget& fenster);
// Lets events flow for the given time, as a user's pause does.
void Warten(int millisekunden);
// A click of the left mouse button at the given point of the control, its
// middle when none is given; the control takes the focus as a click gives it.
void Mausklick(QWidget* ziel, QPoint stelle = {});
