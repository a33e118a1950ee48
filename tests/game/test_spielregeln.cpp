#include "test_spielregeln.h"

#include "data/aufgabensatz_dokument.h"
#include "game/bedienzustand.h"
#include "game/spiel.h"
#include "game/spielregeln.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

// A task whose truth set has the given byte 0 (masks 2, 4, 8, 16 for the
// endings 1 to 4).
Aufgabe Aufgabe_mit_Wahrheit(int byte0)
{
    Aufgabe a{};
    a.Wahrheitswerte[0] = static_cast<unsigned char>(byte0);
    return a;
}

// "x" ticked, "." not, for the endings 1 to 4.
std::array<bool, 4> Kreuze(const QString& muster)
{
    return {muster[0] == u'x', muster[1] == u'x', muster[2] == u'x', muster[3] == u'x'};
}

} // namespace

void Test_Spielregeln::Wahl_bewerten_data()
{
    QTest::addColumn<int>("beispielaufgabe"); // a task of the sample set, or 0
    QTest::addColumn<int>("wahrheit");        // byte 0 of the truth set otherwise
    QTest::addColumn<QString>("angekreuzt");
    QTest::addColumn<QString>("richtig"); // "+" correct, "-" wrong decision
    QTest::addColumn<int>("punkte");

    QTest::newRow("alle falsch, nichts angekreuzt") << 0 << 0 << "...." << "++++" << 4;
    QTest::newRow("alle wahr, nichts angekreuzt") << 0 << 30 << "...." << "----" << -4;
    QTest::newRow("alle wahr, alle angekreuzt") << 0 << 30 << "xxxx" << "++++" << 4;
    QTest::newRow("alle falsch, alle angekreuzt") << 0 << 0 << "xxxx" << "----" << -4;
    QTest::newRow("nur Ende 4 wahr und angekreuzt") << 0 << 16 << "...x" << "++++" << 4;
    QTest::newRow("Bits außerhalb der Enden zählen nicht") << 0 << 0xE1 << "...." << "++++" << 4;
    QTest::newRow("Beispielaufgabe 1, Kreuze bei 1 und 3") << 1 << 0 << "x.x." << "+---" << -2;
    QTest::newRow("Beispielaufgabe 1, richtig gelöst") << 1 << 0 << "xx.x" << "++++" << 4;
    QTest::newRow("Beispielaufgabe 4, Kreuz bei 2") << 4 << 0 << ".x.." << "--++" << 0;
}

void Test_Spielregeln::Wahl_bewerten()
{
    QFETCH(int, beispielaufgabe);
    QFETCH(int, wahrheit);
    QFETCH(QString, angekreuzt);
    QFETCH(QString, richtig);
    QFETCH(int, punkte);

    Aufgabe aufgabe = Aufgabe_mit_Wahrheit(wahrheit);
    if (beispielaufgabe != 0) {
        auto satz = std::make_unique<Aufgabensatz>();
        Beispielsatz_laden(*satz);
        aufgabe = satz->Nr(beispielaufgabe);
    }

    const Bewertung b = ::Wahl_bewerten(aufgabe, Kreuze(angekreuzt));
    QString ist;
    for (bool r : b.richtig)
        ist += r ? u'+' : u'-';
    QCOMPARE(ist, richtig);
    QCOMPARE(b.punkte, punkte);
}

void Test_Spielregeln::Ganzes_Spiel_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<quint64>("saat");
    QTest::newRow("eine Aufgabe") << 1 << quint64(1);
    QTest::newRow("zwei Aufgaben") << 2 << quint64(7);
    QTest::newRow("Beispielsatz") << 4 << quint64(42);
    QTest::newRow("40 Aufgaben") << 40 << quint64(3);
    QTest::newRow("40 Aufgaben, andere Saat") << 40 << quint64(20261217);
}

