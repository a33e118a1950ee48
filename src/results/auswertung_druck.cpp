/*
 * Draws the analysis of one topic as two bar charts and, on paper, as tables behind them. The two
 * chart functions turn tasks or endings into parallel lists of numbers, names and shares, and
 * Diagramm places these row by row under a title and closes them with the scale. Each chart
 * returns the y below itself, which is where the next one starts. Whether a chart may turn the
 * page depends on the Umbruch passed in: the screen path passes none, the printout passes one that
 * also draws the page head.
 */
#include "results/auswertung_druck.h"

#include "printing/druckseite.h"

#include <algorithm>

namespace {

// The charts make their own pens and the printout has another; one size for all keeps the
// printout's measuring of the page valid for text the charts draw.
constexpr int Schriftgroesse = 8;

QString Prozent_mit_Zeichen(int promille)
{
    return Promille_als_Prozent(promille) + QStringLiteral(" %");
}

// One bar row: its number left of the scale, the bar, its figure and its name right of it.
void Balkenzeile(Druckfeder& feder, double y, const QString& nummer, const QString& name, int promille)
{
    feder.Text(250, y, nummer, Balken_links - 20);
    feder.Text(Balken_Name, y, name);
    // The bar is a thick line drawn along its middle, set 2.4 units per point of letter size below
    // the row's y: 19.2 units at 8 points.
    const double mitte = y + feder.punkte * 2.4;
    // The scale is 1100 units long, so 625 thousandths give 687.5 units and a bar ending at
    // 1087.5.
    const double laenge = (Balken_rechts - Balken_links) * promille / 1000.0;
    if (laenge > 0)
        feder.Linie({{Balken_links, mitte}, {Balken_links + laenge, mitte}}, Balkendicke);
    // The figure stands between 1520 and 1700 whatever the bar's length, so the figures form a
    // column clear of the scale and the names.
    feder.Text(Balken_rechts + 20, y, Prozent_mit_Zeichen(promille), Balken_Name - 20);
}

// The scale: zero, half and whole, from the first row to below the last.
void Skala(Druckfeder& feder, double oben, double unten)
{
    for (double x : {Balken_links, (Balken_links + Balken_rechts) / 2, Balken_rechts})
        feder.Linie({{x, oben}, {x, unten}});
    feder.Text(Balken_links - 15, unten + 5, QStringLiteral("0"));
    feder.Text((Balken_links + Balken_rechts) / 2 - 40, unten + 5, QStringLiteral("50 %"));
    feder.Text(Balken_rechts - 70, unten + 5, QStringLiteral("100 %"));
}

// A chart of bars; on paper, `umbruch` begins a new page when the next row
// and the scale's figures would reach below this one, and gives the y to go
// on from.
double Diagramm(Druckfeder& feder, double y, const QString& titel, const QStringList& nummern, const QStringList& namen,
                const std::vector<int>& promille, const Umbruch& umbruch)
{
    feder.Text(250, y, titel);
    double oben = y + 70;
    double zeile = oben;
    // The three lists are read with one index, so nummern and promille need an entry for each
    // name.
    for (int i = 0; i < int(namen.size()); ++i) {
        if (umbruch && zeile > oben
            && feder.Unterkante_Text(zeile + Balkenabstand + 5) > feder.flaeche.Seitenhoehe()) {
            // The scale must be drawn before umbruch turns the page, because only now is it known
            // how far down this page's rows reach. Resetting oben with zeile lets the next scale
            // start at the new page's first row; as long as the two are equal no break happens, so
            // no page gets a scale without bars.
            Skala(feder, oben - 5, zeile);
            oben = zeile = umbruch();
        }
        Balkenzeile(feder, zeile, nummern[i], namen[i], promille[i]);
        zeile += Balkenabstand;
    }
    Skala(feder, oben - 5, zeile);
    return zeile + 70;
}

} // namespace

