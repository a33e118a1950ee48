/*
 * Works out how far a window's layout and fonts grow on a given screen. The width and density give
 * a first factor; Fenster_einpassen lowers it if the scaled design and its frame exceed the work
 * area, and derives a matching font width, which the font rules turn into sizes.
 */
#include "ui/skalierung.h"

#include "ui/runden.h"

#include <algorithm>
#include <cmath>

int Skalierungsfaktor(int w, double p)
{
    // A width of 1920 gives 240 at 96 pixels per inch, but 192 at 120.
    if (w > 800)
        return p > 96 ? Runden(w / 800.0 * (96 / p) * 100) : Runden(w / 800.0 * 100);
    if (w == 800)
        return Runden(w / 800.0 * 100 - (p - 96));
    // Below 800 the loss counts double at high density: 640 gives 75 at 96 pixels per inch and 50
    // at 120.
    return p > 96 ? Runden(100 - 2 * (800.0 / w - 1) * 100) : Runden(100 - (800.0 / w - 1) * 100);
}

Fensterskalierung Nach_Bildschirmbreite(const Bildschirmmasse& bildschirm)
{
    return {Skalierungsfaktor(bildschirm.Breite, bildschirm.Pixel_pro_Zoll),
            Runden(bildschirm.Breite / bildschirm.Pixelverhaeltnis)};
}

// The tiny addend keeps a quotient that should be whole from being cut to one less by
// floating-point error.
QSize Logischer_Arbeitsbereich(const Bildschirmmasse& bildschirm)
{
    // Cut, never rounded up: a window as large as this must still fit.
    return QSize(int(std::floor(bildschirm.Arbeitsbereich.width() / bildschirm.Pixelverhaeltnis + 1e-9)),
                 int(std::floor(bildschirm.Arbeitsbereich.height() / bildschirm.Pixelverhaeltnis + 1e-9)));
}

Fensterskalierung Fenster_einpassen(const Bildschirmmasse& bildschirm, const QSize& entwurf, const QMargins& rahmen)
{
    const Fensterskalierung nach_breite = Nach_Bildschirmbreite(bildschirm);
    const QSize frei = Logischer_Arbeitsbereich(bildschirm).shrunkBy(rahmen);
    const auto passt = [&](int s) {
        return Skaliert(entwurf.width(), s) <= frei.width() && Skaliert(entwurf.height(), s) <= frei.height();
    };
    // An empty design has no side to divide by below.
    if (entwurf.isEmpty())
        return nach_breite;
    const auto eingezogen = [&](Fensterskalierung skalierung) {
        skalierung.Einzug = std::max(0, (frei.width() - Skaliert(entwurf.width(), skalierung.s)) / 2);
        return skalierung;
    };
    if (passt(nach_breite.s))
        return eingezogen(nach_breite);
    // A design of 800 x 600 in a free area of 1920 x 1080 has factor 240 by width, but 600 becomes
    // 1440. The height allows 180, so the fonts follow a width of 1440 and Einzug is (1920 - 1440)
    // / 2 = 240.
    int s = std::min(nach_breite.s - 1, int(std::min(frei.width() * 100.0 / entwurf.width(),
                                                      frei.height() * 100.0 / entwurf.height())));
    while (s > 1 && !passt(s))
        --s;
    // A frame larger than the work area would leave zero or less.
    s = std::max(s, 1);
    // At 96 pixels per inch a screen w pixels wide gives s = w / 8.
    return eingezogen({s, std::min(nach_breite.Schriftbreite, 8 * s)});
}

Fensterskalierung Zeilenfenster_einpassen(const Bildschirmmasse& bildschirm, const QMargins& rahmen)
{
    const Fensterskalierung nach_breite = Nach_Bildschirmbreite(bildschirm);
    const Fensterskalierung eingepasst = Fenster_einpassen(bildschirm, Zeilen_mindestens, rahmen);
    // The bars span the whole width; only a layout narrower than the window
    // is moved to its middle.
    return eingepasst.s < nach_breite.s ? eingepasst : nach_breite;
}

namespace {

int Nach_Breite(int w, int klein, int mittel, double je_tausend)
{
    if (w >= 100 && w < 800)
        return klein;
    if (w >= 800 && w < 1024)
        return mittel;
    // Widths below 100 land here too, not only those from 1024 up.
    return Runden(w / 1000.0 * je_tausend);
}

} // namespace

int Schriftgroesse(int w)
{
    return Nach_Breite(w, 7, 8, 10);
}

int Schriftgroesse_Ergebnisse(int w)
{
    return Nach_Breite(w, 7, 8, 9);
}

int Schrifthoehe_Editor(int w)
{
    return Nach_Breite(w, 12, 16, 16);
}

int Skaliert(int laenge, int s)
{
    // Halves go to the even neighbour: 25 at 50 percent is 12, at 150 percent 38.
    return Runden(laenge * s / 100.0);
}

QSize Groesse_im_Bereich(const QSize& gewuenscht, const QSize& bereich, const QMargins& rahmen)
{
    const QSize frei = bereich.shrunkBy(rahmen);
    return gewuenscht.boundedTo(frei.expandedTo(QSize(1, 1)));
}
