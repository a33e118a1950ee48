#include "test_druckbild.h"

#include "aufzeichnende_flaeche.h"
#include "saetze.h"

#include "data/aufgabensatz.h"
#include "data/zeitpunkt.h"
#include "printing/aufgabensatz_druck.h"
#include "printing/druckseite.h"
#include "results/ergebnis_druck.h"
#include "results/ergebniszellen.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// A clock that moves on a second at every reading.
struct Uhr {
    QDateTime zeit = QDateTime(QDate(2026, 12, 17), QTime(9, 30, 0));
    QDateTime operator()() { return zeit = zeit.addSecs(1); }
};

std::shared_ptr<Druckprotokoll> Protokoll(int seitenbreite = 2400)
{
    return Neues_Druckprotokoll(seitenbreite);
}

std::shared_ptr<Druckprotokoll> Satz_drucken(const Aufgabensatz& satz, const Druckeinstellungen& e,
                                             int seitenbreite = 2400)
{
    auto protokoll = Protokoll(seitenbreite);
    Uhr uhr;
    {
        Aufzeichnende_Flaeche flaeche(protokoll);
        Aufgabensatz_drucken(flaeche, satz, e, QStringLiteral("Anna"), std::ref(uhr));
    }
    return protokoll;
}

// The labels "Aufgabe n:" printed on each page.
QList<QStringList> Aufgaben_je_Seite(const Druckprotokoll& p)
{
    QList<QStringList> seiten(p.seiten);
    for (const Gezeichnet& g : p.Texte())
        if (g.text.startsWith(QStringLiteral("Aufgabe ")))
            seiten[g.seite - 1] << g.text;
    return seiten;
}

QStringList Aufgaben(int von, int bis)
{
    QStringList liste;
    for (int n = von; n <= bis; ++n)
        liste << QStringLiteral("Aufgabe %1:").arg(n);
    return liste;
}

Gezeichnet Text_bei(const QString& text, int seite, QPoint punkt, int punkte = 10)
{
    return {Gezeichnet::Art::Text, seite, punkt, punkt, text, QStringLiteral("Arial"), punkte, 1};
}

Gezeichnet Linie_bei(int seite, QPoint von, QPoint bis, int stift, int punkte = 10)
{
    return {Gezeichnet::Art::Linie, seite, von, bis, {}, QStringLiteral("Arial"), punkte, stift};
}

} // namespace

void Test_Aufgabensatz_Druck::Seiten_und_Plaetze_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<bool>("alle");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::addColumn<QList<QStringList>>("seiten");

    QTest::newRow("7 Aufgaben") << 7 << true << 0 << 0 << QList<QStringList>{Aufgaben(1, 7)};
    QTest::newRow("15 Aufgaben") << 15 << true << 0 << 0
                                 << QList<QStringList>{Aufgaben(1, 7), Aufgaben(8, 14), Aufgaben(15, 15)};
    QTest::newRow("3 bis 3") << 12 << false << 3 << 3 << QList<QStringList>{Aufgaben(3, 3)};
    QTest::newRow("bis vor von") << 12 << false << 5 << 4 << QList<QStringList>{{}};
    QTest::newRow("leerer Satz") << 0 << true << 0 << 0 << QList<QStringList>{{}};
}

void Test_Aufgabensatz_Druck::Seiten_und_Plaetze()
{
    QFETCH(int, anzahl);
    QFETCH(bool, alle);
    QFETCH(int, von);
    QFETCH(int, bis);
    QFETCH(QList<QStringList>, seiten);
    Druckeinstellungen e;
    e.alle = alle;
    e.von = von;
    e.bis = bis;
    const auto p = Satz_drucken(Satz_mit(anzahl), e);
    QCOMPARE(Aufgaben_je_Seite(*p), seiten);
    QVERIFY(p->beendet);

    // Every page has its head: the topic at 800 on the first, at 600 on later pages.
    for (int seite = 1; seite <= p->seiten; ++seite) {
        const QStringList texte = p->Texte_auf_Seite(seite);
        QCOMPARE(texte.mid(0, 2), (QStringList{"Tessaro", QStringLiteral("Thema: Flüsse")}));
        QCOMPARE(p->Auf_Seite(seite)[1].von, QPoint(seite == 1 ? 800 : 600, 200));
    }
    // The first task of each page stands in slot 1.
    if (!seiten.constFirst().isEmpty())
        QCOMPARE(p->Text(seiten.constFirst().constFirst()).von, QPoint(250, 470));
}

