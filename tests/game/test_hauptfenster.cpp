#include "test_hauptfenster.h"

#include "data/aufgabensatz.h"
#include "game/tform1.h"
#include "fragetexte.h"
#include "laufendes_programm.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

// What the window's controls show, in one value that a test compares at once.
struct Zustand {
    QString start_text;
    bool start, wahl, stopp, bearbeitung, oeffnen, einzelergebnisse;
    bool auswahl_frei, kontrollen_sichtbar;

    bool operator==(const Zustand&) const = default;
};

char* toString(const Zustand& z)
{
    return qstrdup(QStringLiteral("{%1 start=%2 wahl=%3 stopp=%4 bearb=%5 oeffnen=%6 einzel=%7 frei=%8 kontr=%9}")
                       .arg(z.start_text)
                       .arg(z.start)
                       .arg(z.wahl)
                       .arg(z.stopp)
                       .arg(z.bearbeitung)
                       .arg(z.oeffnen)
                       .arg(z.einzelergebnisse)
                       .arg(z.auswahl_frei)
                       .arg(z.kontrollen_sichtbar)
                       .toUtf8()
                       .constData());
}

class Spielprogramm : public Laufendes_Programm {
public:
    using Laufendes_Programm::Laufendes_Programm;

    Zustand Jetzt() const
    {
        bool frei = true, sichtbar = true;
        for (int k = 1; k <= 4; ++k) {
            frei = frei && Wahl(k)->isEnabled();
            sichtbar = sichtbar && Kontrolle(k)->isVisible();
        }
        return {Element<QToolButton>("But_Aufgaben_stellen")->text(),
                Element("But_Aufgaben_stellen")->isEnabled(),
                Element("But_Wahl_abgeschlossen")->isEnabled(),
                Element("But_Stopp")->isEnabled(),
                Element("But_Datenbearbeitung")->isEnabled(),
                Menue("DatensatzDateiffnen1")->isEnabled(),
                Menue("LetztesEinzelErgebnis1")->isEnabled(),
                frei,
                sichtbar};
    }

    QCheckBox* Wahl(int k) const { return Element<QCheckBox>(QStringLiteral("Check_Antwort_%1").arg(k)); }
    QCheckBox* Kontrolle(int k) const { return Element<QCheckBox>(QStringLiteral("Check_Antwort_%1_K").arg(k)); }
    QColor Farbe(const QString& name) const { return Element(name)->palette().color(QPalette::Window); }
    // Resizes the main window so that its client area has the given size.
    void Clientgroesse(const QSize& groesse)
    {
        QWidget* client = Element("Clientbereich");
        Hauptfenster().resize(groesse + Hauptfenster().size() - client->size());
        QTRY_COMPARE(client->size(), groesse);
    }
    QString Punkte_Text() const { return Element<QLabel>("Panel_Wertung")->text(); }
    int Balken() const { return Element("Panel_Wertungsanzeige")->width(); }
    int Breite_zwischen_Spalten() const
    {
        return Element("Clientbereich")->width() - Element("Panel_links")->width() - Element("Panel_rechts")->width();
    }
    const Aufgabe& Gezeigte_Aufgabe() const { return programm.dokument.Satz().Nr(programm.spiel.Stand().Aktuelle_Aufgabe); }

    // The start button; a new game first asks for the name.
    void Aufgabe_stellen()
    {
        if (programm.spiel.Stand().Anzahl_gestellt == 0)
            Namen_vormerken(QStringLiteral("Anna"));
        Klicken("But_Aufgaben_stellen");
    }

    // Draws the next task and closes the choice with the given ticks.
    void Runde(std::array<bool, 4> ticks = {})
    {
        Aufgabe_stellen();
        for (int k = 1; k <= 4; ++k)
            Wahl(k)->setChecked(ticks[k - 1]);
        Klicken("But_Wahl_abgeschlossen");
    }

    // The ticks that score every ending of the task on screen right.
    std::array<bool, 4> Richtige_Ticks() const
    {
        std::array<bool, 4> ticks{};
        for (int k = 1; k <= 4; ++k)
            ticks[k - 1] = Ist_wahr(Gezeigte_Aufgabe(), k);
        return ticks;
    }
};

const QColor Teal(0, 128, 128);
const QColor Rot(255, 0, 0);

const Zustand Ruhe_mit_Taste{"&Aufgabe 1 stellen", true, false, false, true, true, true, false, false};
const Zustand Wahl_offen_1{"&Aufgabe 1 stellen", false, true, true, false, false, false, true, false};

} // namespace

