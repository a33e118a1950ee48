// Writes the password file that comes with the program to the path given
// first. It holds the initial password, hashed, which a teacher changes from
// the editor's menu. The salt is given too, as 32 hexadecimal digits, so that
// every build of one version writes the same file; a password changed in the
// editor gets a random salt.
#include "data/standardfehler.h"
#include "editor/passwortsatz.h"

#include <cstdio>

int main(int argc, char** argv)
{
    const QByteArray salz = argc == 3 ? QByteArray::fromHex(argv[2]) : QByteArray();
    if (argc != 3 || salz.size() != qsizetype(Salzlaenge) || salz.toHex() != QByteArray(argv[2]).toLower()) {
        std::fprintf(stderr, "Aufruf: %s ZIELDATEI SALZ (%zu Bytes hexadezimal)\n", argv[0], Salzlaenge);
        return 2;
    }
    try {
        Passwortsatz_schreiben(Passwortsatz_mit_Salz(Mitgeliefertes_Passwort, salz), QString::fromLocal8Bit(argv[1]));
    } catch (const Standardfehler& fehler) {
        std::fprintf(stderr, "%s\n", fehler.what());
        return 1;
    }
    return 0;
}
