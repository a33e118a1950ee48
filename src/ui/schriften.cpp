/*
 * Makes the program's fonts from one family, sized in pixels or in points.
 */
#include "ui/schriften.h"

namespace {

QFont Liberation_Sans()
{
    QFont schrift(QStringLiteral("Liberation Sans"));
    // Steers Qt's font matching to another sans serif face if the family is missing.
    schrift.setStyleHint(QFont::SansSerif);
    return schrift;
}

} // namespace

QFont Schrift(int pixelhoehe, bool fett)
{
    QFont schrift = Liberation_Sans();
    schrift.setPixelSize(pixelhoehe);
    schrift.setBold(fett);
    return schrift;
}

QFont Fensterschrift(int punktgroesse)
{
    QFont schrift = Liberation_Sans();
    schrift.setPointSize(punktgroesse);
    return schrift;
}