void Test_Aufgabensatz_Druck::Ein_Aufgabenblock()
{
    // Sample task 1: endings 1, 2 and 4 true; truth values and tick boxes both on.
    Aufgabensatz satz{};
    Beispielsatz_laden(satz);
    Druckeinstellungen e;
    e.datum = false;
    e.name = false;
    const auto p = Satz_drucken(satz, e);
    QList<Gezeichnet> soll = {Text_bei("Aufgabe 1:", 1, {250, 470}), Text_bei("Die Stadt Genua liegt ...", 1, {500, 470})};
    const char* enden[] = {"in Italien.", "am Mittelmeer.", "an der Adria.", "südlich von Mailand."};
    for (int k = 1; k <= 4; ++k) {
        const int y = 470 + 70 * k;
        soll << Text_bei(k == 3 ? "f" : "w", 1, {250, y}) << Text_bei(QString::fromUtf8(enden[k - 1]), 1, {350, y});
        soll << Linie_bei(1, {2150, y}, {2200, y}, 2) << Linie_bei(1, {2200, y}, {2200, y + 50}, 2)
             << Linie_bei(1, {2200, y + 50}, {2150, y + 50}, 2) << Linie_bei(1, {2150, y + 50}, {2150, y}, 2);
    }
    soll << Linie_bei(1, {250, 820}, {2200, 820}, 1);
    QCOMPARE(p->zeichnungen.mid(3, soll.size()), soll);

    // The head: name and date off leave the program's name, the topic and the rule.
    QCOMPARE(p->zeichnungen.mid(0, 3),
             (QList<Gezeichnet>{Text_bei("Tessaro", 1, {250, 200}), Text_bei(QStringLiteral("Thema: Europäische Städte"), 1, {800, 200}),
                                Linie_bei(1, {250, 430}, {2200, 430}, 3)}));
    // The fourth task, in slot 4: label at 4 * 400 + 70.
    QCOMPARE(p->Text("Aufgabe 4:").von, QPoint(250, 1670));
}

void Test_Aufgabensatz_Druck::Loesungsblatt_und_Arbeitsblatt_data()
{
    QTest::addColumn<bool>("wahrheitswerte");
    QTest::addColumn<bool>("kaestchen");
    QTest::newRow("Lösungsblatt") << true << false;
    QTest::newRow("Arbeitsblatt") << false << true;
}

void Test_Aufgabensatz_Druck::Loesungsblatt_und_Arbeitsblatt()
{
    QFETCH(bool, wahrheitswerte);
    QFETCH(bool, kaestchen);
    Druckeinstellungen e;
    e.wahrheitswerte = wahrheitswerte;
    e.kaestchen = kaestchen;
    const auto p = Satz_drucken(Satz_mit(9), e);
    int marken = 0, quadratseiten = 0;
    for (const Gezeichnet& g : p->zeichnungen) {
        marken += g.art == Gezeichnet::Art::Text && (g.text == "w" || g.text == "f") && g.von.x() == 250;
        quadratseiten += g.art == Gezeichnet::Art::Linie && g.stift == 2;
    }
    QCOMPARE(marken, wahrheitswerte ? 9 * 4 : 0);
    QCOMPARE(quadratseiten, kaestchen ? 9 * 4 * 4 : 0);
}

