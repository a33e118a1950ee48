#pragma once

#include "ui/umgebung.h"

// Whether a save dialog asks before it replaces the chosen file: always for an
// existing file, except the one this run last saved through the same dialog,
// so that saving again to it needs no question.
bool Ersetzen_fragen(const Umgebung::Dateidialog& dialog, const QString& datei);
