#include "ui/skalierung.h"

#include "ui/runden.h"

int Skalierungsfaktor(int w, double p)
{
    if (w > 800)
        return p > 96 ? Runden(w / 800.0 * (96 / p) * 100) : Runden(w / 800.0 * 100);
    if (w == 800)
        return Runden(w / 800.0 * 100 - (p - 96));
    return p > 96 ? Runden(100 - 2 * (800.0 / w - 1) * 100) : Runden(100 - (800.0 / w - 1) * 100);
}

namespace {

int Nach_Breite(int w, int klein, int mittel, double je_tausend)
{
    if (w >= 100 && w < 800)
        return klein;
    if (w >= 800 && w < 1024)
        return mittel;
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
    return Runden(laenge * s / 100.0);
}

QSize Groesse_im_Bereich(const QSize& gewuenscht, const QSize& bereich, const QMargins& rahmen)
{
    const QSize frei = bereich.shrunkBy(rahmen);
    return gewuenscht.boundedTo(frei.expandedTo(QSize(1, 1)));
}