double Aufgabenbalken_zeichnen(Zeichenflaeche& flaeche, const Themenauswertung& thema, double y, const Umbruch& umbruch)
{
    Druckfeder feder(flaeche, Schriftgroesse);
    QStringList nummern, namen;
    std::vector<int> promille;
    for (const Aufgabenauswertung& a : thema.Aufgaben) {
        // The number is the rank within thema.Aufgaben. The printed table counts the same way, so
        // a bar and its table row carry the same number.
        nummern << QString::number(nummern.size() + 1) + u'.';
        namen << a.Aussagenanfang;
        promille.push_back(a.Anteil_Promille());
    }
    return Diagramm(feder, y, QStringLiteral("Anteil richtiger Entscheidungen je Aufgabe"), nummern, namen, promille,
                    umbruch);
}

double Endenbalken_zeichnen(Zeichenflaeche& flaeche, const Themenauswertung& thema, int gewaehlt, double y,
                            const Umbruch& umbruch)
{
    // With no valid choice, such as -1, nothing is drawn and y comes back unchanged, so the caller
    // can go on as if the chart were not there.
    if (gewaehlt < 0 || gewaehlt >= int(thema.Aufgaben.size()))
        return y;
    Druckfeder feder(flaeche, Schriftgroesse);
    const Aufgabenauswertung& a = thema.Aufgaben[gewaehlt];
    QStringList nummern, namen;
    std::vector<int> promille;
    for (int k = 0; k < 4; ++k) {
        // Gives "2 w" for a second ending that is true and "2 f" for one that is false.
        nummern << QStringLiteral("%1 %2").arg(k + 1).arg(a.Wahr[k] ? QStringLiteral("w") : QStringLiteral("f"));
        namen << a.Aussagenenden[k];
        promille.push_back(a.Ende_Promille(k));
    }
    // The task's text is put in last, so a "%1" inside it stays as it is and is not taken for a
    // placeholder.
    return Diagramm(feder, y,
                    QStringLiteral("Aufgabe %1: %2 (richtig je Aussagenende)").arg(gewaehlt + 1).arg(a.Aussagenanfang),
                    nummern, namen, promille, umbruch);
}

void Diagramme_zeichnen(Zeichenflaeche& flaeche, const Themenauswertung& thema, int gewaehlt)
{
    const double y = Aufgabenbalken_zeichnen(flaeche, thema, 20);
    Endenbalken_zeichnen(flaeche, thema, gewaehlt, y);
}

// Has to follow the distances in Diagramm: 20 units above, then for each chart 70 for the title
// and 70 for the scale's figures, and 45 a row. Ten tasks give 20 + 280 + 45 * 14 = 930. The four
// ending rows are counted even when no task is chosen.
double Diagrammhoehe(const Themenauswertung& thema)
{
    // Each chart: its title, its rows, the scale's figures.
    return 20 + 2 * 140 + Balkenabstand * (thema.Aufgaben.size() + 4);
}

namespace {

void Seitenkopf(Druckfeder& feder, const Themenauswertung& thema, const QDateTime& jetzt)
{
    feder.Text(250, 100, QStringLiteral("Tessaro") + QString(16, u' ') + QStringLiteral("Auswertung")
                             + QString(16, u' ') + Gedruckt_am(jetzt));
    feder.Text(250, 160, thema.Thema);
    const auto mittel = Mittelwert_Promille(thema.Spiele);
    const auto median = Median_Promille(thema.Spiele);
    // The count covers all games of the topic, while mean and median leave out those with no
    // possible points; if none is left, a dash stands in their place.
    feder.Text(250, 220, QStringLiteral("%1 Spiele, Mittelwert %2, Median %3")
                             .arg(thema.Spiele.size())
                             .arg(mittel ? Prozent_mit_Zeichen(*mittel) : QStringLiteral("–"),
                                  median ? Prozent_mit_Zeichen(*median) : QStringLiteral("–")));
    feder.Linie({{250, 300}, {2400, 300}}, 3);
}

// A table section: its column titles under the head, then its rows, as many
// a page as the paper holds.
void Tabellenteil(Druckfeder& feder, const std::function<void()>& kopf, const QStringList& titel,
                  const std::vector<double>& spalten, const std::vector<QStringList>& zeilen)
{
    // A text ends a blank's width before the next column.
    auto bis = [&](int s) { return s + 1 < int(spalten.size()) ? spalten[s + 1] - 30 : 2400; };
    // Drawn once by hand for the table's first page and handed to Seitenweise for the pages after
    // it. Each title needs an entry in spalten.
    auto spaltenkopf = [&] {
        kopf();
        for (int s = 0; s < int(titel.size()); ++s)
            feder.Text(spalten[s], 330, titel[s], bis(s));
        feder.Linie({{250, 390}, {2400, 390}});
    };
    // Place 1 is at 400, just below the line under the titles, place 2 at 445.
    auto anfang = [](int platz) { return 400.0 + 45 * (platz - 1); };
    feder.flaeche.Neue_Seite();
    spaltenkopf();
    const int plaetze =
        Plaetze_je_Seite(feder.flaeche, 200, [&](int platz) { return feder.Unterkante_Text(anfang(platz)); });
    // n counts the rows of the whole table from 1, hence the n - 1, while platz is the position on
    // the page.
    feder.Seitenweise(1, int(zeilen.size()), plaetze, spaltenkopf, [&](int n, int platz) {
        const QStringList& zeile = zeilen[n - 1];
        for (int s = 0; s < int(zeile.size()); ++s)
            feder.Text(spalten[s], anfang(platz), zeile[s], bis(s));
    });
}

} // namespace

