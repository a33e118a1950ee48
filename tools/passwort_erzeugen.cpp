// Writes the password file that comes with the program to the path given as
// the only argument. It holds the initial password, hashed, which a teacher
// changes from the editor's menu.
#include "data/standardfehler.h"
#include "editor/passwortsatz.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s ZIELDATEI\n", argv[0]);
        return 2;
    }
    try {
        Passwortsatz_schreiben(Passwortsatz_aufbauen(Mitgeliefertes_Passwort), QString::fromLocal8Bit(argv[1]));
    } catch (const Standardfehler& fehler) {
        std::fprintf(stderr, "%s\n", fehler.what());
        return 1;
    }
    return 0;
}
