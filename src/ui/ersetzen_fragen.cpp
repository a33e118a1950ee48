#include "ui/ersetzen_fragen.h"

#include <QFileInfo>

bool Ersetzen_fragen(const Umgebung::Dateidialog& dialog, const QString& datei)
{
    const QFileInfo gewaehlt(datei);
    if (!gewaehlt.exists())
        return false;
    // The same file under another spelling of its path is still the same file.
    return dialog.Zuletzt_gespeichert.isEmpty() || gewaehlt != QFileInfo(dialog.Zuletzt_gespeichert);
}
