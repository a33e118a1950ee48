#include "results/ergebnis_druck.h"

#include "printing/druckseite.h"

#include <algorithm>

namespace {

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

void Einzelkopf(Druckfeder& feder, const Raster<Einzel_Spalten>& zellen, const std::function<QDateTime()>& jetzt)
{
    feder.Text(250, 200, Kopftext(QStringLiteral("Einzel-Ergebnisse"), jetzt()));
    feder.Text(250, 300, Zelle(zellen, 0, 2));
    feder.Text(250, 400, Zelle(zellen, 1, 2));
    feder.Linie({{250, 500}, {2400, 500}}, 3);
    feder.Text(400, 600, Zelle(zellen, 3, 1), 500);
    feder.Text(2000, 550, Zelle(zellen, 2, 3), 2200);
    feder.Text(2000, 600, Zelle(zellen, 3, 3), 2200);
    feder.Text(2200, 600, Zelle(zellen, 3, 4));
}

} // namespace

void Einzelergebnis_drucken(Zeichenflaeche& flaeche, const Raster<Einzel_Spalten>& zellen, int anzahl_angezeigt,
                            const std::function<QDateTime()>& jetzt)
{
    Druckfeder feder(flaeche, 8);
    // Block s of a page begins at b; its last ending line is the lowest thing it prints.
    auto anfang = [](int platz) { return 360.0 * (platz - 1) + 450; };
    Einzelkopf(feder, zellen, jetzt);
    const int plaetze =
        Plaetze_je_Seite(flaeche, 6, [&](int platz) { return feder.Unterkante_Text(anfang(platz) + 300 + 60 * 4); });
    // The grid holds blocks for the 40 tasks a result can have, no more.
    const int bloecke = std::clamp(anzahl_angezeigt, 0, Max_Aufgaben);
    feder.Seitenweise(1, bloecke, plaetze, [&] { Einzelkopf(feder, zellen, jetzt); }, [&](int i, int platz) {
        const double b = anfang(platz);
        feder.Text(250, b + 300, Zelle(zellen, 6 * i - 1, 0) + u')', 500);
        feder.Text(500, b + 300, Zelle(zellen, 6 * i - 1, 2));
        for (int j = 1; j <= 4; ++j) {
            const double y = b + 300 + 60 * j;
            const int zeile = 6 * i + j - 1;
            if (j == 1)
                feder.Text(250, y, Zelle(zellen, 6 * i, 0), 400);
            feder.Text(400, y, Zelle(zellen, zeile, 1), 500);
            feder.Text(500, y, Zelle(zellen, zeile, 2), 2000);
            feder.Text(2000, y, Zelle(zellen, zeile, 3), 2200);
            feder.Text(2200, y, Zelle(zellen, zeile, 4));
        }
    });
}

void Gesamtergebnisse_drucken(Zeichenflaeche& flaeche, const Raster<Gesamt_Spalten>& zellen, int anzahl,
                              const std::function<QDateTime()>& jetzt)
{
    Druckfeder feder(flaeche, 10);
    auto kopf = [&] {
        feder.Text(250, 200, Kopftext(QStringLiteral("Gesamt-Ergebnisse"), jetzt()));
        feder.Linie({{250, 300}, {2200, 300}}, 3);
    };
    // Entry s of a page begins at anfang(s): its first line 200 units below,
    // its topic line 300 and its separating line 420. The entries stand 260
    // units apart, so that the separating line passes between an entry's
    // topic line and the next entry's first line instead of through it.
    auto anfang = [](int platz) { return 200.0 + 260 * (platz - 1); };
    kopf();
    const int plaetze = Plaetze_je_Seite(flaeche, 14, [&](int platz) {
        return std::max(feder.Unterkante_Text(anfang(platz) + 300), feder.Unterkante_Linie(anfang(platz) + 420, 1));
    });
    const int eintraege = std::clamp(anzahl, 0, Max_Gesamtergebnisse);
    feder.Seitenweise(1, eintraege, plaetze, kopf, [&](int i, int platz) {
        const double y = anfang(platz);
        feder.Text(250, y + 200, QStringLiteral("%1.)").arg(i), 350);
        feder.Text(350, y + 200, Zelle(zellen, 3 * (i - 1), 1));
        feder.Text(350, y + 300, Zelle(zellen, 3 * (i - 1) + 1, 1));
        feder.Linie({{250, y + 420}, {2200, y + 420}});
    });
}
