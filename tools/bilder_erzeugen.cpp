// Writes the pictures that come with the program into the folder given as
// the only argument: the three background bitmaps and the program's icon.
#include "ui/hintergrundbild.h"
#include "ui/programmsymbol.h"

#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s ZIELORDNER\n", argv[0]);
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    if (!ziel.mkpath(QStringLiteral(".")))
        return 1;
    const struct {
        const char* name;
        int breite, hoehe;
    } bilder[] = {{"HG_800_hell_c.BMP", 800, 600}, {"HG_1024_hell_c.BMP", 1024, 768}, {"HG_1300_hell_c.BMP", 1300, 1000}};
    for (const auto& b : bilder)
        if (!Hintergrundbild_zeichnen(b.breite, b.hoehe).save(ziel.filePath(QString::fromLatin1(b.name)), "BMP"))
            return 1;
    return Programmsymbol(256).save(ziel.filePath(QStringLiteral("tessaro.png")), "PNG") ? 0 : 1;
}
