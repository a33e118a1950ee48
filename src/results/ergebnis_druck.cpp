#include "results/ergebnis_druck.h"

#include "printing/druckseite.h"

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
    Linienzug(flaeche, f, {{250, 500}, {2400, 500}}, 3);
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
    // Block s of a page begins at b; its last ending line is the lowest thing it prints.
    auto anfang = [](int platz) { return 360.0 * (platz - 1) + 450; };
    flaeche.Schrift_setzen(Arial, Punkte);
    flaeche.Stiftbreite_setzen(Stiftbreite(1, f));
    Einzelkopf(flaeche, f, zellen, jetzt, Punkte);
    const int plaetze = Plaetze_je_Seite(flaeche, 6, [&](int platz) {
        return Unterkante_Text(flaeche, anfang(platz) + 300 + 60 * 4, Punkte, f);
    });
    // The grid holds blocks for the 40 tasks a result can have, no more.
    const int bloecke = std::clamp(anzahl_angezeigt, 0, Max_Aufgaben);
    int platz = 0;
    for (int i = 1; i <= bloecke; ++i) {
        if (++platz > plaetze) {
            flaeche.Neue_Seite();
            Einzelkopf(flaeche, f, zellen, jetzt, Punkte);
            platz = 1;
        }
        const double b = anfang(platz);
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
    auto text = [&](double x, double y, const QString& inhalt, double bis) {
        Text_einpassen(flaeche, Arial, Punkte, Pixel(x, y, f), Raum(x, bis, f), inhalt);
    };
    auto kopf = [&] {
        text(250, 200, Kopftext(QStringLiteral("Gesamt-Ergebnisse"), jetzt()), Seiteneinheiten);
        Linienzug(flaeche, f, {{250, 300}, {2200, 300}}, 3);
    };
    // Entry s of a page begins at anfang(s): its first line 200 units below,
    // its topic line 300 and its separating line 420. The entries stand 260
    // units apart, so that the separating line passes between an entry's
    // topic line and the next entry's first line instead of through it.
    auto anfang = [](int platz) { return 200.0 + 260 * (platz - 1); };
    flaeche.Schrift_setzen(Arial, Punkte);
    flaeche.Stiftbreite_setzen(Stiftbreite(1, f));
    kopf();
    const int plaetze = Plaetze_je_Seite(flaeche, 14, [&](int platz) {
        return std::max(Unterkante_Text(flaeche, anfang(platz) + 300, Punkte, f),
                        Unterkante_Linie(anfang(platz) + 420, 1, f));
    });
    const int eintraege = std::clamp(anzahl, 0, Max_Gesamtergebnisse);
    int platz = 0;
    for (int i = 1; i <= eintraege; ++i) {
        if (++platz > plaetze) {
            flaeche.Neue_Seite();
            kopf();
            platz = 1;
        }
        const double y = anfang(platz);
        text(250, y + 200, QStringLiteral("%1.)").arg(i), 350);
        text(350, y + 200, Zelle(zellen, 3 * (i - 1), 1), Seiteneinheiten);
        text(350, y + 300, Zelle(zellen, 3 * (i - 1) + 1, 1), Seiteneinheiten);
        Linienzug(flaeche, f, {{250, y + 420}, {2200, y + 420}});
    }
}
