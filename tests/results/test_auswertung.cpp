#include "data/tabellendatei.h"
#include "aufzeichnende_flaeche.h"
#include "editorhilfen.h"
#include "ergebnisdatei.h"
#include "results/auswertung.h"
#include "results/auswertung_druck.h"
#include "testlauf.h"
#include "testordner.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QFile>
#include <QSet>

#include <memory>

namespace {

// A task of the hand-made class: its texts say which it is.
struct Testaufgabe {
    QString anfang;
    std::array<bool, 4> wahr;
};

const std::vector<Testaufgabe> Erdkunde{
    {QStringLiteral("Berlin liegt"), {true, false, true, false}},
    {QStringLiteral("Der Rhein"), {false, true, true, true}},
    {QStringLiteral("Die Alpen"), {true, true, false, false}},
    {QStringLiteral("Der Brocken"), {false, false, false, true}},
};

QString Ende(const QString& anfang, int k)
{
    return anfang + QStringLiteral(" … Ende ") + QString::number(k);
}

std::unique_ptr<Aufgabensatz> Satz_aus(const QString& thema, const std::vector<Testaufgabe>& aufgaben)
{
    auto satz = std::make_unique<Aufgabensatz>();
    Setzen(satz->Kopf.Satz_Thema, thema);
    Setzen(satz->Kopf.Satz_Anzahl, QString::number(aufgaben.size()));
    for (int t = 1; t <= int(aufgaben.size()); ++t) {
        Aufgabe& a = satz->Nr(t);
        Setzen(a.Aussagenanfang, aufgaben[t - 1].anfang);
        for (int k = 1; k <= 4; ++k) {
            Setzen(Aussagenende(a, k), Ende(aufgaben[t - 1].anfang, k));
            Setze_wahr(a, k, aufgaben[t - 1].wahr[k - 1]);
        }
    }
    return satz;
}

// One game: the tasks asked in order, and for each which of its four
// decisions were right ("rrfr": ending 3 wrong). Written through the
// program's own writer.
struct Testspiel {
    QString name;
    std::vector<std::pair<int, QString>> gestellt;
};

void Spiel_schreiben(const Aufgabensatz& satz, const Testspiel& spiel, const QString& datei)
{
    Ergebnisdatei_schreiben(satz, spiel.name, spiel.gestellt, datei);
}

// The hand-made class: three games of "Erdkunde" that ask its tasks in
// different orders (Dora stopped after one task), one of "Biologie", a file
// cut short, a file of the right length that is no result file, a result
// file with a choice that is neither "w" nor "f", and one that is missing.
//
// Worked shares of right decisions, of the 4 endings of every game asking:
//   Die Alpen    Anna ffff, Ben rrff                        2/8  = 25,0 %
//   Der Brocken  Ben rfff                                   1/4  = 25,0 %
//   Berlin liegt Anna rrrr, Ben rrff, Dora rrrr             10/12 = 83,3 %
//   Der Rhein    Anna frrr, Ben rrrr                        7/8  = 87,5 %
// Points: Anna 4 + 2 - 4 = 2 of 12 (16,7 %), Ben 0 + 0 + 4 - 2 = 2 of 16
// (12,5 %), Dora 4 of 4 (100 %): mean 43,1 %, median 16,7 %.
struct Klasse {
    const Testordner& ordner;
    QStringList dateien;

