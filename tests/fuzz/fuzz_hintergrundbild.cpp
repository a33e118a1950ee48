// Any bytes as a background picture: the quick reader never reads outside the
// bytes, and what it reads is what the toolkit's reader sees, made transparent;
// read from a file in blocks of rows, the same bytes give the same picture.
#include "fuzzhilfen.h"

#include "ui/hintergrundbild.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray bmp(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const QImage schnell = Einfaches_Bitmap_lesen(bmp);
    if (schnell.isNull())
        return 0;
    QImage erwartet;
    Muss(erwartet.loadFromData(bmp, "BMP"), "was der schnelle Leser liest, liest auch der des Toolkits");
    Muss(Transparent_machen(erwartet).convertToFormat(QImage::Format_ARGB32_Premultiplied) == schnell,
         "beide sehen dasselbe Bild");
    const QString datei = Als_Datei(QStringLiteral("bild.bmp"), daten, groesse);
    Muss(Hintergrundbild_aus_Datei(datei) == schnell, "aus der Datei in Blöcken gelesen dasselbe Bild");
    return 0;
}