void Test_Aufgabensatz_Druck::Kopf_mit_Name_Datum_und_Zeile()
{
    Druckeinstellungen e;
    e.erlaeuterung = true;
    e.zusatzzeile = QStringLiteral("Bitte alle wahren Enden ankreuzen.");
    const auto p = Satz_drucken(Satz_mit(8), e);
    QCOMPARE(p->seiten, 2);
    // The line of explanation on page 1 only; name and time on every page,
    // the time taken when that page's head is printed.
    QCOMPARE(p->Text(e.zusatzzeile).von, QPoint(250, 360));
    QCOMPARE(p->Texte_auf_Seite(2).count(e.zusatzzeile), 0);
    QStringList zeiten;
    for (int seite = 1; seite <= 2; ++seite) {
        const QStringList texte = p->Texte_auf_Seite(seite);
        QCOMPARE(texte.count(QStringLiteral("Anna")), 1);
        for (const QString& t : texte)
            if (t.startsWith(QStringLiteral("gedruckt am ")))
                zeiten << t;
    }
    const QDateTime erste(QDate(2026, 12, 17), QTime(9, 30, 1));
    QCOMPARE(zeiten, (QStringList{QStringLiteral("gedruckt am %1 um %2 Uhr").arg(Datum_Text(erste), Zeit_Text(erste)),
                                  QStringLiteral("gedruckt am %1 um %2 Uhr").arg(Datum_Text(erste.addSecs(1)), Zeit_Text(erste.addSecs(1)))}));
    QCOMPARE(p->Text("Anna").von, QPoint(250, 280));
    QCOMPARE(p->Text(zeiten.first()).von, QPoint(600, 280));
}

void Test_Aufgabensatz_Druck::Druckfaktor_zwei()
{
    // 4800 pixels across: every page unit is two pixels, the pens' widths too.
    const auto p = Satz_drucken(Satz_mit(7), Druckeinstellungen{}, 4800);
    QCOMPARE(p->Linien().first(), Linie_bei(1, {500, 860}, {4400, 860}, 6));
    QCOMPARE(p->Text("Aufgabe 7:").von, QPoint(500, 5740)); // 2870 scaled
    QCOMPARE(p->Linien().last().von, QPoint(500, 6440));   // 3220 scaled
}

void Test_Aufgabensatz_Druck::Lange_Texte_passen_auf_die_Zeile()
{
    Aufgabensatz satz = Satz_mit(1);
    const QString anfang = QString(100, u'a');
    const QString ende = QString(100, u'W');
    Setzen(satz.Nr(1).Aussagenanfang, anfang);
    Setzen(satz.Nr(1).Aussagenende_1, ende);
    auto p = Satz_drucken(satz, Druckeinstellungen{});
    Aufzeichnende_Flaeche messen(p);

    // The stem keeps its whole text in a smaller font, on one line from x = 500.
    const Gezeichnet stamm = p->Text(anfang);
    QCOMPARE(stamm.von, QPoint(500, 470));
    QVERIFY(stamm.punkte < 10 && stamm.punkte >= 6);
    QVERIFY(messen.Textbreite(anfang, stamm.punkte) <= 2400 - 500);
    // The ending of wide letters is cut at 6 points before the tick boxes.
    Gezeichnet gekuerzt{};
    for (const Gezeichnet& g : p->Texte())
        if (g.von == QPoint(350, 540))
            gekuerzt = g;
    QCOMPARE(gekuerzt.punkte, 6);
    QVERIFY(gekuerzt.text.endsWith(u'…'));
    QVERIFY(ende.startsWith(gekuerzt.text.chopped(1)));
    QVERIFY(messen.Textbreite(gekuerzt.text, 6) <= 2150 - 25 - 350);
    // Short texts keep the font of the printout.
    QCOMPARE(p->Text(QStringLiteral("Ende 1.2")).punkte, 10);
    QCOMPARE(p->Texte().last().punkte, 10);
}