void Test_Hauptfenster::Startzustand()
{
    Spielprogramm spiel;
    QCOMPARE(spiel.Hauptfenster().windowTitle(), QStringLiteral("  Thema: 'Europäische Städte' (4 Aufgaben)."));
    QCOMPARE(spiel.Jetzt(), Ruhe_mit_Taste);
    QCOMPARE(spiel.Element<QLabel>("Label_Kontrolle")->text(), QStringLiteral("Kon-\ntrolle"));
    QVERIFY(!spiel.Element("Panel_Frage")->isEnabled());
    QCOMPARE(spiel.Element<QLabel>("Panel_Frage")->text(), QStringLiteral("Aussagenanfang"));
    // The ending captions stand in yellow bold from the start; only the
    // question row waits, disabled, for the first draw.
    for (int k = 1; k <= 4; ++k) {
        const auto* panel = spiel.Element<QLabel>(QStringLiteral("Panel_Antwort_%1").arg(k));
        QCOMPARE(panel->text(), QStringLiteral("Aussagenende %1").arg(k));
        QVERIFY(panel->isEnabled());
        QVERIFY(panel->font().bold());
        QCOMPARE(panel->palette().color(panel->foregroundRole()), QColor(255, 255, 0));
    }
    QCOMPARE(spiel.Balken(), 0);
    QCOMPARE(spiel.programm.spiel.Stand().Spielername, QStringLiteral("Wer ist da ?"));
    QVERIFY(spiel.umgebung.Meldungen.isEmpty());
}

void Test_Hauptfenster::Zeilen_nach_der_ersten_Aktivierung_data()
{
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<QList<int>>("zeilen");   // tops of the question and the four ending rows
    QTest::addColumn<QList<int>>("kaesten");  // tops of the boxes, in the side columns
    QTest::addColumn<int>("beschriftung");    // top of the two column labels
    QTest::addColumn<int>("kontrolle");       // top of "Kon-\ntrolle", two lines of 26 pixels

    // Worked out by hand for a client area 790 wide at s = 100: top bar 41,
    // bottom bar 54, rows 24 high, boxes 17, column labels 13.
    // 500: the gap is (500 - 54 - 41 - 5 * 24) / 6 = 47.5, and 88.5, 159.5, ...
    // round to the even 88, 160, 232, 304, 376; the boxes' 163.5 to 164.
    // "Kon-\ntrolle" ends above the first row, at 160 - 41 = 119 in its column.
    QTest::newRow("500") << 500 << QList<int>{88, 160, 232, 304, 376} << QList<int>{123, 195, 267, 339} << 94 << 93;
    // 503: the gap is 48; the boxes' 164.5 rounds down to the even 164.
    QTest::newRow("503") << 503 << QList<int>{89, 161, 233, 305, 377} << QList<int>{123, 195, 267, 339} << 94 << 94;
}

void Test_Hauptfenster::Zeilen_nach_der_ersten_Aktivierung()
{
    QFETCH(int, hoehe);
    QFETCH(QList<int>, zeilen);
    QFETCH(QList<int>, kaesten);
    QFETCH(int, beschriftung);
    QFETCH(int, kontrolle);

    Spielprogramm spiel;
    spiel.Clientgroesse(QSize(790, hoehe));
    QWidget* frage = spiel.Element("Panel_Frage");
    QCOMPARE(frage->geometry(), QRect(60, zeilen[0], 670, 24));
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(spiel.Element(QStringLiteral("Panel_Antwort_%1").arg(k))->geometry(), QRect(60, zeilen[k], 670, 24));
        QCOMPARE(spiel.Wahl(k)->geometry(), QRect(22, kaesten[k - 1], 17, 17));
        QCOMPARE(spiel.Kontrolle(k)->geometry(), QRect(20, kaesten[k - 1], 17, 17));
        QCOMPARE(spiel.Element(QStringLiteral("Label%1").arg(k))->geometry(), QRect(0, zeilen[k] - 41, 59, 24));
    }
    // The column labels take their tops in window coordinates, and end above
    // the first row.
    QCOMPARE(spiel.Element("Label_Wahl")->y(), beschriftung);
    QWidget* label = spiel.Element("Label_Kontrolle");
    QCOMPARE(label->height(), 26);
    QCOMPARE(label->y(), kontrolle);
    QVERIFY(std::abs(2 * label->x() + label->width() - 60) <= 1); // centred in its column
}

