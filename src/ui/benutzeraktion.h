#pragma once

#include "data/standardfehler.h"
#include "ui/umgebung.h"

// Runs one user action. An input/output error or a failed conversion ends it
// at the failing step and is shown with its standard message; the program
// goes on with the state reached.
template <typename Handlung>
void Benutzeraktion(Umgebung& umgebung, QWidget* eltern, Handlung&& handlung)
{
    try {
        handlung();
    } catch (const Standardfehler& fehler) {
        umgebung.Meldung(eltern, Umgebung::Symbol::Fehler, fehler.Meldungstext(), Umgebung::Knoepfe::Ok);
    }
}
