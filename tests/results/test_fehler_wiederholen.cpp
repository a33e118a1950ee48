#include "test_fehler_wiederholen.h"

#include "formate.h"
#include "testordner.h"

#include "results/einzelergebnis.h"
#include "results/ergebniszellen.h"
#include "results/fehler_wiederholen.h"
#include "results/gesamtergebnis.h"

#include <QTest>

using namespace formate;

namespace {

const QDateTime Jetzt(QDate(2026, 12, 17), QTime(9, 30, 5));

// "w" and "f" for true and false, as the game writes them.
QList<QByteArray> Werte(const QString& muster)
{
    QList<QByteArray> werte;
    for (const QChar c : muster)
        werte << (c == u'w' ? QByteArray("w") : QByteArray(" f"));
    return werte;
}

// "B wfwf wwff": task B ("Anfang B", endings "B.1" to "B.4"), its truth
// values, then the player's choices.
Satzbild Gestellt(const QString& beschreibung, int platz)
{
    const QStringList teile = beschreibung.split(u' ');
    const QByteArray name = teile[0].toLatin1();
    Satzbild s;
    s.texte = {"Anfang " + name, name + ".1", name + ".2", name + ".3", name + ".4"};
    s.wahr = Werte(teile[1]);
    s.wahl = Werte(teile[2]);
    s.platz = Latin(Platz_Text(platz));
    s.nummer = Latin(Nummer_Text(platz));
    return s;
}

// The tasks of a set as "B wfwf": its beginning's name and its truth values;
// an ending that is not its task's own shows as "?".
QStringList Aufgaben(const Aufgabensatz& satz)
{
    QStringList aufgaben;
    for (int t = 1; t <= Anzahl(satz); ++t) {
        const Aufgabe& a = satz.Nr(t);
        const QString name = Text(a.Aussagenanfang).mid(7);
        QString wahr;
        for (int k = 1; k <= 4; ++k) {
            const bool eigenes = Text(Aussagenende(a, k)) == name + u'.' + QString::number(k);
            wahr += !eigenes ? u'?' : Ist_wahr(a, k) ? u'w' : u'f';
        }
        aufgaben << name + u' ' + wahr;
    }
    return aufgaben;
}

} // namespace

void Test_Fehler_wiederholen::Aus_einer_Ergebnisdatei_data()
{
    QTest::addColumn<QStringList>("gestellt");
    QTest::addColumn<int>("laut_kopf"); // the tasks the header's possible points stand for
    QTest::addColumn<QStringList>("wiederholt");

    QTest::newRow("kein Fehler") << QStringList{"A wfwf wfwf", "B ffff ffff", "C wwww wwww"} << 3 << QStringList{};
    QTest::newRow("ein Ende falsch") << QStringList{"A wfwf wfwf", "B ffff fffw", "C wwww wwww"} << 3
                                     << QStringList{"B ffff"};
    QTest::newRow("alle falsch, in der Reihenfolge gestellt")
        << QStringList{"C wwww ffff", "A wfwf fwfw", "B fwff wfww"} << 3 << QStringList{"C wwww", "A wfwf", "B fwff"};
    // Only the tasks asked before the stop count; what the records behind
    // them hold is not the game's.
    QTest::newRow("gestopptes Spiel") << QStringList{"A wfwf wwwf", "B ffff ffff", "C wwww ffff"} << 2
                                      << QStringList{"A wfwf"};
    QTest::newRow("nichts gestellt") << QStringList{"A wfwf ffff"} << 0 << QStringList{};
    QTest::newRow("dieselbe Aufgabe zweimal") << QStringList{"A wfwf ffff", "B ffff ffff", "A wfwf wwww"} << 3
                                              << QStringList{"A wfwf"};
    QTest::newRow("volle 40, jede falsch") << [] {
        QStringList l;
        for (int i = 1; i <= 40; ++i)
            l << QStringLiteral("T%1 wffw wfff").arg(i);
        return l;
    }() << 40 << [] {
        QStringList l;
        for (int i = 1; i <= 40; ++i)
            l << QStringLiteral("T%1 wffw").arg(i);
        return l;
    }();
}

// The file as another program or an earlier run left it, read as the window
// opens it, without the task set it was played from.
void Test_Fehler_wiederholen::Aus_einer_Ergebnisdatei()
{
    QFETCH(QStringList, gestellt);
    QFETCH(int, laut_kopf);
    QFETCH(QStringList, wiederholt);

    QList<Satzbild> saetze;
    for (int r = 1; r <= gestellt.size(); ++r)
        saetze << Gestellt(gestellt[r - 1], r);
    Testordner ordner;
    ordner.Schreiben("spiel.ERG", Ergebnisdatei(Kopfsatz("Anna", Latin(QStringLiteral("Flüsse")), "17.12.26-09:30:05",
                                                         "0", QByteArray::number(4 * laut_kopf)),
                                                saetze));
    auto tabelle = std::make_unique<Ergebnistabelle>();
    QCOMPARE(Einzelergebnis_laden(*tabelle, ordner.Pfad("spiel.ERG")), laut_kopf);

    const auto satz = Wiederholungssatz(Ansicht_Ergebnistabelle(*tabelle));
    QCOMPARE(Aufgaben(*satz), wiederholt);
    QCOMPARE(Text(satz->Kopf.Satz_Anzahl), QString::number(wiederholt.size()));
    QCOMPARE(Text(satz->Kopf.Satz_Thema), QStringLiteral("Wdh: Flüsse"));
}

