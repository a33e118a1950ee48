#pragma once

#include <QString>

// Numbers held as text in the files: decimal digits, a leading "-" for
// negative values. Anything else, the empty text included, throws
// Standardfehler::Kein_Integer with the text.
int Ganzzahl(const QString& text);

// Like Ganzzahl, but for counts, which carry no sign.
int Anzahl_aus_Text(const QString& text);