    explicit Klasse(const Testordner& ordner) : ordner(ordner)
    {
        const auto erdkunde = Satz_aus(QStringLiteral("Erdkunde"), Erdkunde);
        const auto biologie = Satz_aus(QStringLiteral("Biologie"), {{QStringLiteral("Die Zelle"), {true, true, true, true}}});
        QDir(ordner.Pfad({})).mkpath(QStringLiteral("7b/Gruppe 2"));
        const std::vector<std::tuple<const Aufgabensatz*, Testspiel, QString>> spiele{
            {erdkunde.get(), {QStringLiteral("Anna"), {{1, "rrrr"}, {2, "frrr"}, {3, "ffff"}}}, "7b/anna.ERG"},
            {erdkunde.get(), {QStringLiteral("Ben"), {{3, "rrff"}, {1, "rrff"}, {2, "rrrr"}, {4, "rfff"}}},
             "7b/Gruppe 2/ben.erg"},
            {erdkunde.get(), {QStringLiteral("Dora"), {{1, "rrrr"}}}, "dora.ERG"},
            {biologie.get(), {QStringLiteral("Carl"), {{1, "rrrf"}}}, "carl.ERG"},
        };
        for (const auto& [satz, spiel, name] : spiele) {
            Spiel_schreiben(*satz, spiel, ordner.Pfad(name));
            dateien << ordner.Pfad(name);
        }
        // Cut short: damaged on the way.
        ordner.Schreiben("kurz.ERG", ordner.Lesen("dora.ERG").left(5000));
        // A table that happens to have a result file's length.
        ordner.Schreiben("tabelle.ERG", QByteArray("Name;Punkte\r\n").leftJustified(22427, ' '));
        // Right length and header, but a choice that the game never writes.
        QByteArray fremd = ordner.Lesen("carl.ERG");
        fremd[547 + 517 + 1] = 'x';
        ordner.Schreiben("fremd.ERG", fremd);
        // Points that are no number in a header that is whole otherwise.
        QByteArray punkte = ordner.Lesen("carl.ERG");
        punkte.replace(303, 3, QByteArray("\x02zw"));
        ordner.Schreiben("punkte.ERG", punkte);
        ordner.Schreiben("notiz.txt", "keine Ergebnisdatei");
        dateien << ordner.Pfad("kurz.ERG") << ordner.Pfad("tabelle.ERG") << ordner.Pfad("fremd.ERG")
                << ordner.Pfad("punkte.ERG") << ordner.Pfad("fehlt.ERG");
    }
};

// 45 tasks of one topic from two sets, all missed by everyone but the first,
// which had one ending right.
Klassenauswertung Fuenfundvierzig_Aufgaben(const Testordner& ordner)
{
    QStringList dateien;
    for (int teil = 0; teil < 2; ++teil) {
        std::vector<Testaufgabe> aufgaben;
        Testspiel spiel{QStringLiteral("Eva"), {}};
        for (int t = 1; t <= (teil == 0 ? 40 : 5); ++t) {
            aufgaben.push_back({QStringLiteral("Satz %1 Aufgabe %2").arg(teil).arg(t), {true, false, true, false}});
            spiel.gestellt.push_back({t, teil == 0 && t == 1 ? "rfff" : "ffff"});
        }
        const auto satz = Satz_aus(QString(100, u'M'), aufgaben);
        dateien << ordner.Pfad(QStringLiteral("teil%1.ERG").arg(teil));
        Spiel_schreiben(*satz, spiel, dateien.back());
    }
    return Klasse_auswerten(dateien);
}

// The bars drawn: lines as thick as a bar, top to bottom.
QList<Gezeichnet> Balken(const Druckprotokoll& protokoll)
{
    QList<Gezeichnet> balken;
    for (const Gezeichnet& g : protokoll.Linien())
        if (g.stift == int(Balkendicke * protokoll.seitenbreite / 2400))
            balken << g;
    return balken;
}

struct Erwartete_Aufgabe {
    QString anfang;
    int gestellt;
    int promille;
    std::array<int, 4> ende_promille;
};

} // namespace

class Test_Auswertung : public QObject {
    Q_OBJECT
private slots:
    void Klasse_nach_Themen_und_Aufgaben();
    void Uebersprungene_Dateien();
    void Ordner_mit_Unterordnern();
    void Mittelwert_und_Median_data();
    void Mittelwert_und_Median();
    void Uebungssatz_nach_Schwelle_data();
    void Uebungssatz_nach_Schwelle();
    void Uebungssatz_hoechstens_40_Aufgaben();
    void Tabelle_zurueckgelesen();
    void Balken_in_Reihenfolge_und_Laenge();
    void Ausdruck_auf_kurzem_Papier();
    void Durch_die_Fenster();
    void Abgebrochen_und_leer();
};

