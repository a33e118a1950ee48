/*
 * Joins topic and count into one line; the count is unchecked text.
 */
#include "data/status_text.h"

QString Status_Text(const Aufgabensatz& satz)
{
    return QStringLiteral("  Thema: '") + Text(satz.Kopf.Satz_Thema) + QStringLiteral("' (")
           + Text(satz.Kopf.Satz_Anzahl) + QStringLiteral(" Aufgaben).");
}
