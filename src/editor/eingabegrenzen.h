#pragma once

// How the editor's five text fields keep their texts in view and tell the
// teacher when an ending is full. Font heights are character-cell heights in
// pixels.

// The estimated average width of one character at font height h (h >= 1).
// Counting characters against it is enough to fit a field's font: the rule
// runs at every keystroke and never measures the text.
double Zeichenbreite(int h);

// A long beginning shrinks its field's font no further than this.
constexpr int Kleinste_Feldschrift = 8;

// The font height after a change that leaves `zeichen` characters in a field
// `feldbreite` pixels wide with font height `hoehe`: one pixel smaller when
// the text would no longer fit, one pixel larger when it needs less than 90 %
// of the width, never above `fensterhoehe`, the window's font height.
int Feldschrift_anpassen(int zeichen, int feldbreite, int hoehe, int fensterhoehe);

// A field is full at 100 characters: an ending takes no more, and only the
// first 100 characters of the beginning are stored.
constexpr int Volle_Feldlaenge = 100;

// Whether a key-down with the given key code (see ui/tastencodes.h) in a field
// of `zeichen` characters shows the full-field message.
bool Feld_voll_melden(int zeichen, int tastencode);
