#pragma once

#include <QFont>

// The designed layout names the fonts of another desktop ("MS Sans Serif",
// "System", "Arial"). All three map to Liberation Sans, which has the metrics
// of Arial and comes with the program's packages, so text keeps its designed
// size and never falls back to a random font.
QFont Schrift(int pixelhoehe, bool fett);

// A window's own font, given in points.
QFont Fensterschrift(int punktgroesse);