void Test_Spielregeln::Ganzes_Spiel()
{
    QFETCH(int, n);
    QFETCH(quint64, saat);
    const Zufallszahl zufall = ::Zufallsgenerator(saat);
    Spielstand stand;
    for (int r = 1; r <= n; ++r) {
        const int c = Aufgabe_auslosen(n, stand, zufall);
        QVERIFY2(c >= 1 && c <= n, qPrintable(QString::number(c)));
        stand.Reihenfolge[r] = c;
        stand.Anzahl_gestellt = r;
    }
    std::array<int, Max_Aufgaben> gestellt{};
    std::copy_n(stand.Reihenfolge.begin() + 1, n, gestellt.begin());
    std::sort(gestellt.begin(), gestellt.begin() + n);
    std::array<int, Max_Aufgaben> alle{};
    std::iota(alle.begin(), alle.begin() + n, 1);
    QCOMPARE(gestellt, alle);

    // Drawn, not handed out in order: forty tasks in order 1 to 40 would mean
    // the generator is not used at all.
    if (n == Max_Aufgaben)
        QVERIFY(!std::is_sorted(stand.Reihenfolge.begin() + 1, stand.Reihenfolge.begin() + 1 + n));
}

void Test_Spielregeln::Zufallsgenerator_gleichverteilt_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("1") << 1;
    QTest::newRow("4") << 4;
    QTest::newRow("40") << 40;
}

void Test_Spielregeln::Zufallsgenerator_gleichverteilt()
{
    QFETCH(int, n);
    const Zufallszahl zufall = ::Zufallsgenerator(99);
    constexpr int Je_Zahl = 500;
    QList<int> haeufigkeit(n + 1, 0);
    for (int i = 0; i < Je_Zahl * n; ++i) {
        const int c = zufall(n);
        QVERIFY2(c >= 1 && c <= n, qPrintable(QString::number(c)));
        ++haeufigkeit[c];
    }
    // Every number comes up about equally often; the bounds are wide, the
    // seed is fixed.
    for (int c = 1; c <= n; ++c)
        QVERIFY2(haeufigkeit[c] > Je_Zahl * 2 / 3 && haeufigkeit[c] < Je_Zahl * 4 / 3,
                 qPrintable(QStringLiteral("%1: %2-mal").arg(c).arg(haeufigkeit[c])));
}

void Test_Spielregeln::Auslosen_mit_gezinktem_Generator_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("reihenfolge"); // elements 1, 2, ...
    QTest::addColumn<int>("gestellt");
    QTest::addColumn<QList<int>>("zahlen"); // the generator's answers; the last repeats
    QTest::addColumn<int>("aufgabe");
    QTest::addColumn<int>("versuche");

    QTest::newRow("erste Aufgabe: der erste Versuch gilt") << 3 << QList<int>{} << 0 << QList<int>{3} << 3 << 1;
    QTest::newRow("freie Zahl beim ersten Versuch") << 5 << QList<int>{2, 3} << 2 << QList<int>{5} << 5 << 1;
    QTest::newRow("Wiederholungen, dann frei") << 5 << QList<int>{2, 3} << 2 << QList<int>{3, 2, 3, 4} << 4 << 4;

    // 301 attempts give only repeats: the smallest number not yet asked.
    QTest::newRow("immer die 1, Rückfall auf 2") << 5 << QList<int>{1} << 1 << QList<int>{1} << 2 << 301;
    QTest::newRow("Rückfall in eine Lücke") << 6 << QList<int>{5, 1, 4, 2} << 4 << QList<int>{5} << 3 << 301;
    QList<int> bis_39(39);
    std::iota(bis_39.begin(), bis_39.end(), 1);
    QTest::newRow("nur die 40 frei") << 40 << bis_39 << 39 << QList<int>{7} << 40 << 301;

    // The 301st attempt is the last one that counts.
    QList<int> dreihundert_mal_1(300, 1);
    QTest::newRow("der 301. Versuch ist frei") << 5 << QList<int>{1} << 1 << (dreihundert_mal_1 << 4) << 4 << 301;

    // Only the tasks of the running game count as asked, not what an earlier
    // game left in the order behind them.
    QTest::newRow("alte Einträge dahinter zählen nicht")
        << 5 << QList<int>{3, 1, 2, 4, 5} << 1 << QList<int>{1} << 1 << 1;
    QTest::newRow("alte Einträge dahinter, Rückfall")
        << 5 << QList<int>{3, 1, 2, 4, 5} << 1 << QList<int>{3} << 1 << 301;
}