void Test_Auswertung::Klasse_nach_Themen_und_Aufgaben()
{
    Testordner ordner;
    Klasse klasse(ordner);
    const Klassenauswertung k = Klasse_auswerten(klasse.dateien);
    QCOMPARE(k.Themen.size(), 2u);
    const Themenauswertung& erdkunde = k.Themen[0];
    QCOMPARE(Themen_Text(erdkunde), QStringLiteral("Erdkunde (3 Spiele)"));
    QCOMPARE(Themen_Text(k.Themen[1]), QStringLiteral("Biologie (1 Spiel)"));

    // Most-missed first; of the two at 25 %, the one asked more often.
    const std::vector<Erwartete_Aufgabe> erwartet{
        {QStringLiteral("Die Alpen"), 2, 250, {500, 500, 0, 0}},
        {QStringLiteral("Der Brocken"), 1, 250, {1000, 0, 0, 0}},
        {QStringLiteral("Berlin liegt"), 3, 833, {1000, 1000, 667, 667}},
        {QStringLiteral("Der Rhein"), 2, 875, {500, 1000, 1000, 1000}},
    };
    QCOMPARE(erdkunde.Aufgaben.size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        const Aufgabenauswertung& a = erdkunde.Aufgaben[i];
        QCOMPARE(a.Aussagenanfang, erwartet[i].anfang);
        QCOMPARE(a.Gestellt, erwartet[i].gestellt);
        QCOMPARE(a.Anteil_Promille(), erwartet[i].promille);
        for (int e = 0; e < 4; ++e)
            QCOMPARE(a.Ende_Promille(e), erwartet[i].ende_promille[e]);
        QCOMPARE(a.Aussagenenden[3], Ende(erwartet[i].anfang, 4));
    }
    QCOMPARE(erdkunde.Aufgaben[0].Wahr, (std::array<bool, 4>{true, true, false, false}));

    QCOMPARE(erdkunde.Spiele.size(), 3u);
    const Spielzeile& ben = erdkunde.Spiele[1];
    QCOMPARE(ben.Name, QStringLiteral("Ben"));
    QCOMPARE(ben.Datei, QStringLiteral("ben.erg"));
    QCOMPARE(ben.Datum, QStringLiteral("17.12.2026"));
    QCOMPARE(ben.Uhrzeit, QStringLiteral("09:30:05"));
    QCOMPARE(ben.Punkte, 2);
    QCOMPARE(ben.Punkte_moeglich, 16);
    QCOMPARE(Spiel_Promille(ben), 125);
    QCOMPARE(Mittelwert_Promille(erdkunde.Spiele), 431);
    QCOMPARE(Median_Promille(erdkunde.Spiele), 167);

    // Reading leaves every file as it was.
    QCOMPARE(ordner.Lesen("fremd.ERG").size(), 22427);
}

void Test_Auswertung::Uebersprungene_Dateien()
{
    Testordner ordner;
    Klasse klasse(ordner);
    const Klassenauswertung k = Klasse_auswerten(klasse.dateien);
    QStringList namen;
    for (const Uebersprungene_Datei& u : k.Uebersprungen)
        namen << QFileInfo(u.Datei).fileName() + QStringLiteral(": ") + u.Grund;
    QCOMPARE(namen, (QStringList{QStringLiteral("kurz.ERG: beschädigt oder keine Ergebnis-Datei"),
                                 QStringLiteral("tabelle.ERG: beschädigt oder keine Ergebnis-Datei"),
                                 QStringLiteral("fremd.ERG: beschädigt oder keine Ergebnis-Datei"),
                                 QStringLiteral("punkte.ERG: beschädigt oder keine Ergebnis-Datei"),
                                 QStringLiteral("fehlt.ERG: Datei nicht gefunden")}));
    QCOMPARE(Uebersprungen_Text(k.Uebersprungen).section(u'\n', 0, 1),
             QStringLiteral("Diese 5 Dateien wurden nicht ausgewertet:\nkurz.ERG: beschädigt oder keine Ergebnis-Datei"));
    QCOMPARE(Uebersprungen_Text({k.Uebersprungen.back()}),
             QStringLiteral("Diese Datei wurde nicht ausgewertet:\nfehlt.ERG: Datei nicht gefunden"));
    // Of 40 skipped files the first 15 are named.
    const std::vector<Uebersprungene_Datei> viele(40, k.Uebersprungen.back());
    const QStringList zeilen = Uebersprungen_Text(viele).split(u'\n');
    QCOMPARE(zeilen.size(), 1 + 15 + 1);
    QCOMPARE(zeilen.first(), QStringLiteral("Diese 40 Dateien wurden nicht ausgewertet:"));
    QCOMPARE(zeilen.last(), QStringLiteral("… und 25 weitere"));
}