void Test_Hauptfenster::Ganzes_Spiel_mit_dem_Beispielsatz()
{
    Spielprogramm spiel;
    const Spielstand& stand = spiel.programm.spiel.Stand();
    spiel.umgebung.Antworten << Umgebung::Antwort::Nein;

    for (int runde = 1; runde <= 4; ++runde) {
        spiel.Aufgabe_stellen();
        Zustand offen = Wahl_offen_1;
        offen.start_text = runde == 1 ? QStringLiteral("&Aufgabe 1 stellen") : QStringLiteral("&Aufgabe %1 stellen").arg(runde);
        QCOMPARE(spiel.Jetzt(), offen);
        QCOMPARE(stand.Anzahl_gestellt, runde);
        QCOMPARE(stand.Punkte_moeglich, 4 * runde);
        QCOMPARE(spiel.Element<QLabel>("Panel_Frage")->text(), Text(spiel.Gezeigte_Aufgabe().Aussagenanfang));
        QCOMPARE(spiel.Element<QLabel>("Panel_Antwort_4")->text(), Text(spiel.Gezeigte_Aufgabe().Aussagenende_4));
        for (int k = 1; k <= 4; ++k)
            QVERIFY(!spiel.Wahl(k)->isChecked());

        spiel.Klicken("But_Wahl_abgeschlossen");
        if (runde < 4) {
            const Zustand ausgewertet{QStringLiteral("&Aufgabe %1 stellen").arg(runde + 1), true, false, true, false,
                                      false, false, false, true};
            QCOMPARE(spiel.Jetzt(), ausgewertet);
            QVERIFY(spiel.umgebung.Meldungen.isEmpty());
        }
    }

    // Every task once; nothing ticked scores -2 on the three tasks with three true
    // endings and +2 on the one with a single true ending.
    QList<int> reihenfolge(stand.Reihenfolge.begin() + 1, stand.Reihenfolge.begin() + 5);
    std::sort(reihenfolge.begin(), reihenfolge.end());
    QCOMPARE(reihenfolge, QList<int>({1, 2, 3, 4}));
    QCOMPARE(spiel.umgebung.Meldungstexte(), QStringList{Ende_Frage});

    Zustand danach = Ruhe_mit_Taste;
    danach.kontrollen_sichtbar = true; // the last solution stays on screen
    QCOMPARE(spiel.Jetzt(), danach);
    QCOMPARE(stand.Anzahl_gestellt, 0);
    QCOMPARE(stand.Punkte, -4);
    QCOMPARE(stand.Punkte_moeglich, 16);
    QCOMPARE(spiel.Punkte_Text(), QStringLiteral("Bisher wurden   -4   von   16  möglichen Punkten erreicht."));
    QCOMPARE(spiel.Balken(), 0);
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
}

void Test_Hauptfenster::Richtige_Wahl_zeigt_Loesung_und_vollen_Balken()
{
    Spielprogramm spiel;
    spiel.Aufgabe_stellen();
    const auto ticks = spiel.Richtige_Ticks();
    for (int k = 1; k <= 4; ++k)
        spiel.Wahl(k)->setChecked(ticks[k - 1]);
    spiel.Klicken("But_Wahl_abgeschlossen");

    QCOMPARE(spiel.programm.spiel.Stand().Punkte, 4);
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(spiel.Kontrolle(k)->isChecked(), ticks[k - 1]);
        QCOMPARE(spiel.Wahl(k)->isChecked(), ticks[k - 1]);
        QVERIFY(!spiel.Wahl(k)->isEnabled());
        QCOMPARE(spiel.Farbe(QStringLiteral("Check_Antwort_%1_K").arg(k)), Teal);
        QCOMPARE(spiel.Farbe(QStringLiteral("Label%1").arg(k)), Teal);
        const int t = spiel.programm.spiel.Stand().Aktuelle_Aufgabe;
        QCOMPARE(spiel.programm.spiel.Stand().Loesung_wf[t][k], ticks[k - 1] ? QStringLiteral("w") : QStringLiteral(" f"));
        QCOMPARE(spiel.programm.spiel.Stand().Wahl_wf[t][k], spiel.programm.spiel.Stand().Loesung_wf[t][k]);
    }
    QVERIFY(spiel.Element("Label_Kontrolle")->isVisible());
    QCOMPARE(spiel.Balken(), spiel.Breite_zwischen_Spalten());
    QCOMPARE(spiel.Element("Panel_Wertungsanzeige")->x(), spiel.Element("Panel_links")->width());
    QCOMPARE(spiel.Punkte_Text(), QStringLiteral("Bisher wurden   4   von   4  möglichen Punkten erreicht."));

    // The next draw hides the solution and puts the bars back in the column colour.
    spiel.Aufgabe_stellen();
    const QColor spalte = spiel.Farbe("Panel_links");
    for (int k = 1; k <= 4; ++k) {
        QVERIFY(!spiel.Kontrolle(k)->isVisible());
        QCOMPARE(spiel.Farbe(QStringLiteral("Label%1").arg(k)), spalte);
    }
    QVERIFY(!spiel.Element("Label_Kontrolle")->isVisible());
    QCOMPARE(spiel.Balken(), spiel.Breite_zwischen_Spalten()); // a draw leaves score and bar alone
}

