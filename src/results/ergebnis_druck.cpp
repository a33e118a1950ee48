#include "results/ergebnis_druck.h"

#include "printing/druckseite.h"
#include "ui/runden.h"

#include <algorithm>

namespace {

const QString Arial = QStringLiteral("Arial");
const QString Abstand = QString(16, u' ');

QString Kopftext(const QString& art, const QDateTime& jetzt)
{
    return QStringLiteral("Tessaro") + Abstand + art + Abstand + Gedruckt_am(jetzt);
}

template <std::size_t Spalten>
QString Zelle(const Raster<Spalten>& zellen, int zeile, int spalte)
{
    return zeile >= 0 && zeile < int(zellen.size()) ? zellen[zeile][spalte] : QString();
}

void Einzelkopf(Zeichenflaeche& flaeche, double f, const Raster<Einzel_Spalten>& zellen,
                const std::function<QDateTime()>& jetzt, int punkte)
{
    auto text = [&](double x, double y, const QString& inhalt, double bis = Seiteneinheiten) {
        Text_einpassen(flaeche, Arial, punkte, Pixel(x, y, f), Raum(x, bis, f), inhalt);
    };
    text(250, 200, Kopftext(QStringLiteral("Einzel-Ergebnisse"), jetzt()));
    text(250, 300, Zelle(zellen, 0, 2));
    text(250, 400, Zelle(zellen, 1, 2));
    Linie(flaeche, f, {250, 500}, {2400, 500}, 3);
    text(400, 600, Zelle(zellen, 3, 1), 500);
    text(2000, 550, Zelle(zellen, 2, 3), 2200);
    text(2000, 600, Zelle(zellen, 3, 3), 2200);
    text(2200, 600, Zelle(zellen, 3, 4));
}

} // namespace

void Einzelergebnis_drucken(Zeichenflaeche& flaeche, const Raster<Einzel_Spalten>& zellen, int anzahl_angezeigt,
                            const std::function<QDateTime()>& jetzt)
{
    constexpr int Punkte = 8;
    const double f = Druckfaktor(flaeche);
    auto text = [&](double x, double y, const QString& inhalt, double bis) {
        Text_einpassen(flaeche, Arial, Punkte, Pixel(x, y, f), Raum(x, bis, f), inhalt);
    };
    flaeche.Schrift_setzen(Arial, Punkte);
    Einzelkopf(flaeche, f, zellen, jetzt, Punkte);
    // The grid holds blocks for the 40 tasks a result can have, no more.
    const int bloecke = std::clamp(anzahl_angezeigt, 0, Max_Aufgaben);
    int platz = 0;
    for (int i = 1; i <= bloecke; ++i) {
        if (++platz == 7) {
            flaeche.Neue_Seite();
            Einzelkopf(flaeche, f, zellen, jetzt, Punkte);
            platz = 1;
        }
        const double b = 360.0 * (platz - 1) + 450;
        text(250, b + 300, Zelle(zellen, 6 * i - 1, 0) + u')', 500);
        text(500, b + 300, Zelle(zellen, 6 * i - 1, 2), Seiteneinheiten);
        for (int j = 1; j <= 4; ++j) {
            const double y = b + 300 + 60 * j;
            const int zeile = 6 * i + j - 1;
            if (j == 1)
                text(250, y, Zelle(zellen, 6 * i, 0), 400);
            text(400, y, Zelle(zellen, zeile, 1), 500);
            text(500, y, Zelle(zellen, zeile, 2), 2000);
            text(2000, y, Zelle(zellen, zeile, 3), 2200);
            text(2200, y, Zelle(zellen, zeile, 4), Seiteneinheiten);
        }
    }
}

void Gesamtergebnisse_drucken(Zeichenflaeche& flaeche, const Raster<Gesamt_Spalten>& zellen, int anzahl,
                              const std::function<QDateTime()>& jetzt)
{
    constexpr int Punkte = 10;
    const double f = Druckfaktor(flaeche);
    auto kopf = [&] {
        Text_einpassen(flaeche, Arial, Punkte, Pixel(250, 200, f), Raum(250, Seiteneinheiten, f),
                       Kopftext(QStringLiteral("Gesamt-Ergebnisse"), jetzt()));
        Linie(flaeche, f, {250, 300}, {2200, 300}, 3);
    };
    // A text at x in page units on a row of printer pixels.
    auto text = [&](double x, int zeile, const QString& inhalt, double bis) {
        Text_einpassen(flaeche, Arial, Punkte, QPoint(Runden(x * f), zeile), Raum(x, bis, f), inhalt);
    };
    flaeche.Schrift_setzen(Arial, Punkte);
    kopf();
    const int eintraege = std::clamp(anzahl, 0, Max_Gesamtergebnisse);
    int platz = 0;
    for (int i = 1; i <= eintraege; ++i) {
        if (++platz == 15) {
            flaeche.Neue_Seite();
            kopf();
            platz = 1;
        }
        // Rows in printer pixels: the offsets are added after scaling.
        const int Y = Runden(200 * platz * f);
        text(250, Y + 200, QStringLiteral("%1.)").arg(i), 350);
        text(350, Y + 200, Zelle(zellen, 3 * (i - 1), 1), Seiteneinheiten);
        text(350, Y + 300, Zelle(zellen, 3 * (i - 1) + 1, 1), Seiteneinheiten);
        flaeche.Bewegen(QPoint(Runden(250 * f), Y + 420));
        flaeche.Linie_bis(QPoint(Runden(2200 * f), Y + 420));
    }
}