void Test_Auswertung::Ordner_mit_Unterordnern()
{
    Testordner ordner;
    Klasse klasse(ordner);
    QStringList gefunden;
    for (const QString& datei : Ergebnisdateien_im_Ordner(ordner.Pfad({})))
        gefunden << QDir(ordner.Pfad({})).relativeFilePath(datei);
    QCOMPARE(gefunden, (QStringList{"7b/Gruppe 2/ben.erg", "7b/anna.ERG", "carl.ERG", "dora.ERG", "fremd.ERG",
                                    "kurz.ERG", "punkte.ERG", "tabelle.ERG"}));
}

void Test_Auswertung::Mittelwert_und_Median_data()
{
    QTest::addColumn<QList<int>>("punkte"); // pairs: points, possible points
    QTest::addColumn<QString>("mittel");
    QTest::addColumn<QString>("median");
    QTest::newRow("keines") << QList<int>{} << "" << "";
    QTest::newRow("nur ohne mögliche Punkte") << QList<int>{0, 0} << "" << "";
    QTest::newRow("eines") << QList<int>{3, 8} << "37,5" << "37,5";
    QTest::newRow("ungerade Zahl") << QList<int>{4, 4, -4, 4, 0, 4} << "0,0" << "0,0";
    QTest::newRow("gerade Zahl: Mitte der beiden") << QList<int>{8, 8, 2, 8, 4, 8, 0, 8} << "43,8" << "37,5";
    QTest::newRow("ohne mögliche Punkte zählt nicht") << QList<int>{0, 0, 4, 8} << "50,0" << "50,0";
    // 1/80 is 12.5 thousandths: halves go to even.
    QTest::newRow("Hälfte zur geraden") << QList<int>{1, 80} << "1,2" << "1,2";
}

void Test_Auswertung::Mittelwert_und_Median()
{
    QFETCH(QList<int>, punkte);
    QFETCH(QString, mittel);
    QFETCH(QString, median);
    std::vector<Spielzeile> spiele;
    for (int i = 0; i + 1 < punkte.size(); i += 2)
        spiele.push_back({{}, {}, {}, {}, punkte[i], punkte[i + 1]});
    auto text = [](std::optional<int> p) { return p ? Promille_als_Prozent(*p) : QString(); };
    QCOMPARE(text(Mittelwert_Promille(spiele)), mittel);
    QCOMPARE(text(Median_Promille(spiele)), median);
}

void Test_Auswertung::Uebungssatz_nach_Schwelle_data()
{
    QTest::addColumn<int>("schwelle");
    QTest::addColumn<QStringList>("anfaenge");
    QTest::newRow("Vorgabe 50 %") << Uebungsschwelle_Prozent << QStringList{"Die Alpen", "Der Brocken"};
    QTest::newRow("25 %: keine liegt darunter") << 25 << QStringList{};
    QTest::newRow("26 %") << 26 << QStringList{"Die Alpen", "Der Brocken"};
    QTest::newRow("84 %: 83,3 % liegt darunter") << 84 << QStringList{"Die Alpen", "Der Brocken", "Berlin liegt"};
    QTest::newRow("100 %") << 100 << QStringList{"Die Alpen", "Der Brocken", "Berlin liegt", "Der Rhein"};
}

void Test_Auswertung::Uebungssatz_nach_Schwelle()
{
    QFETCH(int, schwelle);
    QFETCH(QStringList, anfaenge);
    Testordner ordner;
    Klasse klasse(ordner);
    const Klassenauswertung k = Klasse_auswerten(klasse.dateien);
    const std::optional<Aufgabensatz> satz = Uebungssatz(k.Themen[0], schwelle);
    QCOMPARE(satz.has_value(), !anfaenge.isEmpty());
    if (!satz)
        return;
    QCOMPARE(Text(satz->Kopf.Satz_Thema), QStringLiteral("Übung: Erdkunde"));
    QCOMPARE(Anzahl(*satz), anfaenge.size());
    for (int t = 1; t <= anfaenge.size(); ++t) {
        const Aufgabe& a = satz->Nr(t);
        QCOMPARE(Text(a.Aussagenanfang), anfaenge[t - 1]);
        const auto quelle = std::find_if(Erdkunde.begin(), Erdkunde.end(),
                                         [&](const Testaufgabe& e) { return e.anfang == anfaenge[t - 1]; });
        for (int e = 1; e <= 4; ++e) {
            QCOMPARE(Text(Aussagenende(a, e)), Ende(anfaenge[t - 1], e));
            QCOMPARE(Ist_wahr(a, e), quelle->wahr[e - 1]);
        }
    }
}

