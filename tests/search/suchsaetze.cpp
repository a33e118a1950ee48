/*
 * Gives the listed tasks a stem holding "Rom"; their endings stay untouched.
 */
#include "suchsaetze.h"

void Rom_eintragen(Aufgabensatz& satz, const QList<int>& treffer)
{
    for (int t : treffer)
        Setzen(satz.Nr(t).Aussagenanfang, QStringLiteral("Anfang %1: Rom liegt am Tiber").arg(t));
}