namespace {

// The grid of a last game of n tasks, asked in the order 1 to n.
Raster<Einzel_Spalten> Einzelraster(int n)
{
    Aufgezeichnetes_Spiel spiel;
    Setzen(spiel.Spielername, QStringLiteral("Anna"));
    Setzen(spiel.Spielthema, QStringLiteral("Flüsse"));
    Setzen(spiel.Zeitpunkt, QStringLiteral("17.12.26-09:30:05"));
    spiel.Punkte = n;
    spiel.Punkte_moeglich = 4 * n;
    spiel.Anzahl_gestellt = n;
    for (int t = 1; t <= n; ++t) {
        spiel.Reihenfolge[t] = t;
        for (int k = 1; k <= 4; ++k) {
            spiel.Loesung_wf[t][k] = QStringLiteral("w");
            spiel.Wahl_wf[t][k] = k == 1 ? QStringLiteral("w") : QStringLiteral(" f");
        }
    }
    return Einzelergebnis_Zellen(spiel, Satz_mit(Max_Aufgaben));
}

Raster<Gesamt_Spalten> Gesamtraster(int n)
{
    Gesamtergebnisliste liste;
    liste.Anzahl = n;
    for (int i = 0; i < n; ++i) {
        Setzen(liste.Eintraege[i].Spielername, QStringLiteral("Spieler %1").arg(i + 1));
        Setzen(liste.Eintraege[i].Spielthema, QStringLiteral("Thema %1").arg(i + 1));
    }
    return Gesamtergebnisse_Zellen(liste);
}

int Seiten_mit(const Druckprotokoll& p, const QString& text)
{
    int n = 0;
    for (const Gezeichnet& g : p.Texte())
        n += g.text.startsWith(text);
    return n;
}

} // namespace

void Test_Ergebnis_Druck::Einzelergebnisse_seitenweise_data()
{
    QTest::addColumn<int>("bloecke");
    QTest::addColumn<QList<int>>("je_Seite");
    QTest::newRow("40") << 40 << QList<int>{6, 6, 6, 6, 6, 6, 4};
    QTest::newRow("6") << 6 << QList<int>{6};
    QTest::newRow("7") << 7 << QList<int>{6, 1};
    QTest::newRow("keiner") << 0 << QList<int>{0};
}

void Test_Ergebnis_Druck::Einzelergebnisse_seitenweise()
{
    QFETCH(int, bloecke);
    QFETCH(QList<int>, je_Seite);
    auto p = Protokoll();
    Uhr uhr;
    {
        Aufzeichnende_Flaeche flaeche(p);
        Einzelergebnis_drucken(flaeche, Einzelraster(bloecke), bloecke, std::ref(uhr));
    }
    QCOMPARE(p->seiten, je_Seite.size());
    for (int seite = 1; seite <= p->seiten; ++seite) {
        const QStringList texte = p->Texte_auf_Seite(seite);
        QVERIFY(texte.first().startsWith(QStringLiteral("Tessaro                Einzel-Ergebnisse                gedruckt am ")));
        QCOMPARE(texte.at(1), QStringLiteral("  Anna--17.12.26-09:30:05//  %1  von  %2 Pkten").arg(bloecke).arg(4 * bloecke));
        int plaetze = 0;
        for (const QString& t : texte)
            plaetze += t.endsWith(QStringLiteral(".)")) && t.startsWith(QStringLiteral("   "));
        QCOMPARE(plaetze, je_Seite[seite - 1]);
    }
    // The time in each head is read when that head is printed.
    QCOMPARE(Seiten_mit(*p, QStringLiteral("Tessaro ")), je_Seite.size());
    if (p->seiten > 1)
        QVERIFY(p->Texte_auf_Seite(1).first() != p->Texte_auf_Seite(2).first());
}

void Test_Ergebnis_Druck::Einzelergebnis_Positionen_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("f");
    QTest::newRow("2400") << 2400 << 1;
    QTest::newRow("4800") << 4800 << 2;
}