// Two sets of one topic bring 45 tasks, all missed by everyone.
void Test_Auswertung::Uebungssatz_hoechstens_40_Aufgaben()
{
    Testordner ordner;
    const Klassenauswertung k = Fuenfundvierzig_Aufgaben(ordner);
    QCOMPARE(k.Themen.size(), 1u);
    QCOMPARE(k.Themen[0].Aufgaben.size(), 45u);
    const std::optional<Aufgabensatz> satz = Uebungssatz(k.Themen[0], 100);
    QVERIFY(satz);
    QCOMPARE(Anzahl(*satz), 40);
    // The one task that was partly right is the 45th and stays out.
    for (int t = 1; t <= 40; ++t)
        QVERIFY(Text(satz->Nr(t).Aussagenanfang) != QStringLiteral("Satz 0 Aufgabe 1"));
    // The proposed topic keeps to the field's 100 characters.
    QCOMPARE(Text(satz->Kopf.Satz_Thema), (QStringLiteral("Übung: ") + QString(93, u'M')));
}

void Test_Auswertung::Tabelle_zurueckgelesen()
{
    Testordner ordner;
    Klasse klasse(ordner);
    const Klassenauswertung k = Klasse_auswerten(klasse.dateien);
    const Gelesene_Tabelle gelesen = Tabelle_lesen(Tabelle_schreiben(Auswertung_als_Tabelle(k.Themen[0])));
    QVERIFY(!gelesen.Fehlerhafte_Zeile && !gelesen.Kein_Text && !gelesen.Zeile_nicht_utf8);
    QCOMPARE(gelesen.Trennzeichen, ';');
    std::vector<QStringList> zeilen;
    for (const Tabellenzeile& z : gelesen.Zeilen)
        zeilen.push_back(z.Zellen);
    QCOMPARE(zeilen.size(), 2u + 4u + 1u + 1u + 3u);
    QCOMPARE(zeilen[0], (QStringList{"Thema", "Erdkunde", "Spiele", "3", "Mittelwert Prozent", "43,1",
                                     "Median Prozent", "16,7"}));
    QCOMPARE(zeilen[1].mid(0, 4), (QStringList{"Rang", "Aussagenanfang", "gestellt", "richtig Prozent"}));
    QCOMPARE(zeilen[2], (QStringList{"1", "Die Alpen", "2", "25,0", "50,0", "50,0", "0,0", "0,0",
                                     Ende("Die Alpen", 1), Ende("Die Alpen", 2), Ende("Die Alpen", 3),
                                     Ende("Die Alpen", 4)}));
    QCOMPARE(zeilen[4].mid(0, 4), (QStringList{"3", "Berlin liegt", "3", "83,3"}));
    QCOMPARE(zeilen[7], (QStringList{"Name", "Datum", "Uhrzeit", "Punkte", "mögliche Punkte", "Prozent", "Datei"}));
    QCOMPARE(zeilen[8], (QStringList{"Anna", "17.12.2026", "09:30:05", "2", "12", "16,7", "anna.ERG"}));
    QCOMPARE(zeilen[10], (QStringList{"Dora", "17.12.2026", "09:30:05", "4", "4", "100,0", "dora.ERG"}));
}

