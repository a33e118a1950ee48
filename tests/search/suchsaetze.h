#pragma once

#include "data/aufgabensatz.h"

#include <QList>

// Marks tasks of a generated set ("Anfang t", "Ende t.k") as finds for the
// stem text "rom": their beginnings become "Anfang t: Rom liegt am Tiber".
void Rom_eintragen(Aufgabensatz& satz, const QList<int>& treffer);