void Test_Spielregeln::Auslosen_mit_gezinktem_Generator()
{
    QFETCH(int, n);
    QFETCH(QList<int>, reihenfolge);
    QFETCH(int, gestellt);
    QFETCH(QList<int>, zahlen);
    QFETCH(int, aufgabe);
    QFETCH(int, versuche);

    Spielstand stand;
    for (int r = 0; r < reihenfolge.size(); ++r)
        stand.Reihenfolge[r + 1] = reihenfolge[r];
    stand.Anzahl_gestellt = gestellt;

    int aufrufe = 0;
    QList<int> bereiche;
    const Zufallszahl gezinkt = [&](int bis) {
        bereiche << bis;
        return zahlen[std::min<qsizetype>(aufrufe++, zahlen.size() - 1)];
    };
    QCOMPARE(Aufgabe_auslosen(n, stand, gezinkt), aufgabe);
    QCOMPARE(aufrufe, versuche);
    QCOMPARE(bereiche, QList<int>(versuche, n));
}

void Test_Spielregeln::Balkenbreite_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("moeglich");
    QTest::addColumn<int>("breite");

    QTest::newRow("6 von 8") << 600 << 6 << 8 << 450;
    QTest::newRow("volle Punkte") << 600 << 8 << 8 << 600;
    QTest::newRow("2,5 rundet auf 2") << 10 << 1 << 4 << 2;
    QTest::newRow("7,5 rundet auf 8") << 10 << 3 << 4 << 8;
    // Here the order of evaluation matters: W * P / M would give exactly 2.5
    // (rounds to 2), the given order 2.5000000000000004 (rounds to 3); and
    // 1.5 against 1.4999999999999998 the other way.
    QTest::newRow("Reihenfolge der Rechnung, aufwärts") << 3 << 10 << 12 << 3;
    QTest::newRow("Reihenfolge der Rechnung, abwärts") << 2 << 21 << 28 << 1;
    QTest::newRow("null Punkte") << 600 << 0 << 4 << 0;
    QTest::newRow("negativ") << 600 << -3 << 4 << -450;
    QTest::newRow("nichts möglich") << 600 << 0 << 0 << 0;
}

void Test_Spielregeln::Balkenbreite()
{
    QFETCH(int, W);
    QFETCH(int, punkte);
    QFETCH(int, moeglich);
    QFETCH(int, breite);
    QCOMPARE(::Balkenbreite(W, punkte, moeglich), breite);
}

void Test_Spielregeln::Punktetext_data()
{
    QTest::addColumn<int>("punkte");
    QTest::addColumn<int>("moeglich");
    QTest::addColumn<QString>("text");
    QTest::newRow("6 von 8") << 6 << 8 << QStringLiteral("Bisher wurden   6   von   8  möglichen Punkten erreicht.");
    QTest::newRow("-3 von 4") << -3 << 4 << QStringLiteral("Bisher wurden   -3   von   4  möglichen Punkten erreicht.");
    QTest::newRow("-160 von 160") << -160 << 160
                                  << QStringLiteral("Bisher wurden   -160   von   160  möglichen Punkten erreicht.");
}

void Test_Spielregeln::Punktetext()
{
    QFETCH(int, punkte);
    QFETCH(int, moeglich);
    QFETCH(QString, text);
    QCOMPARE(::Punktetext(punkte, moeglich), text);
}

void Test_Spielregeln::Startknopf_Text_data()
{
    QTest::addColumn<int>("naechste");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << QStringLiteral("&Aufgabe 1 stellen");
    QTest::newRow("41") << 41 << QStringLiteral("&Aufgabe 41 stellen");
}

void Test_Spielregeln::Startknopf_Text()
{
    QFETCH(int, naechste);
    QFETCH(QString, text);
    QCOMPARE(::Startknopf_Text(naechste), text);
}