void Test_Ergebnis_Druck::Einzelergebnis_Positionen()
{
    QFETCH(int, breite);
    QFETCH(int, f);
    auto p = Protokoll(breite);
    Uhr uhr;
    {
        Aufzeichnende_Flaeche flaeche(p);
        Einzelergebnis_drucken(flaeche, Einzelraster(7), 7, std::ref(uhr));
    }
    auto bei = [&](int x, int y) { return QPoint(x * f, y * f); };
    QCOMPARE(p->Text(QStringLiteral("  Flüsse")).von, bei(250, 400));
    QCOMPARE(p->Linien().first(), Linie_bei(1, bei(250, 500), bei(2400, 500), 3 * f, 8));
    QCOMPARE(p->Text(QStringLiteral(" w/ f")).von, bei(400, 600));
    QCOMPARE(p->Text(QStringLiteral(" Ein-")).von, bei(2000, 550));
    QCOMPARE(p->Text(QStringLiteral(" gabe")).von, bei(2000, 600));
    QCOMPARE(p->Text(QStringLiteral(" Pkte.")).von, bei(2200, 600));
    // Block 1: the statement line at 750, the place label with ")", the endings below.
    QCOMPARE(p->Text(QStringLiteral("     1.)")).von, bei(250, 750));
    QCOMPARE(p->Text(QStringLiteral("  Anfang 1")).von, bei(500, 750));
    QCOMPARE(p->Text(QStringLiteral("  (  1.)")).von, bei(250, 810));
    QCOMPARE(p->Text(QStringLiteral("  Ende 1.4")).von, bei(500, 990));
    // Block 7 opens page 2 in slot 1.
    const Gezeichnet siebter = p->Text(QStringLiteral("     7.)"));
    QCOMPARE(siebter.seite, 2);
    QCOMPARE(siebter.von, bei(250, 750));
    QCOMPARE(siebter.punkte, 8);
}

void Test_Ergebnis_Druck::Gesamtergebnisse_seitenweise()
{
    auto p = Protokoll();
    Uhr uhr;
    {
        Aufzeichnende_Flaeche flaeche(p);
        Gesamtergebnisse_drucken(flaeche, Gesamtraster(20), 20, std::ref(uhr));
    }
    // On a page 3400 pixels tall the separating line of entry 11 lies at
    // 620 + 10 * 260 = 3220, that of entry 12 would lie at 3480.
    QCOMPARE(p->seiten, 2);
    QCOMPARE(p->Text(QStringLiteral("11.)")).seite, 1);
    QCOMPARE(p->Text(QStringLiteral("12.)")).seite, 2);
    QCOMPARE(p->Text(QStringLiteral("20.)")).seite, 2);
    for (int seite = 1; seite <= 2; ++seite)
        QVERIFY(p->Texte_auf_Seite(seite).first().startsWith(
            QStringLiteral("Tessaro                Gesamt-Ergebnisse                gedruckt am ")));

    // Nothing to print: the head alone.
    auto leer = Protokoll();
    {
        Aufzeichnende_Flaeche flaeche(leer);
        Gesamtergebnisse_drucken(flaeche, Gesamtraster(0), 0, std::ref(uhr));
    }
    QCOMPARE(leer->seiten, 1);
    QCOMPARE(leer->Texte().size(), 1);
    QCOMPARE(leer->Linien().size(), 1);
}

void Test_Ergebnis_Druck::Gesamtergebnis_Pixelzeilen_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<QList<int>>("zeilen"); // entry 1: number, topic line, separating line; entry 2: number
    // Every row is in page units, scaled like all other positions: 400, 500,
    // 620 at factor 1 and twice that at factor 2. Entry 2 follows 260 units
    // lower, below the separating line of entry 1.
    QTest::newRow("2400") << 2400 << QList<int>{400, 500, 620, 660};
    QTest::newRow("4800") << 4800 << QList<int>{800, 1000, 1240, 1320};
}

