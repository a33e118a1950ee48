#include "printing/druckseite.h"

#include "results/zeitpunkt.h"
#include "ui/runden.h"

namespace {

constexpr int Kleinste_Schrift = 6;
const QString Auslassung = QStringLiteral("…");

// The longest start of the text that, with "…", fits the room.
QString Gekuerzt(const Zeichenflaeche& flaeche, const QString& text, int punkte, int raum)
{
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
    if (e.punkte != punkte)
        flaeche.Schrift_setzen(schrift, e.punkte);
    flaeche.Text(punkt, e.text);
    if (e.punkte != punkte)
        flaeche.Schrift_setzen(schrift, punkte);
}

void Linie(Zeichenflaeche& flaeche, double druckfaktor, QPointF von, QPointF bis, int stift)
{
    if (stift != 1)
        flaeche.Stiftbreite_setzen(stift);
    flaeche.Bewegen(Pixel(von.x(), von.y(), druckfaktor));
    flaeche.Linie_bis(Pixel(bis.x(), bis.y(), druckfaktor));
    if (stift != 1)
        flaeche.Stiftbreite_setzen(1);
}

QString Gedruckt_am(const QDateTime& jetzt)
{
    return QStringLiteral("gedruckt am ") + Datum_Text(jetzt) + QStringLiteral(" um ") + Zeit_Text(jetzt)
           + QStringLiteral(" Uhr");
}