void Test_Spielregeln::Wf_Texte()
{
    QCOMPARE(Wf(true), QStringLiteral("w"));
    QCOMPARE(Wf(false), QStringLiteral(" f"));
}

void Test_Spielregeln::Spielzustaende_data()
{
    QTest::addColumn<int>("runden");      // tasks drawn and scored before the end
    QTest::addColumn<bool>("stopp");      // ended by a stop, else by the last task
    QTest::addColumn<int>("punkte_moeglich");

    // The sample set has four tasks.
    QTest::newRow("letzte Aufgabe") << 4 << false << 16;
    QTest::newRow("Stopp nach zwei Aufgaben") << 2 << true << 8;
    QTest::newRow("Stopp vor der ersten Wahl") << 0 << true << 4;
}

// Ready, running, ended until reset: an ended game takes no draw, no choice
// and no second stop, whoever looks at it before it is reset.
// A repeat replaces the loaded set for one game only, and only at rest.
void Test_Spielregeln::Wiederholung_fuer_ein_Spiel()
{
    Aufgabensatz_Dokument dokument;
    dokument.Beispiel_laden();
    Spiel spiel(dokument, 5);
    QSignalSpy gewechselt(&spiel, &Spiel::Satz_gewechselt);

    auto leer = std::make_shared<Aufgabensatz>();
    Setzen(leer->Kopf.Satz_Anzahl, QStringLiteral("0"));
    QVERIFY(!spiel.Wiederholung_laden(leer));
    QVERIFY(!spiel.Wiederholung_laden(nullptr));
    auto zwei = std::make_shared<Aufgabensatz>();
    Setzen(zwei->Kopf.Satz_Anzahl, QStringLiteral("2"));
    Setze_wahr(zwei->Nr(1), 1, true);
    Setze_wahr(zwei->Nr(2), 4, true);
    QVERIFY(spiel.Wiederholung_laden(zwei));
    QCOMPARE(&spiel.Satz(), zwei.get());
    QCOMPARE(gewechselt.size(), 1);

    // Both tasks once, scored by the repeat's own truth values.
    QList<int> gezogen;
    gezogen << *spiel.Aufgabe_ziehen();
    QVERIFY(!spiel.Wiederholung_laden(zwei)); // not while a game runs
    spiel.Wahl_auswerten({true, false, false, false});
    gezogen << *spiel.Aufgabe_ziehen();
    spiel.Wahl_auswerten({true, false, false, false});
    std::sort(gezogen.begin(), gezogen.end());
    QCOMPARE(gezogen, (QList<int>{1, 2}));
    QVERIFY(spiel.Ist_beendet());
    QCOMPARE(spiel.Stand().Punkte, 4); // task 1 all right (+4), task 2 endings 1 and 4 wrong (0)
    QCOMPARE(&spiel.Satz(), zwei.get()); // still, while its end is recorded

    spiel.Zuruecksetzen();
    QCOMPARE(&spiel.Satz(), &dokument.Satz());
    QVERIFY(!spiel.Wiederholung());
    QCOMPARE(gewechselt.size(), 2);
    QVERIFY(dokument.Gesichert());
    QVERIFY(spiel.Aufgabe_ziehen().has_value());
    QCOMPARE(spiel.Stand().Anzahl_Spiel, Anzahl(dokument.Satz()));
}

