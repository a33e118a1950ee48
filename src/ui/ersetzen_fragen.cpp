/*
 * Decides where a save goes: a loop asks for a file, checks its folder, then checks whether an
 * existing file may be replaced, and repeats until a file passes or the user cancels. The showing
 * itself is left to the functions passed in, so the rules hold no widgets.
 */
#include "ui/ersetzen_fragen.h"

#include "data/zeichensatz.h"

#include <QDir>
#include <QFileInfo>

bool Ersetzen_fragen(const Umgebung::Dateidialog& dialog, const QString& datei)
{
    const QFileInfo gewaehlt(datei);
    if (!gewaehlt.exists())
        return false;
    // The same file under another spelling of its path is still the same file.
    return dialog.Zuletzt_gespeichert.isEmpty() || gewaehlt != QFileInfo(dialog.Zuletzt_gespeichert);
}

QString Ersetzen_Frage(const QString& datei)
{
    return QStringLiteral("Die Datei %1 existiert bereits.\nSoll sie überschrieben werden?")
        .arg(Sichtbar(QFileInfo(datei).fileName()));
}

QString Ordner_fehlt_Meldung(const QString& datei)
{
    return QStringLiteral("Der Ordner\n%1\nexistiert nicht.").arg(Sichtbar(QFileInfo(datei).path()));
}

QString Speicherziel_waehlen(Umgebung::Dateidialog& dialog, const Speicherdialog_Schritte& schritte)
{
    QString anfang = dialog.Dateiname;
    for (;;) {
        const QString datei = schritte.Waehlen(anfang);
        if (datei.isEmpty())
            return {};
        if (!QFileInfo(datei).dir().exists()) {
            schritte.Ordner_fehlt(datei);
            continue;
        }
        if (Ersetzen_fragen(dialog, datei) && !schritte.Ersetzen(datei)) {
            // Here the start moves to the refused file; after a missing folder it stays as it was.
            anfang = datei;
            continue;
        }
        // Zuletzt_gespeichert is left alone, because the file is only chosen at this point, not
        // yet written.
        dialog.Dateiname = datei;
        return datei;
    }
}
