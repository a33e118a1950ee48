#include "ui/schriften.h"

QFont Schrift(int pixelhoehe, bool fett)
{
    QFont schrift(QStringLiteral("Liberation Sans"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(pixelhoehe);
    schrift.setBold(fett);
    return schrift;
}