void Test_Hauptfenster::Falsche_Wahl_bleibt_rot_auch_nach_Groessenaenderung()
{
    Spielprogramm spiel;
    spiel.Aufgabe_stellen();
    const auto richtig = spiel.Richtige_Ticks();
    for (int k = 1; k <= 4; ++k)
        spiel.Wahl(k)->setChecked(!richtig[k - 1]);
    spiel.Klicken("But_Wahl_abgeschlossen");
    QCOMPARE(spiel.programm.spiel.Stand().Punkte, -4);
    QCOMPARE(spiel.Balken(), 0);

    // The rows follow the new size (see the worked figures of the row layout);
    // the solution keeps its colours.
    spiel.Clientgroesse(QSize(790, 503));
    QCOMPARE(spiel.Element("Panel_Frage")->geometry(), QRect(60, 89, 670, 24));
    QCOMPARE(spiel.Element("Panel_Antwort_4")->geometry(), QRect(60, 377, 670, 24));
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(spiel.Kontrolle(k)->isChecked(), richtig[k - 1]);
        QCOMPARE(spiel.Farbe(QStringLiteral("Check_Antwort_%1_K").arg(k)), Rot);
        QCOMPARE(spiel.Farbe(QStringLiteral("Label%1").arg(k)), Rot);
    }
}

void Test_Hauptfenster::Stopp_mit_Nein_aendert_nichts()
{
    Spielprogramm spiel;
    spiel.Runde({true, false, true, false});
    spiel.Aufgabe_stellen();
    const Zustand vorher = spiel.Jetzt();
    const Spielstand stand_vorher = spiel.programm.spiel.Stand();

    spiel.umgebung.Antworten << Umgebung::Antwort::Nein;
    spiel.Klicken("But_Stopp");

    QCOMPARE(spiel.umgebung.Meldungstexte(), QStringList{Stopp_Frage});
    QCOMPARE(spiel.umgebung.Meldungen.first().symbol, Umgebung::Symbol::Warnung);
    QCOMPARE(spiel.Jetzt(), vorher);
    const Spielstand& stand = spiel.programm.spiel.Stand();
    QCOMPARE(stand.Anzahl_gestellt, stand_vorher.Anzahl_gestellt);
    QCOMPARE(stand.Punkte, stand_vorher.Punkte);
    QCOMPARE(spiel.programm.spiel.Phase(), Spielphase::Wahl_offen);
}

void Test_Hauptfenster::Stopp_zwischen_zwei_Aufgaben()
{
    Spielprogramm spiel;
    spiel.Runde();
    spiel.Runde();
    const int punkte = spiel.programm.spiel.Stand().Punkte;
    spiel.umgebung.Antworten << Umgebung::Antwort::Ja << Umgebung::Antwort::Nein;
    spiel.Klicken("But_Stopp");

    QCOMPARE(spiel.umgebung.Meldungstexte(), (QStringList{Stopp_Frage, Stopp_Speichern_Frage}));
    QCOMPARE(spiel.Jetzt(), Ruhe_mit_Taste);
    const Spielstand& stand = spiel.programm.spiel.Stand();
    QCOMPARE(stand.Anzahl_gestellt, 0);
    QCOMPARE(stand.Punkte, punkte); // nothing more was scored
    QCOMPARE(stand.Punkte_moeglich, 8);
    QCOMPARE(spiel.Punkte_Text(), QString());
    QCOMPARE(spiel.Balken(), 0);
    QVERIFY(!spiel.Element("Label_Kontrolle")->isVisible());
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(spiel.Farbe(QStringLiteral("Label%1").arg(k)), spiel.Farbe("Panel_links"));
}

