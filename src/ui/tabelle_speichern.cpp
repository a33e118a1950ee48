/*
 * Asks for a file name and writes the rows there as CSV; a cancelled dialog changes nothing.
 */
#include "ui/tabelle_speichern.h"

#include "data/dateizugriff.h"
#include "data/tabellendatei.h"

Umgebung::Dateidialog Tabellendialog()
{
    return {QStringLiteral("CSV (*.csv *.CSV)"), QStringLiteral("csv"), {}, {}};
}

void Tabelle_speichern(Umgebung& umgebung, QWidget* eltern, Umgebung::Dateidialog& dialog,
                       const std::vector<QStringList>& zeilen)
{
    const QString datei = umgebung.Datei_speichern(eltern, dialog);
    if (datei.isEmpty())
        return;
    Datei_schreiben(datei, Tabelle_schreiben(zeilen));
    // Comes after the writing, so a save that throws leaves the earlier name.
    dialog.Zuletzt_gespeichert = datei;
}
