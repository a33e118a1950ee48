#pragma once

#include "results/auswertung.h"
#include "ui/zeichenflaeche.h"

#include <QDateTime>
#include <functional>

// The charts of the class analysis, drawn in page units (2400 across the
// width) on any canvas: the window draws them on the screen exactly as the
// printout puts them on paper. A bar is a line as thick as the bar, from the
// scale's zero to the share; a share of 0 draws no bar.

// A row of a chart, in page units: its number from 250, the scale with zero
// at `Balken_links` and 100 % at `Balken_rechts`, the share in figures
// behind it, and the name of the task or ending from `Balken_Name` to the
// page's edge.
constexpr double Balken_links = 400;
constexpr double Balken_rechts = 1500;
constexpr double Balken_Name = 1720;
constexpr double Balkenabstand = 45;
constexpr double Balkendicke = 28;

// On paper a chart breaks its page where the next row would not fit: this
// begins the new page and gives the y its rows go on from. On the screen
// there is none.
using Umbruch = std::function<double()>;

// The bars of the tasks' shares, most-missed first, from y down; returns
// the y below the chart.
double Aufgabenbalken_zeichnen(Zeichenflaeche& flaeche, const Themenauswertung& thema, double y,
                               const Umbruch& umbruch = {});
// The bars of the four endings of task `gewaehlt` (from 0), from y down;
// returns the y below the chart.
double Endenbalken_zeichnen(Zeichenflaeche& flaeche, const Themenauswertung& thema, int gewaehlt, double y,
                            const Umbruch& umbruch = {});

// Both charts one below the other, as the window shows them; the height
// they take, in page units.
void Diagramme_zeichnen(Zeichenflaeche& flaeche, const Themenauswertung& thema, int gewaehlt);
double Diagrammhoehe(const Themenauswertung& thema);

// The printout: a head with the topic and the class's figures, both charts,
// then the tasks and the games as tables, each beginning on a page of its
// own and breaking its pages as the other printouts do. Portrait, Arial of 8
// points.
void Auswertung_drucken(Zeichenflaeche& flaeche, const Themenauswertung& thema, int gewaehlt,
                        const std::function<QDateTime()>& jetzt);
