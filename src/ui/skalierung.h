#pragma once

#include <QMargins>
#include <QSize>

// Every window is designed for a screen 800 pixels wide at 96 pixels per inch
// and adapts itself once, when it is created.

// The scale factor in percent for screen width w and pixels per inch p.
int Skalierungsfaktor(int w, double p);

// The point size of a window's own font.
int Schriftgroesse(int w);
// The same for the two results windows, which run a little smaller.
int Schriftgroesse_Ergebnisse(int w);
// The editor sets a font height in pixels instead.
int Schrifthoehe_Editor(int w);

// A designed length scaled by s percent.
int Skaliert(int laenge, int s);

// The client size of a window that, with its frame, fits the given area:
// the wanted size, each side cut to what the area leaves.
QSize Groesse_im_Bereich(const QSize& gewuenscht, const QSize& bereich, const QMargins& rahmen);
