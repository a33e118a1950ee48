#pragma once

#include "ui/umgebung.h"

// The system's print preview of a printout, on the dialog's printer, in
// portrait. Printed from there, the printer and its settings are kept for the
// next printout; closed without printing, the dialog keeps what it had.
// Throws Standardfehler when a print from the preview cannot begin.
void Seitenansicht_zeigen(QWidget* eltern, Umgebung::Druckdialog& dialog, const Ausdruck& ausdruck);
