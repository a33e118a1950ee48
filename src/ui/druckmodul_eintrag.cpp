// The print module's entry: the one symbol it exports.
#include "ui/druckmodul.h"

#include "ui/drucker_flaeche.h"
#include "ui/seitenansicht.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

void Drucken(QWidget* eltern, Umgebung::Druckdialog& dialog, const Ausdruck& ausdruck)
{
    // The printer is made once and kept in the dialog's settings, so a later printout starts from
    // what was chosen before.
    if (!dialog.Drucker)
        dialog.Drucker = Neuer_Drucker();
    QPrintDialog druckdialog(dialog.Drucker.get(), eltern);
    if (druckdialog.exec() == QDialog::Accepted)
        Drucken_auf(*dialog.Drucker, ausdruck);
}

const Druckmodul modul{Drucken, Seitenansicht_zeigen};

} // namespace

// C linkage keeps the exported name unmangled, so that it can be resolved by its plain text.
extern "C" Q_DECL_EXPORT const Druckmodul* TESSARO_DRUCKMODUL_EINTRAG()
{
    return &modul;
}