void Test_Ergebnis_Druck::Gesamtergebnis_Pixelzeilen()
{
    QFETCH(int, breite);
    QFETCH(QList<int>, zeilen);
    auto p = Protokoll(breite);
    Uhr uhr;
    {
        Aufzeichnende_Flaeche flaeche(p);
        Gesamtergebnisse_drucken(flaeche, Gesamtraster(2), 2, std::ref(uhr));
    }
    const int f = breite / 2400;
    QCOMPARE(p->Text(QStringLiteral("1.)")).von, QPoint(250 * f, zeilen[0]));
    QVERIFY(p->Text(QStringLiteral("  Spieler 1       erreichte am     Uhr      0  von  0  Punkten")).von == QPoint(350 * f, zeilen[0]));
    QCOMPARE(p->Text(QStringLiteral("  zum Thema        Thema 1.")).von, QPoint(350 * f, zeilen[1]));
    QCOMPARE(p->Linien().at(1), Linie_bei(1, QPoint(250 * f, zeilen[2]), QPoint(2200 * f, zeilen[2]), f));
    QCOMPARE(p->Linien().first(), Linie_bei(1, QPoint(250 * f, 300 * f), QPoint(2200 * f, 300 * f), 3 * f));
    QCOMPARE(p->Text(QStringLiteral("2.)")).von, QPoint(250 * f, zeilen[3]));
}

namespace {

// The three printouts, each as a teacher prints it most: 15 tasks, the
// results of 40 tasks, a full log of 20 games.
Ausdruck Ausdruck_von(const QString& druck)
{
    if (druck == "Aufgaben")
        return [](Zeichenflaeche& f) {
            Aufgabensatz_drucken(f, Satz_mit(15), Druckeinstellungen{}, QStringLiteral("Anna"), Uhr{});
        };
    if (druck == "Einzel")
        return [](Zeichenflaeche& f) { Einzelergebnis_drucken(f, Einzelraster(40), 40, Uhr{}); };
    return [](Zeichenflaeche& f) { Gesamtergebnisse_drucken(f, Gesamtraster(20), 20, Uhr{}); };
}

// On a page of A4's shape unless it is given another height.
std::shared_ptr<Druckprotokoll> Aufzeichnen(const Ausdruck& ausdruck, int breite, int hoehe = 0)
{
    auto p = Protokoll(breite);
    if (hoehe)
        p->seitenhoehe = hoehe;
    Aufzeichnende_Flaeche flaeche(p);
    ausdruck(flaeche);
    return p;
}

// How many tasks, task blocks or games each page holds, counted by their labels.
QList<int> Je_Seite(const Druckprotokoll& p)
{
    static const QRegularExpression marke(QStringLiteral(R"(^(Aufgabe \d+:|\s+\d+\.\)|\d+\.\))$)"));
    QList<int> anzahl(p.seiten, 0);
    for (const Gezeichnet& g : p.Texte())
        anzahl[g.seite - 1] += marke.match(g.text).hasMatch();
    return anzahl;
}

} // namespace

void Test_Druckmasse::Stiftbreiten_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<QList<int>>("stifte"); // pens of 1, 2 and 3 units, in printer pixels
    QTest::newRow("300 dpi") << 2400 << QList<int>{1, 2, 3};
    QTest::newRow("600 dpi") << 4800 << QList<int>{2, 4, 6};
    QTest::newRow("1200 dpi") << 9600 << QList<int>{4, 8, 12};
    // Half a pixel rounds to even, to none; a line keeps one pixel.
    QTest::newRow("halbe") << 1200 << QList<int>{1, 1, 2};
    QTest::newRow("viertel") << 600 << QList<int>{1, 1, 1};
}