void Test_Hauptfenster::Stopp_bei_offener_letzter_Aufgabe_beendet_einmal()
{
    Spielprogramm spiel;
    for (int runde = 1; runde <= 3; ++runde)
        spiel.Runde();
    spiel.Aufgabe_stellen();
    const auto ticks = spiel.Richtige_Ticks();
    for (int k = 1; k <= 4; ++k)
        spiel.Wahl(k)->setChecked(ticks[k - 1]);
    const int punkte = spiel.programm.spiel.Stand().Punkte;

    spiel.umgebung.Antworten << Umgebung::Antwort::Ja << Umgebung::Antwort::Nein;
    spiel.Klicken("But_Stopp");

    // The open choice is scored as ticked, and the game ends through its last
    // task: once, with that question and not the one of a stop.
    QCOMPARE(spiel.umgebung.Meldungstexte(), (QStringList{Stopp_Frage, Ende_Frage}));
    const Spielstand& stand = spiel.programm.spiel.Stand();
    QCOMPARE(stand.Punkte, punkte + 4);
    QCOMPARE(stand.Punkte_moeglich, 16);
    QCOMPARE(stand.Anzahl_gestellt, 0);
    // No solution display follows a stop; the boxes keep their ticks but no
    // longer take any, since no choice can be closed.
    QCOMPARE(spiel.Jetzt(), Ruhe_mit_Taste);
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(spiel.Wahl(k)->isChecked(), ticks[k - 1]);
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
}

void Test_Hauptfenster::Spielende_gleich_wann_zurueckgesetzt_wird_data()
{
    QTest::addColumn<QString>("ende");  // "letzte Aufgabe", "Stopp", "Stopp offen": stopped on the open last task
    QTest::addColumn<QString>("reset"); // when the game is reset after its end

    for (const char* ende : {"letzte Aufgabe", "Stopp", "Stopp offen"}) {
        // As the program does it: the end is recorded inside the end signal,
        // before the window hears of it.
        QTest::addRow("%s, im Signal vor dem Fenster", ende) << ende << "vorher";
        QTest::addRow("%s, im Signal nach dem Fenster", ende) << ende << "nachher";
        // As an end-of-game dialogue that runs after the player's action would.
        QTest::addRow("%s, nach der Aktion", ende) << ende << "spaeter";
    }
}

// The window ends a game the same way whenever the game is reset: the last
// task's solution and the final score stay after the last task, a stop
// leaves the idle state, and the start button asks for task 1.
void Test_Hauptfenster::Spielende_gleich_wann_zurueckgesetzt_wird()
{
    QFETCH(QString, ende);
    QFETCH(QString, reset);

    Spielprogramm spiel;
    Spiel& s = spiel.programm.spiel;
    if (reset != QStringLiteral("vorher")) {
        // Without the program's recording: the window only sees the game.
        QVERIFY(QObject::disconnect(&s, &Spiel::Beendet, &s, nullptr));
        if (reset == QStringLiteral("nachher"))
            QObject::connect(&s, &Spiel::Beendet, &s, [&s] { s.Zuruecksetzen(); });
    }
    // The stop's question, then the program's question whether to save.
    const auto antworten = [&](bool gestoppt) {
        if (gestoppt)
            spiel.umgebung.Antworten << Umgebung::Antwort::Ja;
        if (reset == QStringLiteral("vorher"))
            spiel.umgebung.Antworten << Umgebung::Antwort::Nein;
    };

    // A round with every ending decided right.
    const auto richtig = [&] {
        spiel.Aufgabe_stellen();
        const auto ticks = spiel.Richtige_Ticks();
        for (int k = 1; k <= 4; ++k)
            spiel.Wahl(k)->setChecked(ticks[k - 1]);
        spiel.Klicken("But_Wahl_abgeschlossen");
    };
    const int runden = ende == QStringLiteral("Stopp") ? 2 : 3;
    for (int r = 1; r <= runden; ++r)
        richtig();
    if (ende == QStringLiteral("letzte Aufgabe")) {
        antworten(false);
        richtig();
    } else {
        if (ende == QStringLiteral("Stopp offen"))
            spiel.Aufgabe_stellen();
        antworten(true);
        spiel.Klicken("But_Stopp");
    }
    QVERIFY(s.Ist_beendet() == (reset == QStringLiteral("spaeter")));
    if (s.Ist_beendet()) {
        // While the end is being recorded nothing acts on the game.
        const Zustand beendet = spiel.Jetzt();
        QVERIFY(!beendet.start && !beendet.wahl && !beendet.stopp && !beendet.auswahl_frei);
        QCOMPARE(beendet.start_text, QStringLiteral("&Aufgabe 1 stellen"));
        s.Zuruecksetzen();
    }

    Zustand soll = Ruhe_mit_Taste;
    if (ende == QStringLiteral("letzte Aufgabe")) {
        soll.kontrollen_sichtbar = true;
        QCOMPARE(spiel.Punkte_Text(), QStringLiteral("Bisher wurden   16   von   16  möglichen Punkten erreicht."));
        QCOMPARE(spiel.Balken(), spiel.Breite_zwischen_Spalten());
        QVERIFY(spiel.Element("Label_Kontrolle")->isVisible());
    } else {
        QCOMPARE(spiel.Punkte_Text(), QString());
        QCOMPARE(spiel.Balken(), 0);
        QVERIFY(!spiel.Element("Label_Kontrolle")->isVisible());
    }
    QCOMPARE(spiel.Jetzt(), soll);
    QVERIFY(!s.Laeuft());
    QVERIFY(!s.Ist_beendet());
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());

    // The next game starts from there as the first one did.
    spiel.Aufgabe_stellen();
    QCOMPARE(s.Stand().Anzahl_gestellt, 1);
    QCOMPARE(s.Stand().Punkte_moeglich, 4);
}

