#pragma once

#include "ui/zeichenflaeche.h"

#include <QDateTime>
#include <functional>
#include <initializer_list>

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

// A pen width in page units as printer pixels: scaled like every position,
// so lines keep their weight at every resolution, and never below one pixel.
int Stiftbreite(double einheiten, double druckfaktor);

// Lines through the points in page units, drawn in the given pen width (page
// units); the pen goes back to the width of 1 unit afterwards.
void Linienzug(Zeichenflaeche& flaeche, double druckfaktor, std::initializer_list<QPointF> punkte,
               double stift = 1);

// The lowest printer row a line of text at y (page units) reaches, and the
// lowest a line along y of the given pen width covers.
int Unterkante_Text(const Zeichenflaeche& flaeche, double y, int punkte, double druckfaktor);
int Unterkante_Linie(double y, double stift, double druckfaktor);

// How many slots a page holds: at most `hoechstens`, and no more than end
// within the printable height, so a short paper breaks its pages earlier; at
// least one. `unterkante` gives the lowest printer row slot n reaches.
int Plaetze_je_Seite(const Zeichenflaeche& flaeche, int hoechstens, const std::function<int(int platz)>& unterkante);

// What the printouts write with: Arial of one size, every text fitted to its
// room, texts and lines placed in page units.
class Druckfeder {
public:
    // Takes the font and a pen of 1 unit.
    Druckfeder(Zeichenflaeche& flaeche, int punkte);

    // Takes the font again.
    void Schrift_nehmen();

    // A text from (x, y) that must end before `bis`.
    void Text(double x, double y, const QString& text, double bis = Seiteneinheiten);
    void Linie(std::initializer_list<QPointF> ecken, double stift = 1);
    int Unterkante_Text(double y) const;
    int Unterkante_Linie(double y, double stift) const;

    // Prints the entries `erste` to `letzte`, `plaetze` a page: entry n goes
    // to slot 1, 2, ... of its page, and a full page is followed by a new one
    // with its head.
    void Seitenweise(int erste, int letzte, int plaetze, const std::function<void()>& seitenkopf,
                     const std::function<void(int n, int platz)>& eintrag);

    Zeichenflaeche& flaeche;
    const double f;
    const int punkte;
};

// "gedruckt am <date> um <time> Uhr", in the system's short date and long time formats.
QString Gedruckt_am(const QDateTime& jetzt);