void Test_Spielregeln::Spielzustaende()
{
    QFETCH(int, runden);
    QFETCH(bool, stopp);
    QFETCH(int, punkte_moeglich);

    Aufgabensatz_Dokument dokument;
    dokument.Beispiel_laden();
    Spiel spiel(dokument, 5);
    QSignalSpy beendet(&spiel, &Spiel::Beendet);
    QSignalSpy phasen(&spiel, &Spiel::Phase_geaendert);
    QVERIFY(!spiel.Laeuft());
    QVERIFY(!spiel.Ist_beendet());
    QCOMPARE(spiel.Naechste_Aufgabe(), 1);

    const std::array<bool, 4> nichts{};
    for (int r = 1; r <= runden; ++r) {
        QVERIFY(spiel.Aufgabe_ziehen().has_value());
        QVERIFY(spiel.Laeuft());
        spiel.Wahl_auswerten(nichts);
        if (r < 4)
            QCOMPARE(spiel.Naechste_Aufgabe(), r + 1);
    }
    if (stopp) {
        // Stopped before the first choice is closed, that choice is scored.
        if (runden == 0)
            QVERIFY(spiel.Aufgabe_ziehen().has_value());
        spiel.Stoppen(nichts);
    }
    QCOMPARE(beendet.size(), 1);
    QCOMPARE(beendet.first().first().toBool(), stopp);
    QVERIFY(!spiel.Laeuft());
    QVERIFY(spiel.Ist_beendet());
    QCOMPARE(spiel.Naechste_Aufgabe(), 1);

    // Until it is reset, nothing more happens to the ended game.
    const Spielstand vorher = spiel.Stand();
    QCOMPARE(spiel.Aufgabe_ziehen(), std::nullopt);
    const qsizetype phasen_vorher = phasen.size();
    spiel.Wahl_auswerten({true, true, true, true});
    spiel.Stoppen({true, true, true, true});
    QCOMPARE(beendet.size(), 1);
    QCOMPARE(spiel.Stand().Punkte, vorher.Punkte);
    QCOMPARE(spiel.Stand().Punkte_moeglich, punkte_moeglich);
    QCOMPARE(spiel.Stand().Anzahl_gestellt, vorher.Anzahl_gestellt);
    QCOMPARE(phasen.size(), phasen_vorher);
    QCOMPARE(spiel.Phase(), Spielphase::Beendet);

    spiel.Zuruecksetzen();
    QCOMPARE(phasen.size(), phasen_vorher + 1);
    QCOMPARE(phasen.last().first().value<Spielphase>(), Spielphase::Ruhe);
    QVERIFY(!spiel.Ist_beendet());
    QVERIFY(!spiel.Laeuft());
    QCOMPARE(spiel.Stand().Punkte_moeglich, punkte_moeglich); // kept until the next game begins
    QVERIFY(spiel.Aufgabe_ziehen().has_value());
    QVERIFY(spiel.Laeuft());
    QCOMPARE(spiel.Stand().Punkte_moeglich, 4);
}

namespace {

// Brings a game on the sample set of four tasks into the named situation.
void Herbeifuehren(Spiel& spiel, const QString& lage)
{
    const std::array<bool, 4> nichts{};
    const auto runden = [&](int n) {
        for (int r = 1; r <= n; ++r) {
            spiel.Aufgabe_ziehen();
            spiel.Wahl_auswerten(nichts);
        }
    };
    if (lage == u"Ruhe nach einem Spiel") {
        runden(4);
        spiel.Zuruecksetzen();
    } else if (lage == u"Wahl offen") {
        runden(1);
        spiel.Aufgabe_ziehen();
    } else if (lage == u"letzte Wahl offen") {
        runden(3);
        spiel.Aufgabe_ziehen();
    } else if (lage == u"Ausgewertet") {
        runden(2);
    } else if (lage == u"Beendet") {
        runden(1);
        spiel.Stoppen(nichts);
    }
}

} // namespace