// A player without a mouse reaches every step of a game, Stop included, and
// starts the next game after it.
void Test_Hauptfenster::Ganzes_Spiel_nur_mit_der_Tastatur()
{
    Spielprogramm spiel;
    QWidget& fenster = spiel.Hauptfenster();
    auto taste = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &fenster, k, m);
    };
    // Tab moves the focus round the window until it reaches the control.
    auto fokus_auf = [&](QWidget* ziel) {
        for (int i = 0; i < 40 && QApplication::focusWidget() != ziel; ++i)
            taste(Qt::Key_Tab);
        return QApplication::focusWidget() == ziel;
    };

    spiel.Namen_vormerken(QStringLiteral("Anna"));
    taste(Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(spiel.programm.spiel.Stand().Anzahl_gestellt, 1);
    QVERIFY(fokus_auf(spiel.Wahl(2)));
    taste(Qt::Key_Space);
    QVERIFY(spiel.Wahl(2)->isChecked());
    taste(Qt::Key_W, Qt::AltModifier);
    QTRY_COMPARE(spiel.programm.spiel.Phase(), Spielphase::Ausgewertet);
    QCOMPARE(spiel.programm.spiel.Stand().Wahl_wf[spiel.programm.spiel.Stand().Aktuelle_Aufgabe][2], QStringLiteral("w"));

    taste(Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(spiel.programm.spiel.Stand().Anzahl_gestellt, 2);
    spiel.umgebung.Antworten << Umgebung::Antwort::Ja << Umgebung::Antwort::Nein;
    QVERIFY(fokus_auf(spiel.Element("But_Stopp")));
    taste(Qt::Key_Space);
    QTRY_COMPARE(spiel.programm.spiel.Stand().Anzahl_gestellt, 0);
    QCOMPARE(spiel.Element<QToolButton>("But_Aufgaben_stellen")->text(), QStringLiteral("&Aufgabe 1 stellen"));

    // The next game, started from the keyboard as well.
    spiel.Namen_vormerken(QStringLiteral("Anna"));
    taste(Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(spiel.programm.spiel.Stand().Anzahl_gestellt, 1);
    QCOMPARE(spiel.programm.spiel.Stand().Punkte_moeglich, 4);
    QCOMPARE(spiel.umgebung.Meldungstexte(), (QStringList{Stopp_Frage, Stopp_Speichern_Frage}));
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
}

void Test_Hauptfenster::Leerer_Aufgabensatz()
{
    Spielprogramm spiel;
    Aufgabensatz leer{};
    Setzen(leer.Kopf.Satz_Thema, QStringLiteral("Leer"));
    Setzen(leer.Kopf.Satz_Anzahl, QStringLiteral("0"));
    Aufgabensatz_schreiben(leer, spiel.ordner.Pfad("leer.AUS"));
    spiel.umgebung.Dateinamen << spiel.ordner.Pfad("leer.AUS");
    spiel.Menue_waehlen("DatensatzDateiffnen1");
    QCOMPARE(spiel.Hauptfenster().windowTitle(), QStringLiteral("  Thema: 'Leer' (0 Aufgaben)."));

    // Nothing to ask: the start button says why it is off, and the set can be left.
    Zustand leer_ruhe = Ruhe_mit_Taste;
    leer_ruhe.start = false;
    QCOMPARE(spiel.Jetzt(), leer_ruhe);
    QVERIFY(spiel.Element("But_Aufgaben_stellen")->toolTip().contains(QStringLiteral("keine Aufgaben")));
    QTest::keyClick(&spiel.Hauptfenster(), Qt::Key_A, Qt::AltModifier);
    QCoreApplication::processEvents();
    QVERIFY(spiel.umgebung.Modale_Fenster.isEmpty()); // no name dialog
    QCOMPARE(spiel.programm.spiel.Stand().Anzahl_gestellt, 0);

    // A set with tasks opens the way again.
    Aufgabensatz beispiel{};
    Beispielsatz_laden(beispiel);
    Aufgabensatz_schreiben(beispiel, spiel.ordner.Pfad("beispiel.AUS"));
    spiel.umgebung.Dateinamen << spiel.ordner.Pfad("beispiel.AUS");
    spiel.Menue_waehlen("DatensatzDateiffnen1");
    QCOMPARE(spiel.Jetzt(), Ruhe_mit_Taste);
    QCOMPARE(spiel.Element("But_Aufgaben_stellen")->toolTip(), QString());
    spiel.Aufgabe_stellen();
    QCOMPARE(spiel.programm.spiel.Stand().Anzahl_gestellt, 1);
    QVERIFY(spiel.umgebung.Meldungen.isEmpty());
}

namespace {

// A task-set file in the older layout of 337-byte records, built by hand.
QByteArray Alte_Datei(const QString& thema, const QList<QStringList>& aufgaben)
{
    auto str60 = [](const QString& text) {
        QByteArray feld(61, '\0');
        const QByteArray bytes = text.toLatin1();
        feld[0] = char(bytes.size());
        feld.replace(1, bytes.size(), bytes);
        return feld;
    };
    QByteArray datei = str60(thema) + str60(QString::number(aufgaben.size())) + QByteArray(337 - 122, '\0');
    for (const QStringList& texte : aufgaben) {
        for (const QString& text : texte)
            datei += str60(text);
        datei += QByteArray(32, '\0');
    }
    return datei;
}

} // namespace

void Test_Hauptfenster::Aufgabensatz_oeffnen_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("meldung");

    const QString unveraendert = QStringLiteral("  Thema: 'Europäische Städte' (4 Aufgaben).");
    QTest::newRow("älteres Format") << Alte_Datei(QStringLiteral("Flüsse"), {{"a", "b", "c", "d", "e"}})
                                    << QStringLiteral("  Thema: 'Flüsse' (1 Aufgaben).") << QString();
    QTest::newRow("keine Aufgabendatei") << QByteArray("Hallo Welt\n") << unveraendert
                                         << QStringLiteral("Versuch hinter dem Dateiende zu lesen");
    QTest::newRow("leere Datei") << QByteArray() << unveraendert
                                 << QStringLiteral("Versuch hinter dem Dateiende zu lesen");
}

void Test_Hauptfenster::Aufgabensatz_oeffnen()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, titel);
    QFETCH(QString, meldung);

    Spielprogramm spiel;
    const QByteArray vorher(reinterpret_cast<const char*>(&spiel.programm.dokument.Satz()), sizeof(Aufgabensatz));
    spiel.ordner.Schreiben("satz.AUS", inhalt);
    spiel.umgebung.Dateinamen << spiel.ordner.Pfad("satz.AUS");
    spiel.Menue_waehlen("DatensatzDateiffnen1");

    QCOMPARE(spiel.umgebung.Oeffnen_Dialoge.size(), 1);
    QCOMPARE(spiel.umgebung.Oeffnen_Dialoge.first().Standardendung, QStringLiteral("AUS"));
    QVERIFY(spiel.umgebung.Oeffnen_Dialoge.first().Filter.contains(QStringLiteral("*.AUS")));
    QCOMPARE(spiel.Hauptfenster().windowTitle(), titel);
    if (meldung.isEmpty()) {
        QVERIFY(spiel.umgebung.Meldungen.isEmpty());
    } else {
        QCOMPARE(spiel.umgebung.Meldungstexte(), QStringList{meldung});
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&spiel.programm.dokument.Satz()), sizeof(Aufgabensatz)), vorher);
    }
    QCOMPARE(spiel.Jetzt(), Ruhe_mit_Taste);

    // The dialog opens next time on the file chosen, and cancelling changes nothing.
    spiel.umgebung.Dateinamen << QString();
    spiel.Menue_waehlen("DatensatzDateiffnen1");
    QCOMPARE(spiel.umgebung.Oeffnen_Dialoge.last().Dateiname, spiel.ordner.Pfad("satz.AUS"));
    QCOMPARE(spiel.Hauptfenster().windowTitle(), titel);
}

