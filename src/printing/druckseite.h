#pragma once

#include "printing/zeichenflaeche.h"

#include <QDateTime>

// The printouts place everything in page units, 2400 of them across the
// printable width of the page, the same scale on both axes.
constexpr int Seiteneinheiten = 2400;

// Printer pixels per page unit.
double Druckfaktor(const Zeichenflaeche& flaeche);

// A point in page units as a printer pixel, each coordinate rounded, halves to even.
QPoint Pixel(double x, double y, double druckfaktor);

// The room for a text that starts at x and must end before `bis`, both in page units.
int Raum(double x, double bis, double druckfaktor);

// A line of text in the font size that lets it fit its room: the given size,
// lowered point by point down to 6, and only then cut with "…".
struct Eingepasst {
    QString text;
    int punkte;
};
Eingepasst Einpassen(const Zeichenflaeche& flaeche, const QString& text, int punkte, int raum);

// Draws a text at a printer pixel, fitted to a room of `raum` pixels; the
// font goes back to its size afterwards.
void Text_einpassen(Zeichenflaeche& flaeche, const QString& schrift, int punkte, const QPoint& punkt, int raum,
                    const QString& text);

// A line from one point to another in page units, in the given pen width,
// which goes back to 1 afterwards.
void Linie(Zeichenflaeche& flaeche, double druckfaktor, QPointF von, QPointF bis, int stift = 1);

// "gedruckt am <date> um <time> Uhr", in the system's short date and long time formats.
QString Gedruckt_am(const QDateTime& jetzt);