void Test_Spielregeln::Phasen_und_Aktionen_data()
{
    QTest::addColumn<QString>("lage");
    QTest::addColumn<Spielphase>("phase");
    QTest::addColumn<Spielaktion>("aktion");
    QTest::addColumn<bool>("erlaubt");
    QTest::addColumn<Spielphase>("danach");
    QTest::addColumn<QString>("ende"); // "Stopp", "letzte Aufgabe", or no end

    using P = Spielphase;
    using A = Spielaktion;
    // What an action does where it is allowed: the phase after it and the
    // end it sends, if any. Refused, it leaves the phase as it was.
    struct Folge {
        bool erlaubt;
        P danach;
        const char* ende;
    };
    const Folge nein{false, P::Ruhe, ""};
    const Folge offen{true, P::Wahl_offen, ""};
    const Folge bleibt_Ruhe{true, P::Ruhe, ""};
    const Folge ausgewertet{true, P::Ausgewertet, ""};
    const Folge gestoppt{true, P::Beendet, "Stopp"};
    const Folge durch_letzte{true, P::Beendet, "letzte Aufgabe"};
    const A aktionen[] = {A::Aufgabe_ziehen, A::Wahl_auswerten, A::Stoppen, A::Zuruecksetzen, A::Satz_wechseln};
    const char* namen[] = {"ziehen", "auswerten", "stoppen", "zurücksetzen", "Satz wechseln"};
    const struct {
        const char* lage;
        P phase;
        std::array<Folge, 5> folgen; // in the order of `aktionen`
    } tabelle[] = {
        {"Ruhe", P::Ruhe, {offen, nein, nein, nein, bleibt_Ruhe}},
        {"Ruhe nach einem Spiel", P::Ruhe, {offen, nein, nein, nein, bleibt_Ruhe}},
        {"Wahl offen", P::Wahl_offen, {nein, ausgewertet, gestoppt, nein, nein}},
        // A stop on the open last task ends the game through that task.
        {"letzte Wahl offen", P::Wahl_offen, {nein, durch_letzte, durch_letzte, nein, nein}},
        {"Ausgewertet", P::Ausgewertet, {offen, nein, gestoppt, nein, nein}},
        {"Beendet", P::Beendet, {nein, nein, nein, bleibt_Ruhe, nein}},
    };
    for (const auto& zeile : tabelle)
        for (int i = 0; i < 5; ++i) {
            const Folge& f = zeile.folgen[i];
            QTest::addRow("%s, %s", zeile.lage, namen[i])
                << QString::fromUtf8(zeile.lage) << zeile.phase << aktionen[i] << f.erlaubt
                << (f.erlaubt ? f.danach : zeile.phase) << QString::fromUtf8(f.ende);
        }
}

// Each action in each phase, on a real game: what is refused leaves the game
// and its signals untouched, so that nothing reads a task that was not drawn.
void Test_Spielregeln::Phasen_und_Aktionen()
{
    QFETCH(QString, lage);
    QFETCH(Spielphase, phase);
    QFETCH(Spielaktion, aktion);
    QFETCH(bool, erlaubt);
    QFETCH(Spielphase, danach);
    QFETCH(QString, ende);

    Aufgabensatz_Dokument dokument;
    dokument.Beispiel_laden();
    Spiel spiel(dokument, 11);
    Herbeifuehren(spiel, lage);
    QCOMPARE(spiel.Phase(), phase);
    QCOMPARE(Erlaubt(phase, aktion), erlaubt);

    QSignalSpy phasen(&spiel, &Spiel::Phase_geaendert);
    QSignalSpy ausgewertet(&spiel, &Spiel::Ausgewertet);
    QSignalSpy beendet(&spiel, &Spiel::Beendet);
    const Spielstand vorher = spiel.Stand();
    const std::array<bool, 4> alle{true, true, true, true};
    switch (aktion) {
    case Spielaktion::Aufgabe_ziehen:
        QCOMPARE(spiel.Aufgabe_ziehen().has_value(), erlaubt);
        break;
    case Spielaktion::Wahl_auswerten:
        spiel.Wahl_auswerten(alle);
        QCOMPARE(ausgewertet.size(), erlaubt ? 1 : 0);
        break;
    case Spielaktion::Stoppen:
        spiel.Stoppen(alle);
        // The open choice is scored before the game ends.
        QCOMPARE(ausgewertet.size(), erlaubt && phase == Spielphase::Wahl_offen ? 1 : 0);
        break;
    case Spielaktion::Zuruecksetzen:
        spiel.Zuruecksetzen();
        break;
    case Spielaktion::Satz_wechseln:
        break; // the game has no part in it beyond the rule
    }
    QCOMPARE(spiel.Phase(), danach);
    if (ende.isEmpty()) {
        QVERIFY(beendet.isEmpty());
    } else {
        QCOMPARE(beendet.size(), 1);
        QCOMPARE(beendet.first().first().toBool(), ende == u"Stopp");
    }
    if (danach != phase)
        QCOMPARE(phasen.last().first().value<Spielphase>(), danach);
    if (!erlaubt) {
        QVERIFY(phasen.isEmpty());
        QCOMPARE(spiel.Stand().Anzahl_gestellt, vorher.Anzahl_gestellt);
        QCOMPARE(spiel.Stand().Punkte, vorher.Punkte);
        QCOMPARE(spiel.Stand().Punkte_moeglich, vorher.Punkte_moeglich);
        QCOMPARE(spiel.Stand().Wahl_wf, vorher.Wahl_wf);
    }
}