void Test_Hauptfenster::Spiel_mit_der_Tastatur()
{
    Spielprogramm spiel;
    spiel.Namen_vormerken(QStringLiteral("Anna"));
    QTest::keyClick(&spiel.Hauptfenster(), Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(spiel.programm.spiel.Stand().Anzahl_gestellt, 1);
    QTest::keyClick(&spiel.Hauptfenster(), Qt::Key_W, Qt::AltModifier);
    QTRY_COMPARE(spiel.programm.spiel.Phase(), Spielphase::Ausgewertet);
    QTRY_COMPARE(spiel.Element<QToolButton>("But_Aufgaben_stellen")->text(), QStringLiteral("&Aufgabe 2 stellen"));
}

void Test_Hauptfenster::Balken_ein_und_aus()
{
    Spielprogramm spiel;
    QAction* balken = spiel.Menue("rotBalken");
    // Before any task the bar has no length, also when switched back on.
    spiel.Menue_waehlen("rotBalken");
    QCOMPARE(balken->text(), QStringLiteral("roten Balken zur Punkteanzeige ein"));
    spiel.Menue_waehlen("rotBalken");
    QCOMPARE(balken->text(), QStringLiteral("roten Balken zur Punkteanzeige aus"));
    QCOMPARE(spiel.Balken(), 0);

    spiel.Aufgabe_stellen();
    const auto ticks = spiel.Richtige_Ticks();
    for (int k = 1; k <= 4; ++k)
        spiel.Wahl(k)->setChecked(ticks[k - 1]);
    spiel.Klicken("But_Wahl_abgeschlossen");
    QCOMPARE(spiel.Balken(), spiel.Breite_zwischen_Spalten());

    // Off between tasks, the next solution leaves it at 0 while the text
    // changes: three endings right and one wrong, 6 of 8 points.
    spiel.Menue_waehlen("rotBalken");
    QCOMPARE(spiel.Balken(), 0);
    spiel.Aufgabe_stellen();
    auto drei_richtig = spiel.Richtige_Ticks();
    drei_richtig[0] = !drei_richtig[0];
    for (int k = 1; k <= 4; ++k)
        spiel.Wahl(k)->setChecked(drei_richtig[k - 1]);
    spiel.Klicken("But_Wahl_abgeschlossen");
    QCOMPARE(spiel.Balken(), 0);
    QCOMPARE(spiel.Punkte_Text(), QStringLiteral("Bisher wurden   6   von   8  möglichen Punkten erreicht."));

    // Switched on again, it shows the score at once: three quarters of the
    // 672 pixels between the columns on this screen.
    spiel.Menue_waehlen("rotBalken");
    QCOMPARE(spiel.Breite_zwischen_Spalten(), 672);
    QCOMPARE(spiel.Balken(), 504);
}

void Test_Hauptfenster::Hintergrundfarbe()
{
    Spielprogramm spiel;
    QCOMPARE(spiel.Farbe("Clientbereich"), QColor(100, 100, 150));
    spiel.umgebung.Farben << QColor(10, 20, 30) << std::nullopt;
    spiel.Menue_waehlen("Hintergrundfarbewhlen1");
    QCOMPARE(spiel.Farbe("Clientbereich"), QColor(10, 20, 30));
    spiel.Menue_waehlen("Voreinstellungdefault1");
    QCOMPARE(spiel.Farbe("Clientbereich"), QColor(100, 100, 150));
    // Opens with the colour last picked in it; cancelling changes nothing.
    spiel.Menue_waehlen("Hintergrundfarbewhlen1");
    QCOMPARE(spiel.umgebung.Farbdialog_Anfang, (QList<QColor>{Qt::black, QColor(10, 20, 30)}));
    QCOMPARE(spiel.Farbe("Clientbereich"), QColor(100, 100, 150));
    QCOMPARE(spiel.Farbe("Panel_links"), spiel.Farbe("Panel_rechts"));
    QVERIFY(spiel.Farbe("Panel_links") != QColor(100, 100, 150));
}
