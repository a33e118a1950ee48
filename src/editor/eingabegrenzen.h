#pragma once

#include <functional>

// How the editor's five text fields keep their texts in view and tell the
// teacher when an ending is full. Font heights are character-cell heights in
// pixels.

// The font height after a change to a field's text. `breite(h)` is the width
// the text takes at font height h, `raum` the width the field shows text in.
// A text that no longer fits shrinks the font one pixel at a time until it
// fits, down to `kleinste`, below which it scrolls; so a text shown or pasted
// is whole at once. A text that would take less than 90 % of the room at one
// pixel more grows by that one pixel, never above `fensterhoehe`, the
// window's font height.
int Feldschrift_anpassen(const std::function<int(int)>& breite, int raum, int hoehe, int fensterhoehe,
                         int kleinste);

// The smallest font height a field takes, in logical pixels: six pixels of
// the screen, where even 100 of the widest letters fit the designed field.
int Kleinste_Feldschrift(double pixelverhaeltnis);

// A field is full at 100 characters: an ending takes no more, and only the
// first 100 characters of the beginning are stored.
constexpr int Volle_Feldlaenge = 100;

// Whether a key-down with the given key code (see ui/tastencodes.h) in a field
// of `zeichen` characters shows the full-field message.
bool Feld_voll_melden(int zeichen, int tastencode);
