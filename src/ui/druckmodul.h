#pragma once

#include "ui/umgebung.h"

#include <QString>

// The print dialog and the print preview, in a module of their own beside
// the program (tessaro_drucken.so), loaded at the first printout or preview
// and kept to the program's end. Linked into the program, the toolkit's
// print support cost every start about 1.6 million instructions of linking,
// also the starts that never print.
struct Druckmodul {
    // Shows the print dialog and prints the printout on the printer chosen.
    void (*Drucken)(QWidget* eltern, Umgebung::Druckdialog& dialog, const Ausdruck& ausdruck);
    // Shows the printout's pages in the print preview.
    void (*Seitenansicht)(QWidget* eltern, Umgebung::Druckdialog& dialog, const Ausdruck& ausdruck);
};

// The module's one exported symbol is a function returning its table. The
// build names it after the version (TESSARO_DRUCKMODUL_EINTRAG, e.g.
// tessaro_druckmodul_2_0), so that a program never takes a module of another
// version, as after an update installed while the program runs.

// The module in the file, loaded at the first call for that file. Throws
// Standardfehler when the file is missing ("Datei nicht gefunden") or is no
// module of this version (the file is named as damaged).
const Druckmodul& Druckmodul_laden(const QString& datei);

// The module beside the program.
const Druckmodul& Druckmodul_des_Programms();
