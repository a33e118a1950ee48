#pragma once

#include "ui/umgebung.h"

#include <functional>

// Whether a save dialog asks before it replaces the chosen file: always for an
// existing file, except the one this run last saved through the same dialog,
// so that saving again to it needs no question.
bool Ersetzen_fragen(const Umgebung::Dateidialog& dialog, const QString& datei);

// The question before an existing file is replaced, and the message for a
// file in a folder that does not exist.
QString Ersetzen_Frage(const QString& datei);
QString Ordner_fehlt_Meldung(const QString& datei);

// What a save dialog's showing needs from the user.
struct Speicherdialog_Schritte {
    // Shows the dialog opened on the given file (its folder, its name
    // proposed; empty: where the dialog opens by itself). The file chosen, or
    // an empty text when the user cancelled.
    std::function<QString(const QString& anfang)> Waehlen;
    // Asks Ersetzen_Frage; true when the user answers Yes.
    std::function<bool(const QString& datei)> Ersetzen;
    // Shows Ordner_fehlt_Meldung.
    std::function<void(const QString& datei)> Ordner_fehlt;
};

// A save dialog's whole showing. The rules are applied to the name the dialog
// returns, so they hold with whatever dialog the desktop shows, its own or the
// toolkit's: a file in a folder that does not exist is refused with a message
// and the dialog opens again where it opened; an existing file is replaced
// only after a Yes to the question (Ersetzen_fragen), and on No the dialog
// opens again on that file for another name. The file to save to, or an empty
// text when the user cancelled; only a file taken updates the dialog's Dateiname.
QString Speicherziel_waehlen(Umgebung::Dateidialog& dialog, const Speicherdialog_Schritte& schritte);