void Test_Auswertung::Balken_in_Reihenfolge_und_Laenge()
{
    Testordner ordner;
    Klasse klasse(ordner);
    const Klassenauswertung k = Klasse_auswerten(klasse.dateien);
    // Half as wide as the page units: every length halves.
    auto protokoll = Neues_Druckprotokoll(1200);
    {
        Aufzeichnende_Flaeche flaeche(protokoll);
        Diagramme_zeichnen(flaeche, k.Themen[0], 2); // "Berlin liegt" chosen
    }
    const QList<Gezeichnet> balken = Balken(*protokoll);
    // The scale runs from 400 to 1500 units, 200 to 750 pixels: 25 % ends
    // at 337.5 pixels (to the even 338), 83.3 % at 658.2, 87.5 % at 681.3;
    // then the endings of "Berlin liegt", 100, 100, 66.7 and 66.7 %.
    const QList<int> laengen{138, 138, 458, 481, 550, 550, 367, 367};
    QCOMPARE(balken.size(), laengen.size());
    for (int i = 0; i < balken.size(); ++i) {
        QCOMPARE(balken[i].von.x(), 200);
        QCOMPARE(balken[i].bis.x() - balken[i].von.x(), laengen[i]);
        QCOMPARE(balken[i].von.y(), balken[i].bis.y());
        if (i > 0)
            QVERIFY(balken[i].von.y() > balken[i - 1].von.y());
    }
    // Each bar stands in the line of its label.
    const QStringList namen{"Die Alpen", "Der Brocken", "Berlin liegt", "Der Rhein"};
    for (int i = 0; i < namen.size(); ++i) {
        const Gezeichnet name = protokoll->Text(namen[i]);
        QVERIFY(balken[i].von.y() > name.von.y());
        QVERIFY(balken[i].von.y() < name.von.y() + Balkenabstand / 2);
    }
    // The figure stands right of the scale's end, the name behind it.
    QVERIFY(protokoll->Text("83,3 %").von.x() > 750);
    QCOMPARE(protokoll->Text("Die Alpen").von.x(), 860);
    // The chart's height as the window reserves it holds everything drawn.
    for (const Gezeichnet& g : protokoll->zeichnungen)
        QVERIFY(g.von.y() < Diagrammhoehe(k.Themen[0]) / 2);
}

// A page a third as tall as A4: the chart and both tables break their pages,
// and every task and game is printed once.
void Test_Auswertung::Ausdruck_auf_kurzem_Papier()
{
    Testordner ordner;
    const Klassenauswertung k = Fuenfundvierzig_Aufgaben(ordner);
    auto protokoll = Neues_Druckprotokoll(2400);
    protokoll->seitenhoehe = 1200;
    {
        Aufzeichnende_Flaeche flaeche(protokoll);
        Auswertung_drucken(flaeche, k.Themen[0], 44, [] { return QDateTime(QDate(2026, 12, 17), QTime(10, 0)); });
    }
    // Only the 45th task had a decision right, its first ending: one bar in
    // each chart, the second for the task chosen.
    const QList<Gezeichnet> balken = Balken(*protokoll);
    QCOMPARE(balken.size(), 2);
    QCOMPARE(balken[1].bis.x() - balken[1].von.x(), 1100);
    const Aufzeichnende_Flaeche masse(Neues_Druckprotokoll(2400));
    QStringList aufgaben;
    int raenge = 0, eva = 0;
    for (int seite = 1; seite <= protokoll->seiten; ++seite) {
        const QStringList texte = protokoll->Texte_auf_Seite(seite);
        QVERIFY2(texte.first().startsWith("Tessaro"), qPrintable(texte.first()));
        for (const Gezeichnet& g : protokoll->Auf_Seite(seite)) {
            const int unten = g.art == Gezeichnet::Art::Text ? g.von.y() + masse.Zeilenhoehe(g.punkte) : g.bis.y();
            QVERIFY2(unten <= 1200, qPrintable(g.text));
        }
        for (const QString& t : texte) {
            // The chosen task's endings begin with its beginning too.
            if (t.startsWith(QStringLiteral("Satz ")) && !t.contains(QStringLiteral("Ende")))
                aufgaben << t;
            raenge += t == QStringLiteral("%1.").arg(raenge + 1);
            eva += t == QStringLiteral("Eva");
        }
    }
    // Each task in the chart and in the table.
    QCOMPARE(aufgaben.size(), 90);
    QCOMPARE(QSet<QString>(aufgaben.begin(), aufgaben.end()).size(), 45);
    QCOMPARE(raenge, 45);
    QCOMPARE(eva, 2);
    QVERIFY(protokoll->seiten >= 6);
}

namespace {

QString Zelle(const QTableWidget* tabelle, int zeile, int spalte)
{
    const QTableWidgetItem* zelle = tabelle->item(zeile, spalte);
    return zelle ? zelle->text() : QString();
}

QStringList Eintraege(const QComboBox* auswahl)
{
    QStringList texte;
    for (int i = 0; i < auswahl->count(); ++i)
        texte << auswahl->itemText(i);
    return texte;
}

} // namespace

