#pragma once

#include "results/ergebniszellen.h"
#include "ui/zeichenflaeche.h"

#include <QDateTime>
#include <functional>

// The results printouts print exactly what their grids show, read from the
// grids' cells; on paper too short for a full page they break their pages
// earlier. The clock is read for every page head.

// Six task blocks a page, in Arial of 8 points.
void Einzelergebnis_drucken(Zeichenflaeche& flaeche, const Raster<Einzel_Spalten>& zellen, int anzahl_angezeigt,
                            const std::function<QDateTime()>& jetzt);

// As many games a page as the paper's height holds, up to fourteen, in Arial
// of 10 points.
void Gesamtergebnisse_drucken(Zeichenflaeche& flaeche, const Raster<Gesamt_Spalten>& zellen, int anzahl,
                              const std::function<QDateTime()>& jetzt);