void Test_Druckmasse::Stiftbreiten()
{
    QFETCH(int, breite);
    QFETCH(QList<int>, stifte);
    // Each page's head rule is 3 units wide, the tick boxes 2, the other
    // lines, which begin at the left margin, 1.
    const int links = Pixel(250, 0, breite / 2400.0).x();
    for (const QString& druck : QStringList{"Aufgaben", "Einzel", "Gesamt"}) {
        const auto p = Aufzeichnen(Ausdruck_von(druck), breite);
        QVERIFY(!p->Linien().isEmpty());
        int seite = 0;
        for (const Gezeichnet& g : p->Linien()) {
            const int einheiten = g.seite != seite ? 3 : g.von.x() == links ? 1 : 2;
            seite = g.seite;
            QVERIFY2(g.stift == stifte[einheiten - 1],
                     qPrintable(QStringLiteral("%1, Seite %2, Linie bei %3,%4: %5 statt %6")
                                    .arg(druck).arg(g.seite).arg(g.von.x()).arg(g.von.y()).arg(g.stift)
                                    .arg(stifte[einheiten - 1])));
        }
    }
}

void Test_Druckmasse::Kurzes_Papier_data()
{
    QTest::addColumn<QString>("druck");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<QList<int>>("je_Seite");
    const QList<int> sieben_Seiten{6, 6, 6, 6, 6, 6, 4};
    // The seventh task's rule lies at 7 * 400 + 420 = 3220 and takes that
    // pixel row: a page of 3221 rows holds it, one of 3220 does not.
    QTest::newRow("Aufgaben, hoch") << "Aufgaben" << 3400 << QList<int>{7, 7, 1};
    QTest::newRow("Aufgaben, 3221") << "Aufgaben" << 3221 << QList<int>{7, 7, 1};
    QTest::newRow("Aufgaben, 3220") << "Aufgaben" << 3220 << QList<int>{6, 6, 3};
    QTest::newRow("Aufgaben, quer") << "Aufgaben" << 1700 << QList<int>{3, 3, 3, 3, 3};
    // Block s's last ending line begins at 360 * (s - 1) + 990.
    QTest::newRow("Einzel, hoch") << "Einzel" << 3400 << sieben_Seiten;
    QTest::newRow("Einzel, 2800") << "Einzel" << 2800 << QList<int>(8, 5);
    QTest::newRow("Einzel, quer") << "Einzel" << 1700 << QList<int>(20, 2);
    // Game s's separating line lies at 260 * (s - 1) + 620.
    QTest::newRow("Gesamt, hoch") << "Gesamt" << 3400 << QList<int>{11, 9};
    QTest::newRow("Gesamt, Letter") << "Gesamt" << 3130 << QList<int>{10, 10};
    QTest::newRow("Gesamt, Legal") << "Gesamt" << 4500 << QList<int>{14, 6};
    QTest::newRow("Gesamt, quer") << "Gesamt" << 1700 << QList<int>{5, 5, 5, 5};
}

// Pages break where the paper ends: nothing is drawn below the printable
// height, and nothing is lost.
void Test_Druckmasse::Kurzes_Papier()
{
    QFETCH(QString, druck);
    QFETCH(int, hoehe);
    QFETCH(QList<int>, je_Seite);
    const auto p = Aufzeichnen(Ausdruck_von(druck), 2400, hoehe);
    QCOMPARE(Je_Seite(*p), je_Seite);
    Aufzeichnende_Flaeche messen(p);
    for (const Gezeichnet& g : p->zeichnungen) {
        const int unten = g.art == Gezeichnet::Art::Text ? g.von.y() + messen.Zeilenhoehe(g.punkte)
                                                         : std::max(g.von.y(), g.bis.y()) + (g.stift + 1) / 2;
        QVERIFY2(unten <= hoehe,
                 qPrintable(QStringLiteral("Seite %1: %2 reicht bis %3").arg(g.seite).arg(g.text).arg(unten)));
    }
    // Every page has its head.
    for (int seite = 1; seite <= p->seiten; ++seite)
        QCOMPARE(p->Texte_auf_Seite(seite).first().left(7), QStringLiteral("Tessaro"));
}

// A page too short for a single task still gets one, so that none is lost.
void Test_Druckmasse::Zu_kurzes_Papier()
{
    const auto p = Aufzeichnen(Ausdruck_von("Aufgaben"), 2400, 600);
    QCOMPARE(Je_Seite(*p), QList<int>(15, 1));
}
