#include "editor/eingabegrenzen.h"

namespace {

// Teachers know the message from the keys it has always come with, gaps
// included: A to E and Space stay silent, Down and Insert do not.
bool Ohne_Vollmeldung(int code)
{
    const struct {
        int von, bis;
    } stille[] = {{8, 9}, {13, 19}, {21, 24}, {27, 28}, {30, 39}, {46, 46}, {60, 69}, {112, 123}, {145, 145}};
    for (const auto& bereich : stille)
        if (code >= bereich.von && code <= bereich.bis)
            return true;
    return false;
}

} // namespace

double Zeichenbreite(int h)
{
    // Outside the measured heights the width grows in proportion to the
    // height, from the nearer end of the table.
    if (h < 10)
        return 5.4545 * h / 10;
    if (h <= 14)
        return 5.4545;
    if (h <= 18)
        return 6.9065;
    if (h <= 20)
        return 8.1356;
    return 8.1356 * h / 20;
}

int Feldschrift_anpassen(int zeichen, int feldbreite, int hoehe, int fensterhoehe)
{
    const double geschaetzt = zeichen * Zeichenbreite(hoehe);
    if (feldbreite <= geschaetzt)
        return hoehe > Kleinste_Feldschrift ? hoehe - 1 : hoehe;
    if (0.9 * feldbreite > geschaetzt && hoehe < fensterhoehe)
        return hoehe + 1;
    return hoehe;
}

bool Feld_voll_melden(int zeichen, int tastencode)
{
    return zeichen == Volle_Feldlaenge && !Ohne_Vollmeldung(tastencode);
}