// A teacher in the editor opens the analysis, picks files and then a folder,
// looks at both topics, previews, saves the table and makes a practice set,
// which the editor takes over unsaved.
void Test_Auswertung::Durch_die_Fenster()
{
    Editor_offen p(3);
    Klasse klasse(p.ordner);
    Skript_Umgebung& u = p.umgebung;
    const QString tabelle_datei = p.ordner.Pfad("Klasse.csv");
    u.Fensterschritte << [&](QDialog& fenster) {
        QCOMPARE(fenster.objectName(), QStringLiteral("Form_Auswertung"));
        auto eintrag = [&](const char* name) { fenster.findChild<QAction*>(name)->trigger(); };
        auto* themen = fenster.findChild<QComboBox*>("ComboBox_Thema");
        auto* aufgaben = fenster.findChild<QTableWidget*>("Tabelle_Aufgaben");
        auto* spiele = fenster.findChild<QTableWidget*>("Tabelle_Spiele");

        u.Dateilisten << klasse.dateien;
        eintrag("ErgebnisDateienoeffnen1");
        QVERIFY(u.Oeffnen_Dialoge.last().Filter.contains("*.ERG"));
        QCOMPARE(u.Meldungen.size(), 1);
        QVERIFY(u.Meldungen.last().text.startsWith("Diese 5 Dateien wurden nicht ausgewertet:\nkurz.ERG"));
        QCOMPARE(u.Meldungen.last().eltern, QStringLiteral("Form_Auswertung"));
        QCOMPARE(Eintraege(themen), (QStringList{"Erdkunde (3 Spiele)", "Biologie (1 Spiel)"}));
        QCOMPARE(aufgaben->rowCount(), 4);
        QCOMPARE(Zelle(aufgaben, 0, 7), QStringLiteral("Die Alpen"));
        QCOMPARE(Zelle(aufgaben, 0, 2), QStringLiteral("25,0 %"));
        QCOMPARE(spiele->rowCount(), 3);
        QVERIFY(fenster.findChild<QLabel*>("Label_Klasse")->text().contains("Mittelwert 43,1 %, Median 16,7 %"));

        // The folder: the same games, with the three damaged and foreign files.
        u.Ordnernamen << p.ordner.Pfad({});
        eintrag("Ordneroeffnen1");
        QCOMPARE(u.Meldungen.size(), 2);
        QVERIFY(u.Meldungen.last().text.startsWith("Diese 4 Dateien"));
        QCOMPARE(Eintraege(themen), (QStringList{"Erdkunde (3 Spiele)", "Biologie (1 Spiel)"}));

        // The third task chosen: its endings in the chart, on the screen and in the preview.
        aufgaben->setCurrentCell(2, 0);
        u.Seitenansicht_Wahl << false;
        eintrag("Seitenansicht1");
        QCOMPARE(u.Seitenansichten.size(), 1);
        const auto& seiten = *u.Seitenansichten.last();
        QVERIFY(seiten.Texte_auf_Seite(1).contains("Aufgabe 3: Berlin liegt (richtig je Aussagenende)"));
        QVERIFY(seiten.Texte_auf_Seite(1).contains("Erdkunde"));
        QVERIFY(seiten.Texte().size() > 0 && u.Drucke.isEmpty());

        themen->setCurrentIndex(1);
        QCOMPARE(aufgaben->rowCount(), 1);
        QCOMPARE(Zelle(aufgaben, 0, 7), QStringLiteral("Die Zelle"));
        QCOMPARE(Zelle(spiele, 0, 0), QStringLiteral("Carl"));
        u.Dateinamen << tabelle_datei;
        eintrag("AlsTabellespeichern1");

        themen->setCurrentIndex(0);
        eintrag("Uebungssatz1");
    };
    // The threshold: 84 % instead of the 50 % offered.
    u.Fensterschritte << [&](QDialog& schwelle) {
        auto* feld = schwelle.findChild<QSpinBox*>("SpinEdit_Schwelle");
        QCOMPARE(feld->value(), 50);
        feld->setValue(84);
        QTest::mouseClick(schwelle.findChild<QPushButton*>("BitBtn_Ok"), Qt::LeftButton);
    };
    p.Thema_vormerken(QStringLiteral("Übung 7b"));
    p.Menue("Auswertung1");

    QCOMPARE(u.Modale_Fenster, (QStringList{"Form_Auswertung", "Form_Uebungsschwelle", "Form_Thema"}));
    QVERIFY2(u.Unerwartet.isEmpty(), qPrintable(u.Unerwartet.join(u'\n')));
    const Aufgabensatz& satz = p.programm.dokument.Satz();
    QCOMPARE(Text(satz.Kopf.Satz_Thema), QStringLiteral("Übung 7b"));
    QCOMPARE(Anzahl(satz), 3);
    QCOMPARE(Text(satz.Nr(1).Aussagenanfang), QStringLiteral("Die Alpen"));
    QCOMPARE(Text(satz.Nr(3).Aussagenanfang), QStringLiteral("Berlin liegt"));
    QVERIFY(!p.programm.dokument.Gesichert());
    QCOMPARE(p.Feld(0)->text(), QStringLiteral("Die Alpen"));

    const Gelesene_Tabelle tabelle = Tabelle_lesen(p.ordner.Lesen("Klasse.csv"));
    QCOMPARE(tabelle.Zeilen.at(0).Zellen.mid(0, 4), (QStringList{"Thema", "Biologie", "Spiele", "1"}));
    QCOMPARE(tabelle.Zeilen.at(2).Zellen.mid(0, 4), (QStringList{"1", "Die Zelle", "1", "75,0"}));
}

