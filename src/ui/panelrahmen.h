#pragma once

#include <QRect>

class QPainter;
class QPalette;

// The bevel of a panel, `linienbreite` pixels wide at the edge of `rechteck`:
// a sunken panel is dark above and on the left and light below and on the
// right, a raised one the other way round. It is filled in as rectangles,
// pixel for pixel where the toolkit's shaded panel draws lines: a line costs
// the toolkit about forty thousand instructions, a rectangle about ten
// thousand, and the main window draws ten panels at every start.
//
// The rectangles give the toolkit's pixels where one pixel is one device
// pixel and the painter only moves, draws sharp edges and has room for the
// bevel on every side (a panel more than twice the bevel's width plus one in
// both directions). Anywhere else it draws nothing and returns false, and
// the toolkit draws the bevel itself: on a scaled screen its lines fall on
// fractions of a pixel.
bool Panelrahmen_zeichnen(QPainter& maler, const QRect& rechteck, const QPalette& farben, bool eingelassen,
                          int linienbreite);