// A repeat played and shown as the last game, after the loaded set has been
// played again: the tasks still wrong, under the same topic.
void Test_Fehler_wiederholen::Wiederholung_einer_Wiederholung()
{
    Testordner ordner;
    ordner.Schreiben("spiel.ERG",
                     Ergebnisdatei(Kopfsatz("Anna", Latin(QStringLiteral("Flüsse")), "17.12.26-09:30:05", "-4", "12"),
                                   {Gestellt("A wfwf fwfw", 1), Gestellt("B ffff ffff", 2), Gestellt("C wwww wwwf", 3)}));
    auto tabelle = std::make_unique<Ergebnistabelle>();
    Einzelergebnis_laden(*tabelle, ordner.Pfad("spiel.ERG"));
    std::shared_ptr<const Aufgabensatz> erste = Wiederholungssatz(Ansicht_Ergebnistabelle(*tabelle));
    QCOMPARE(Aufgaben(*erste), (QStringList{"A wfwf", "C wwww"}));

    // Played as C then A; C right now, A still wrong on ending 2.
    Spielstand stand;
    stand.Spielername = QStringLiteral("Anna");
    stand.Anzahl_gestellt = 2;
    stand.Punkte_moeglich = 8;
    stand.Reihenfolge[1] = 2;
    stand.Reihenfolge[2] = 1;
    for (int k = 1; k <= 4; ++k) {
        stand.Loesung_wf[2][k] = QStringLiteral("w");
        stand.Wahl_wf[2][k] = QStringLiteral("w");
        stand.Loesung_wf[1][k] = k % 2 ? QStringLiteral("w") : QStringLiteral(" f");
        stand.Wahl_wf[1][k] = QStringLiteral("w");
    }
    Aufgezeichnetes_Spiel letztes;
    Einzelergebnis_erfassen(letztes, stand, *erste, Jetzt);
    letztes.Eigener_Satz = erste;
    // The set loaded meanwhile is another; the repeat shows its own texts.
    Aufgabensatz geladen{};
    Setzen(geladen.Kopf.Satz_Thema, QStringLiteral("Flüsse"));
    Setzen(geladen.Kopf.Satz_Anzahl, QStringLiteral("2"));
    Setzen(geladen.Nr(1).Aussagenanfang, QStringLiteral("Anfang X"));
    Setzen(geladen.Nr(2).Aussagenanfang, QStringLiteral("Anfang Y"));
    const Ergebnisansicht ansicht = Ansicht_letztes_Spiel(letztes, geladen);
    QCOMPARE(ansicht.Bloecke.at(0).Aussagenanfang, QStringLiteral("Anfang C"));

    const auto zweite = Wiederholungssatz(ansicht);
    QCOMPARE(Aufgaben(*zweite), QStringList{"A wfwf"});
    QCOMPARE(Text(zweite->Kopf.Satz_Thema), QStringLiteral("Wdh: Flüsse"));
}

void Test_Fehler_wiederholen::Thema_in_Satz_und_Protokoll_data()
{
    QTest::addColumn<QString>("thema");
    QTest::addColumn<QString>("wiederholung");

    const QString hundert = QStringLiteral("Ä").repeated(10) + QStringLiteral("x").repeated(89) + u'Z';
    QTest::newRow("kurz") << QStringLiteral("Städte") << QStringLiteral("Wdh: Städte");
    QTest::newRow("leer") << QString() << QStringLiteral("Wdh: ");
    QTest::newRow("schon eine Wiederholung") << QStringLiteral("Wdh: Städte") << QStringLiteral("Wdh: Städte");
    // The field is full: the topic's end gives way to the mark.
    QTest::newRow("volle 100 Zeichen") << hundert << QStringLiteral("Wdh: ") + hundert.left(95);
    QTest::newRow("95 Zeichen passen ganz") << hundert.left(95) << QStringLiteral("Wdh: ") + hundert.left(95);
    QTest::newRow("volle Wiederholung bleibt") << QStringLiteral("Wdh: ") + hundert.left(95)
                                               << QStringLiteral("Wdh: ") + hundert.left(95);
}

// The repeat's topic as the set holds it and as the log records its game.
void Test_Fehler_wiederholen::Thema_in_Satz_und_Protokoll()
{
    QFETCH(QString, thema);
    QFETCH(QString, wiederholung);

    Ergebnisansicht ansicht;
    ansicht.Thema = thema;
    Ergebnisblock falsch;
    falsch.Aussagenanfang = QStringLiteral("Anfang");
    falsch.Loesung = {"w", "w", "w", "w"};
    falsch.Richtig = {true, false, true, true};
    ansicht.Bloecke.push_back(falsch);
    const auto satz = Wiederholungssatz(ansicht);
    QCOMPARE(Text(satz->Kopf.Satz_Thema), wiederholung);

    Spielstand stand;
    stand.Spielername = QStringLiteral("Anna");
    const Gesamtergebnis eintrag = Neuer_Eintrag(stand, *satz, Jetzt);
    QCOMPARE(Text(eintrag.Spielthema), wiederholung);
}
