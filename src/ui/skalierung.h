#pragma once

#include <QMargins>
#include <QSize>

// Every window is designed for a screen 800 pixels wide at 96 pixels per inch
// and adapts itself once, when it is created.

// The screen a window is scaled for, as the machine reports it.
struct Bildschirmmasse {
    int Breite = 800;                // w, in device pixels
    QSize Arbeitsbereich{800, 600};  // the screen less panels and docks, in device pixels
    double Pixel_pro_Zoll = 96;      // p: 96 at normal size, 120 at large size
    double Pixelverhaeltnis = 1;     // device pixels per logical pixel: the toolkit's own scaling
};

// How a window adapts: its layout grows by s percent on top of the toolkit's
// own scaling, and its fonts follow the width rules below, taken at
// `Schriftbreite`, a screen width in logical pixels.
struct Fensterskalierung {
    int s = 100;
    int Schriftbreite = 800;
    // How far the designed layout stands from the left edge of a maximised
    // window, so that on a screen wider than the layout it keeps to the middle.
    int Einzug = 0;
};

// The scale factor in percent for screen width w and pixels per inch p.
int Skalierungsfaktor(int w, double p);

// The factor for the screen's width alone. Fonts given in points or logical
// pixels are enlarged by the toolkit's own scaling once more, so their rules
// take the width in logical pixels: a screen 1920 pixels wide at scale 2
// shows the window as one 960 wide does, only sharper.
Fensterskalierung Nach_Bildschirmbreite(const Bildschirmmasse& bildschirm);

// The factor for a window of the designed size (in designed pixels, without
// its frame) and a frame of the given margins (logical pixels). The window
// keeps the width's factor whenever it fits the work area with its frame; a
// screen wider than 4:3 would otherwise push its lower part off the screen.
// Then it takes the largest factor that fits, and its fonts are those of a
// screen as wide as that factor stands for, so that they keep their
// proportion to the controls.
Fensterskalierung Fenster_einpassen(const Bildschirmmasse& bildschirm, const QSize& entwurf, const QMargins& rahmen);

// The least client size of the main window below its menu bar, in designed
// pixels: the top and bottom bars, the five rows of 24 and six gaps between
// them, each a pixel higher than the score bar that runs below the top bar,
// so that the bar never reaches the question.
inline constexpr QSize Zeilen_mindestens{790, 41 + 54 + 5 * 24 + 6 * 14};

// The factor for the windows that spread their rows over their height or
// scroll them: the main window and the results windows. They keep the
// width's factor, with the designed places of their controls, wherever the
// main window's rows still stand apart at it (on every screen up to 21:9).
// On a screen too wide for that (32:9), the width's factor would make the
// rows taller than the screen: they take the largest factor at which the rows
// stand apart, the fonts of a screen that narrow, and keep the controls of
// their bars in the middle.
Fensterskalierung Zeilenfenster_einpassen(const Bildschirmmasse& bildschirm, const QMargins& rahmen);

// The point size of a window's own font.
int Schriftgroesse(int w);
// The same for the two results windows, which run a little smaller.
int Schriftgroesse_Ergebnisse(int w);
// The editor sets a font height in pixels instead.
int Schrifthoehe_Editor(int w);

// A designed length scaled by s percent.
int Skaliert(int laenge, int s);

// The work area in logical pixels, the unit windows are placed in.
QSize Logischer_Arbeitsbereich(const Bildschirmmasse& bildschirm);

// The client size of a window that, with its frame, fits the given area:
// the wanted size, each side cut to what the area leaves.
QSize Groesse_im_Bereich(const QSize& gewuenscht, const QSize& bereich, const QMargins& rahmen);