void Test_Spielregeln::Bedienzustand_je_Phase_data()
{
    QTest::addColumn<Spielphase>("phase");
    QTest::addColumn<int>("gestellt");
    QTest::addColumn<bool>("aufgaben");  // the set holds tasks
    QTest::addColumn<bool>("loesung");   // the last solution is on screen
    QTest::addColumn<QString>("start_text");
    // One mark per control, "x" usable or visible, "." not: start, close
    // choice, stop, the player's boxes, the solution, editing, opening a set,
    // the last game's results.
    QTest::addColumn<QString>("bedienung");
    QTest::addColumn<bool>("hinweis"); // the start button says why it is off

    using P = Spielphase;
    QTest::newRow("Ruhe") << P::Ruhe << 0 << true << false << "&Aufgabe 1 stellen" << "x....xxx" << false;
    QTest::newRow("Ruhe, leerer Satz") << P::Ruhe << 0 << false << false << "&Aufgabe 1 stellen" << ".....xxx" << true;
    QTest::newRow("Ruhe, Lösung der letzten Aufgabe bleibt")
        << P::Ruhe << 0 << true << true << "&Aufgabe 1 stellen" << "x...xxxx" << false;
    QTest::newRow("erste Wahl offen") << P::Wahl_offen << 1 << true << false << "&Aufgabe 1 stellen" << ".xxx...." << false;
    // The solution of the task before is hidden by the draw.
    QTest::newRow("dritte Wahl offen") << P::Wahl_offen << 3 << true << true << "&Aufgabe 3 stellen" << ".xxx...." << false;
    QTest::newRow("zweite ausgewertet") << P::Ausgewertet << 2 << true << true << "&Aufgabe 3 stellen" << "x.x.x..." << false;
    // A stop scores the open choice without showing its solution.
    QTest::newRow("ausgewertet im Stopp") << P::Ausgewertet << 2 << true << false << "&Aufgabe 3 stellen" << "x.x....." << false;
    QTest::newRow("beendet nach der letzten Aufgabe") << P::Beendet << 4 << true << true << "&Aufgabe 1 stellen" << "....x..." << false;
    QTest::newRow("beendet nach Stopp") << P::Beendet << 2 << true << false << "&Aufgabe 1 stellen" << "........" << false;
    // While a game runs its set cannot be emptied; were it, nothing changes.
    QTest::newRow("Wahl offen, leerer Satz") << P::Wahl_offen << 1 << false << false << "&Aufgabe 1 stellen" << ".xxx...." << false;
}

void Test_Spielregeln::Bedienzustand_je_Phase()
{
    QFETCH(Spielphase, phase);
    QFETCH(int, gestellt);
    QFETCH(bool, aufgaben);
    QFETCH(bool, loesung);
    QFETCH(QString, start_text);
    QFETCH(QString, bedienung);
    QFETCH(bool, hinweis);

    const Bedienzustand z = Bedienzustand_fuer({phase, gestellt, aufgaben, loesung});
    QString gezeigt;
    for (const bool an : {z.start, z.wahl_abschliessen, z.stopp, z.auswahl_frei, z.loesung_sichtbar, z.bearbeitung,
                          z.satz_oeffnen, z.einzelergebnisse})
        gezeigt += an ? u'x' : u'.';
    QCOMPARE(gezeigt, bedienung);
    QCOMPARE(z.start_text, start_text);
    QCOMPARE(!z.start_hinweis.isEmpty(), hinweis);
    if (hinweis)
        QVERIFY(z.start_hinweis.contains(QStringLiteral("keine Aufgaben")));
}
