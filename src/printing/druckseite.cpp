/*
 * Turns page units into printer pixels, fits texts into their room and spreads entries over pages.
 * The free functions do the arithmetic from a factor that follows from the page width; Druckfeder
 * binds them to one surface, one factor and one font size. Text_einpassen and Linienzug change
 * font or pen for a moment and set them back, so calls can follow each other in any order.
 */
#include "printing/druckseite.h"

#include "data/zeitpunkt.h"
#include "ui/runden.h"

#include <algorithm>

namespace {

constexpr int Kleinste_Schrift = 6;
const QString Arial = QStringLiteral("Arial");
const QString Auslassung = QStringLiteral("…");

// The longest start of the text that, with "…", fits the room.
QString Gekuerzt(const Zeichenflaeche& flaeche, const QString& text, int punkte, int raum)
{
    // Halves the gap between a length taken as fitting and one taken as too long, until they are
    // neighbours. Of 10 characters it tries 5, then 7 if 5 fitted or 2 if not. Length 0 is never
    // measured, so the result may be "…" alone.
    qsizetype passt = 0, zu_lang = text.size();
    while (zu_lang - passt > 1) {
        const qsizetype mitte = (passt + zu_lang) / 2;
        if (flaeche.Textbreite(text.left(mitte) + Auslassung, punkte) <= raum)
            passt = mitte;
        else
            zu_lang = mitte;
    }
    return text.left(passt) + Auslassung;
}

} // namespace

double Druckfaktor(const Zeichenflaeche& flaeche)
{
    return flaeche.Seitenbreite() / double(Seiteneinheiten);
}

QPoint Pixel(double x, double y, double druckfaktor)
{
    return QPoint(Runden(x * druckfaktor), Runden(y * druckfaktor));
}

int Raum(double x, double bis, double druckfaktor)
{
    // Subtracts the rounded edges instead of rounding the difference, so the room ends on the
    // pixel that Pixel gives for `bis`. With factor 0.5, from 3 to 6 is 3 - 2 = 1 pixel, where the
    // rounded difference of 1.5 would be 2.
    return Runden(bis * druckfaktor) - Runden(x * druckfaktor);
}

Eingepasst Einpassen(const Zeichenflaeche& flaeche, const QString& text, int punkte, int raum)
{
    for (int p = punkte; p >= Kleinste_Schrift; --p)
        if (flaeche.Textbreite(text, p) <= raum)
            return {text, p};
    const int p = std::min(punkte, Kleinste_Schrift);
    return {Gekuerzt(flaeche, text, p, raum), p};
}

void Text_einpassen(Zeichenflaeche& flaeche, const QString& schrift, int punkte, const QPoint& punkt, int raum,
                    const QString& text)
{
    const Eingepasst e = Einpassen(flaeche, text, punkte, raum);
    // Counts on the caller having set `schrift` in the size `punkte`: the font is touched just
    // when the text had to shrink.
    if (e.punkte != punkte)
        flaeche.Schrift_setzen(schrift, e.punkte);
    flaeche.Text(punkt, e.text);
    if (e.punkte != punkte)
        flaeche.Schrift_setzen(schrift, punkte);
}

int Stiftbreite(double einheiten, double druckfaktor)
{
    // With factor 2 a pen of 1 unit is 2 pixels wide; with 0.25 it would round to 0 and is raised
    // to 1.
    return std::max(1, Runden(einheiten * druckfaktor));
}

void Linienzug(Zeichenflaeche& flaeche, double druckfaktor, std::initializer_list<QPointF> punkte, double stift)
{
    flaeche.Stiftbreite_setzen(Stiftbreite(stift, druckfaktor));
    bool erster = true;
    for (const QPointF& p : punkte) {
        if (erster)
            flaeche.Bewegen(Pixel(p.x(), p.y(), druckfaktor));
        else
            flaeche.Linie_bis(Pixel(p.x(), p.y(), druckfaktor));
        erster = false;
    }
    flaeche.Stiftbreite_setzen(Stiftbreite(1, druckfaktor));
}

int Unterkante_Text(const Zeichenflaeche& flaeche, double y, int punkte, double druckfaktor)
{
    return Runden(y * druckfaktor) + flaeche.Zeilenhoehe(punkte);
}

int Unterkante_Linie(double y, double stift, double druckfaktor)
{
    // Half the pen lies below the line, rounded up.
    return Runden(y * druckfaktor) + (Stiftbreite(stift, druckfaktor) + 1) / 2;
}

int Plaetze_je_Seite(const Zeichenflaeche& flaeche, int hoechstens, const std::function<int(int platz)>& unterkante)
{
    int plaetze = hoechstens;
    // Tests from the last slot upwards and stops at the first that ends on the page, so
    // `unterkante` must grow with the slot number. Slot 1 is not tested.
    while (plaetze > 1 && unterkante(plaetze) > flaeche.Seitenhoehe())
        --plaetze;
    return plaetze;
}

Druckfeder::Druckfeder(Zeichenflaeche& flaeche, int punkte)
    : flaeche(flaeche), f(Druckfaktor(flaeche)), punkte(punkte)
{
    Schrift_nehmen();
    flaeche.Stiftbreite_setzen(Stiftbreite(1, f));
}

void Druckfeder::Schrift_nehmen()
{
    flaeche.Schrift_setzen(Arial, punkte);
}

void Druckfeder::Text(double x, double y, const QString& text, double bis)
{
    Text_einpassen(flaeche, Arial, punkte, Pixel(x, y, f), Raum(x, bis, f), text);
}

void Druckfeder::Linie(std::initializer_list<QPointF> ecken, double stift)
{
    Linienzug(flaeche, f, ecken, stift);
}

int Druckfeder::Unterkante_Text(double y) const
{
    // Without the leading :: the name would find this member, which takes one argument, and not
    // the free function.
    return ::Unterkante_Text(flaeche, y, punkte, f);
}

int Druckfeder::Unterkante_Linie(double y, double stift) const
{
    return ::Unterkante_Linie(y, stift, f);
}

void Druckfeder::Seitenweise(int erste, int letzte, int plaetze, const std::function<void()>& seitenkopf,
                             const std::function<void(int n, int platz)>& eintrag)
{
    int platz = 0;
    for (int n = erste; n <= letzte; ++n) {
        // With 7 slots, entry 8 of a printout from 1 raises the slot to 8, so a page begins and
        // the entry goes to slot 1. The head of the first page is not printed here: the caller
        // does that before.
        if (++platz > plaetze) {
            flaeche.Neue_Seite();
            seitenkopf();
            platz = 1;
        }
        eintrag(n, platz);
    }
}

QString Gedruckt_am(const QDateTime& jetzt)
{
    return QStringLiteral("gedruckt am ") + Datum_Text(jetzt) + QStringLiteral(" um ") + Zeit_Text(jetzt)
           + QStringLiteral(" Uhr");
}