void Auswertung_drucken(Zeichenflaeche& flaeche, const Themenauswertung& thema, int gewaehlt,
                        const std::function<QDateTime()>& jetzt)
{
    Druckfeder feder(flaeche, Schriftgroesse);
    auto kopf = [&] { Seitenkopf(feder, thema, jetzt()); };
    // The first page is taken as already begun; Neue_Seite is called only for those that follow.
    kopf();
    // The 340 returned lies below the head's line at 300 and is also where the first chart starts
    // on page one.
    auto umbruch = [&] {
        flaeche.Neue_Seite();
        kopf();
        return 340.0;
    };
    double y = Aufgabenbalken_zeichnen(flaeche, thema, 340, umbruch);
    // The endings' chart is not split: it begins a page when it would reach below this one.
    if (feder.Unterkante_Text(y + 70 + Balkenabstand * 4 + 70) > flaeche.Seitenhoehe())
        y = umbruch();
    Endenbalken_zeichnen(flaeche, thema, gewaehlt, y, umbruch);
    // The charts used pens of their own on the same canvas, so this one takes its font again
    // before the tables.
    feder.Schrift_nehmen();

    std::vector<QStringList> aufgaben;
    for (const Aufgabenauswertung& a : thema.Aufgaben) {
        QStringList zeile{QString::number(aufgaben.size() + 1) + u'.', a.Aussagenanfang, QString::number(a.Gestellt),
                          Promille_als_Prozent(a.Anteil_Promille())};
        for (int k = 0; k < 4; ++k)
            zeile << Promille_als_Prozent(a.Ende_Promille(k));
        aufgaben.push_back(zeile);
    }
    Tabellenteil(feder, kopf,
                 {QStringLiteral("Rang"), QStringLiteral("Aussagenanfang"), QStringLiteral("gestellt"),
                  QStringLiteral("richtig %"), QStringLiteral("Ende 1"), QStringLiteral("Ende 2"),
                  QStringLiteral("Ende 3"), QStringLiteral("Ende 4")},
                 {250, 400, 1300, 1450, 1650, 1830, 2010, 2190}, aufgaben);

    std::vector<QStringList> spiele;
    for (const Spielzeile& s : thema.Spiele) {
        // A game with no possible points keeps its row and gets an empty percent cell.
        const auto p = Spiel_Promille(s);
        spiele.push_back({s.Name, s.Datum, s.Uhrzeit, QString::number(s.Punkte), QString::number(s.Punkte_moeglich),
                          p ? Promille_als_Prozent(*p) : QString()});
    }
    Tabellenteil(feder, kopf,
                 {QStringLiteral("Name"), QStringLiteral("Datum"), QStringLiteral("Uhrzeit"), QStringLiteral("Punkte"),
                  QStringLiteral("mögliche Punkte"), QStringLiteral("Prozent")},
                 {250, 900, 1250, 1550, 1800, 2150}, spiele);
}
