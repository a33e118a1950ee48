#include "editor/eingabegrenzen.h"

#include <algorithm>
#include <cmath>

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

int Feldschrift_anpassen(const std::function<int(int)>& breite, int raum, int hoehe, int fensterhoehe,
                         int kleinste)
{
    if (breite(hoehe) > raum) {
        while (hoehe > kleinste && breite(hoehe) > raum)
            --hoehe;
        return hoehe;
    }
    if (hoehe < fensterhoehe && breite(hoehe + 1) < 0.9 * raum)
        return hoehe + 1;
    return hoehe;
}

int Kleinste_Feldschrift(double pixelverhaeltnis)
{
    return std::max(1, int(std::ceil(6 / pixelverhaeltnis - 1e-9)));
}

bool Feld_voll_melden(int zeichen, int tastencode)
{
    return zeichen == Volle_Feldlaenge && !Ohne_Vollmeldung(tastencode);
}
