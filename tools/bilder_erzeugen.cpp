// Writes the pictures that come with the program: the three background
// bitmaps into the first folder given, and the program's icon at the usual
// sizes of an icon theme into the second.
#include "ui/hintergrundbild.h"
#include "ui/programmsymbol.h"

#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: %s BILDERORDNER SYMBOLORDNER\n", argv[0]);
        return 2;
    }
    const QDir bilder(QString::fromLocal8Bit(argv[1]));
    const QDir symbole(QString::fromLocal8Bit(argv[2]));
    if (!bilder.mkpath(QStringLiteral(".")))
        return 1;
    const struct {
        const char* name;
        int breite, hoehe;
    } hintergruende[] = {{"HG_800_hell_c.BMP", 800, 600}, {"HG_1024_hell_c.BMP", 1024, 768}, {"HG_1300_hell_c.BMP", 1300, 1000}};
    for (const auto& b : hintergruende)
        if (!Hintergrundbild_zeichnen(b.breite, b.hoehe).save(bilder.filePath(QString::fromLatin1(b.name)), "BMP"))
            return 1;
    for (int groesse : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString ordner = QStringLiteral("%1x%1/apps").arg(groesse);
        if (!symbole.mkpath(ordner)
            || !Programmsymbol(groesse).save(symbole.filePath(ordner + QStringLiteral("/org.tessaro.Tessaro.png")), "PNG"))
            return 1;
    }
    return 0;
}