// Cancelled dialogs change nothing; a folder without result files says so;
// with nothing analysed there is no practice set, and a threshold no task
// lies below keeps the editor's set.
void Test_Auswertung::Abgebrochen_und_leer()
{
    Editor_offen p(3);
    Skript_Umgebung& u = p.umgebung;
    const QByteArray vorher = Bytes(p.programm.dokument.Satz());
    QDir(p.ordner.Pfad({})).mkdir("leer");
    Klasse klasse(p.ordner);
    u.Fensterschritte << [&](QDialog& fenster) {
        auto eintrag = [&](const char* name) { fenster.findChild<QAction*>(name)->trigger(); };
        u.Dateilisten << QStringList{};
        eintrag("ErgebnisDateienoeffnen1");
        u.Ordnernamen << QString();
        eintrag("Ordneroeffnen1");
        QVERIFY(u.Meldungen.isEmpty());
        eintrag("Uebungssatz1");
        QCOMPARE(u.Meldungstexte(), QStringList{"Öffne zuerst Ergebnis-Dateien."});
        u.Ordnernamen << p.ordner.Pfad("leer");
        eintrag("Ordneroeffnen1");
        QVERIFY(u.Meldungstexte().last().startsWith("Im Ordner "));
        QVERIFY(u.Meldungstexte().last().endsWith("leer und seinen Unterordnern liegt keine Ergebnis-Datei."));

        u.Dateilisten << klasse.dateien.mid(0, 3);
        eintrag("ErgebnisDateienoeffnen1");
        u.Fensterschritte << [](QDialog& schwelle) {
            schwelle.findChild<QSpinBox*>("SpinEdit_Schwelle")->setValue(25);
            QTest::mouseClick(schwelle.findChild<QPushButton*>("BitBtn_Ok"), Qt::LeftButton);
        };
        eintrag("Uebungssatz1");
        QCOMPARE(u.Meldungstexte().last(),
                 QStringLiteral("Keine Aufgabe hat weniger als 25 % richtige Entscheidungen."));
        QVERIFY(fenster.isVisible());
        eintrag("beenden1");
    };
    p.Menue("Auswertung1");
    QCOMPARE(u.Modale_Fenster, (QStringList{"Form_Auswertung", "Form_Uebungsschwelle"}));
    QVERIFY2(u.Unerwartet.isEmpty(), qPrintable(u.Unerwartet.join(u'\n')));
    QCOMPARE(Bytes(p.programm.dokument.Satz()), vorher);
    QVERIFY(p.programm.dokument.Gesichert());
}

int main(int argc, char** argv)
{
    return Testlauf<Test_Auswertung>(argc, argv);
}

#include "test_auswertung.moc"
