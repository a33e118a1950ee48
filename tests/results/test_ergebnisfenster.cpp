#include "test_ergebnisfenster.h"

#include "formate.h"
#include "fragetexte.h"
#include "laufendes_programm.h"

#include "data/aufgabensatz.h"
#include "data/status_text.h"
#include "data/zeitpunkt.h"
#include "game/spielphase.h"
#include "game/tform1.h"
#include "results/ergebniszellen.h"
#include "results/gesamtergebnis.h"
#include "results/protokollsperre.h"
#include "results/tform_einzel_ergebnis.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

#include <cerrno>
#include <chrono>
#include <sys/stat.h>
#include <optional>
#include <thread>

using namespace formate;

namespace {

const QString Einzel = QStringLiteral("Form_Einzel_Ergebnis");
const QString Gesamt = QStringLiteral("Form_Ges_Ergebnis");
const QColor Marineblau(0, 0, 128);
const QColor Gruen(0, 128, 0);

// What a results window shows at one moment.
struct Anblick {
    QString titel;
    std::vector<QStringList> zellen; // [row][column]

    QString Zelle(int zeile, int spalte) const { return zellen.at(zeile).at(spalte); }
    int Belegte_Zellen() const
    {
        int n = 0;
        for (const QStringList& zeile : zellen)
            n += int(std::count_if(zeile.begin(), zeile.end(), [](const QString& z) { return !z.isEmpty(); }));
        return n;
    }
    bool operator==(const Anblick&) const = default;
};

Anblick Ansehen(QDialog& fenster)
{
    const auto* grid = fenster.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    Anblick a{fenster.windowTitle(), {}};
    for (int z = 0; z < grid->rowCount(); ++z) {
        QStringList zeile;
        for (int s = 0; s < grid->columnCount(); ++s)
            zeile << grid->item(z, s)->text();
        a.zellen.push_back(zeile);
    }
    return a;
}

const QStringList Fuenf_Anfaenge{"Anfang A", "Anfang B", "Anfang C", "Anfang D", "Anfang E"};

class Ergebnisspiel : public Laufendes_Programm {
public:
    using Laufendes_Programm::Laufendes_Programm;

    // The set "Flüsse" of the tasks "Anfang A" to "Anfang E", from its file.
    void Fuenf_Aufgaben_laden()
    {
        auto satz = std::make_unique<Aufgabensatz>();
        Setzen(satz->Kopf.Satz_Thema, QStringLiteral("Flüsse"));
        Setzen(satz->Kopf.Satz_Anzahl, QStringLiteral("5"));
        for (int t = 1; t <= 5; ++t) {
            Setzen(satz->Nr(t).Aussagenanfang, Fuenf_Anfaenge[t - 1]);
            for (int k = 1; k <= 4; ++k) {
                Setzen(Aussagenende(satz->Nr(t), k), QStringLiteral("Ende %1.%2").arg(t).arg(k));
                Setze_wahr(satz->Nr(t), k, (t + k) % 3 == 0);
            }
        }
        Aufgabensatz_schreiben(*satz, ordner.Pfad("FLUESSE.AUS"));
        programm.dokument.Laden(ordner.Pfad("FLUESSE.AUS"));
    }

    QDialog& Fenster(const QString& name) const { return *Element<QDialog>(name); }
    QTableWidget* Raster(const QString& fenster) const
    {
        return Fenster(fenster).findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    }
    static void Eintrag_waehlen(QDialog& fenster, const QString& name)
    {
        fenster.findChild<QAction*>(name)->trigger();
    }

    // Opens a results window from the main menu; `schritt` acts in it and the
    // window is then closed with its "&beenden". Returns what it showed last.
    Anblick Oeffnen(const QString& menue, const std::function<void(QDialog&)>& schritt = {})
    {
        Anblick gesehen;
        umgebung.Fensterschritte << [&](QDialog& fenster) {
            if (schritt)
                schritt(fenster);
            gesehen = Ansehen(fenster);
            Eintrag_waehlen(fenster, QStringLiteral("beenden1"));
        };
        Menue_waehlen(menue);
        return gesehen;
    }
    Anblick Einzelfenster(const std::function<void(QDialog&)>& schritt = {})
    {
        return Oeffnen(QStringLiteral("LetztesEinzelErgebnis1"), schritt);
    }
    Anblick Gesamtfenster() { return Oeffnen(QStringLiteral("Gesamtergebnissesehendrucken1")); }

    // Draws the next task and closes the choice with every ending ticked.
    void Runde()
    {
        Klicken("But_Aufgaben_stellen");
        for (int k = 1; k <= 4; ++k)
            Element<QCheckBox>(QStringLiteral("Check_Antwort_%1").arg(k))->setChecked(true);
        Klicken("But_Wahl_abgeschlossen");
    }

    // A game of `aufgaben` tasks by `name`, every ending ticked, stopped with
    // the answer given to the question whether to save.
    // `ersetzen` answers the save dialog's questions before it replaces a file.
    void Gestopptes_Spiel(const QString& name, int aufgaben, Umgebung::Antwort speichern,
                          const QString& datei = {}, const QList<Umgebung::Antwort>& ersetzen = {})
    {
        Namen_vormerken(name);
        for (int r = 1; r <= aufgaben; ++r)
            Runde();
        umgebung.Antworten << Umgebung::Antwort::Ja << speichern << ersetzen;
        if (speichern == Umgebung::Antwort::Ja)
            umgebung.Dateinamen << datei;
        Klicken("But_Stopp");
    }

    // The log as the games ended so far leave it, once their entries,
    // written in the background, are in it, and the errors of those that
    // failed are told, as they are at the next turn of the event loop.
    QByteArray Protokoll_nach_den_Spielen()
    {
        programm.ergebnisse.Protokoll_abwarten();
        QCoreApplication::processEvents();
        return ordner.Lesen(Gesamtprotokoll);
    }

    // Draws the next task unless one is open, and closes its choice with
    // the right ticks, or with ending 2 wrong when its beginning is one of
    // `falsch`. Returns the beginning shown.
    QString Runde_auf(const QStringList& falsch)
    {
        if (!Erlaubt(programm.spiel.Phase(), Spielaktion::Wahl_auswerten))
            Klicken("But_Aufgaben_stellen");
        const QString anfang = Element<QLabel>("Panel_Frage")->text();
        const Aufgabe& aufgabe = programm.spiel.Satz().Nr(programm.spiel.Stand().Aktuelle_Aufgabe);
        for (int k = 1; k <= 4; ++k)
            Element<QCheckBox>(QStringLiteral("Check_Antwort_%1").arg(k))
                ->setChecked(Ist_wahr(aufgabe, k) != (k == 2 && falsch.contains(anfang)));
        Klicken("But_Wahl_abgeschlossen");
        return anfang;
    }

    // Plays the running game, or a new one, to its end, wrong on the tasks
    // named; its result is saved into `datei` if one is given. Returns the
    // beginnings in the order asked.
    QStringList Spiel_bis_zum_Ende(const QStringList& falsch, const QString& datei = {})
    {
        QStringList gestellt;
        umgebung.Antworten << (datei.isEmpty() ? Umgebung::Antwort::Nein : Umgebung::Antwort::Ja);
        if (!datei.isEmpty())
            umgebung.Dateinamen << datei;
        do
            gestellt << Runde_auf(falsch);
        while (!Im_Ruhezustand());
        return gestellt;
    }

    static QStringList Geordnet(QStringList liste)
    {
        liste.sort();
        return liste;
    }

    bool Im_Ruhezustand() const
    {
        return Element<QToolButton>("But_Aufgaben_stellen")->text() == QStringLiteral("&Aufgabe 1 stellen")
               && Element("But_Aufgaben_stellen")->isEnabled() && !Element("But_Stopp")->isEnabled()
               && Menue("LetztesEinzelErgebnis1")->isEnabled() && programm.spiel.Stand().Anzahl_gestellt == 0;
    }
};

QString Kopfzeile(const QString& name, const QString& zeit, int punkte, int moeglich)
{
    return QStringLiteral("  %1--%2//  %3  von  %4 Pkten").arg(name, zeit).arg(punkte).arg(moeglich);
}

void Rechte_setzen(const QString& pfad, mode_t rechte)
{
    if (::chmod(QFile::encodeName(pfad).constData(), rechte) != 0)
        qFatal("chmod %s misslungen", qPrintable(pfad));
}

} // namespace

void Test_Ergebnisfenster::Einzelfenster_vor_dem_ersten_Spiel()
{
    Ergebnisspiel spiel;
    int W = 0, C = 0;
    QList<int> breiten;
    bool maximiert = false;
    QFont schrift;
    bool wiederholbar = true;
    const Anblick a = spiel.Einzelfenster([&](QDialog& fenster) {
        wiederholbar = fenster.findChild<QAction*>(QStringLiteral("Fehlerwiederholen1"))->isEnabled();
        W = fenster.frameGeometry().width();
        C = fenster.width();
        maximiert = fenster.isMaximized();
        for (int s = 0; s < 5; ++s)
            breiten << spiel.Raster(Einzel)->columnWidth(s);
        schrift = spiel.Raster(Einzel)->font();
    });

    QCOMPARE(spiel.umgebung.Modale_Fenster, QStringList{Einzel});
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
    QVERIFY(!spiel.Fenster(Einzel).isVisible());
    QCOMPARE(a.titel, QStringLiteral("   das letzte Einzel-Ergebnis"));
    QVERIFY(!wiederholbar);
    QVERIFY(maximiert);

    QCOMPARE(a.zellen.size(), size_t(250));
    QCOMPARE(a.zellen[0].size(), 5);
    QCOMPARE(a.Zelle(0, 2), Kopfzeile(QStringLiteral("Wer ist da ?"), QString(), 0, 0));
    QCOMPARE(a.Zelle(1, 2), QStringLiteral("  "));
    QCOMPARE(a.Zelle(2, 3), QStringLiteral(" Ein-"));
    QCOMPARE(a.zellen[3], (QStringList{"", " w/ f", "", " gabe", " Pkte."}));
    QCOMPARE(a.Belegte_Zellen(), 6);
    QCOMPARE(spiel.programm.Einzelergebnisse().Anzahl_angezeigt(), 0);
    QCOMPARE(schrift.pointSize(), 8);

    // Maximised on the test screen, 800 pixels wide with its frame of 2 on
    // each side, 796 inside it. 800 / 1.4 gives 571, where 796 would give 569;
    // the last column takes 796 - (53 + 36 + 571 + 53) - 25 = 58.
    QCOMPARE(W, 800);
    QCOMPARE(C, 796);
    QCOMPARE(breiten, (QList<int>{53, 36, 571, 53, 58}));

    // Column 0 and rows 0 to 3 are fixed: green; the rest navy; all text white.
    const QTableWidget* grid = spiel.Raster(Einzel);
    for (auto [zeile, spalte, farbe] : {std::tuple{0, 0, Gruen}, {3, 4, Gruen}, {249, 0, Gruen}, {4, 1, Marineblau},
                                        {249, 4, Marineblau}}) {
        QCOMPARE(grid->item(zeile, spalte)->background().color(), farbe);
        QCOMPARE(grid->item(zeile, spalte)->foreground().color(), QColor(Qt::white));
    }
    QCOMPARE(spiel.Fenster(Einzel).findChild<QAction*>("ffneneineEinzelErgebnisDatei1")->text(),
             QStringLiteral("ö&ffnen (eine Einzel-Ergebnis-Datei)"));
    QCOMPARE(spiel.Fenster(Einzel).findChild<QAction*>("druckendasangezeigte1")->text(),
             QStringLiteral("&drucken (das angezeigte Einzel-Ergebnis)"));
}

void Test_Ergebnisfenster::Feste_Zeilen_bleiben_beim_Blaettern_stehen()
{
    Ergebnisspiel spiel;
    int oberste_Zeile_Raster = -1, oberste_feste = -1, letzte_feste = -1, hoehe = -1, soll_hoehe = 0;
    int ganz_unten = -1, nach_dem_Rad = -1;
    QRect feste_Platz, sichtbar;
    spiel.Einzelfenster([&](QDialog&) {
        QTableWidget* grid = spiel.Raster(Einzel);
        auto* feste = grid->findChild<QTableView*>(QStringLiteral("StringGrid1_feste_Zeilen"));
        QVERIFY(feste);
        grid->scrollToBottom();
        QCoreApplication::processEvents();
        oberste_Zeile_Raster = grid->rowAt(0);
        oberste_feste = feste->rowAt(0);
        letzte_feste = feste->rowAt(feste->height() - 1);
        hoehe = feste->height();
        for (int zeile = 0; zeile < 4; ++zeile)
            soll_hoehe += grid->rowHeight(zeile);
        feste_Platz = feste->geometry();
        sichtbar = grid->viewport()->geometry();
        QVERIFY(feste->isVisible());

        // The wheel turned over the fixed rows scrolls the grid back up.
        ganz_unten = grid->verticalScrollBar()->value();
        const QPoint ueber_den_festen(feste->viewport()->width() / 2, 5);
        QWheelEvent rad(ueber_den_festen, feste->viewport()->mapToGlobal(ueber_den_festen), QPoint(), QPoint(0, 120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(feste->viewport(), &rad);
        nach_dem_Rad = grid->verticalScrollBar()->value();
    });
    QVERIFY(nach_dem_Rad < ganz_unten);
    // The grid has scrolled far down, and rows 0 to 3 still stand at its top.
    QVERIFY(oberste_Zeile_Raster > 3);
    QCOMPARE(oberste_feste, 0);
    QCOMPARE(letzte_feste, 3);
    QCOMPARE(hoehe, soll_hoehe);
    QCOMPARE(feste_Platz.topLeft(), sichtbar.topLeft());
    QCOMPARE(feste_Platz.width(), sichtbar.width());
}

void Test_Ergebnisfenster::Raster_auf_grossem_Bildschirm()
{
    // At 1600 pixels everything is scaled to twice its size, but the grid's
    // text is 8 points: its rows follow the text, so a game of four tasks fits.
    Ergebnisspiel spiel(1600);
    spiel.Namen_vormerken(QStringLiteral("Anna"));
    spiel.umgebung.Antworten << Umgebung::Antwort::Nein;
    for (int r = 1; r <= 4; ++r)
        spiel.Runde();

    int zeilenhoehe = 0, feste_hoehe = 0, soll = 0, unterkante = 0, sichtbar = 0;
    spiel.Einzelfenster([&](QDialog&) {
        QTableWidget* grid = spiel.Raster(Einzel);
        const auto* feste = grid->findChild<QTableView*>(QStringLiteral("StringGrid1_feste_Zeilen"));
        soll = QFontMetrics(grid->font()).height() + 6;
        zeilenhoehe = grid->rowHeight(20);
        feste_hoehe = feste->rowHeight(0);
        unterkante = grid->rowViewportPosition(27) + grid->rowHeight(27);
        sichtbar = grid->viewport()->height();
    });
    QCOMPARE(zeilenhoehe, soll);
    QCOMPARE(feste_hoehe, soll);
    QVERIFY2(unterkante <= sichtbar, qPrintable(QStringLiteral("%1 > %2").arg(unterkante).arg(sichtbar)));
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
}

void Test_Ergebnisfenster::Ganzes_Spiel_durch_die_Fenster()
{
    Ergebnisspiel spiel;
    const Spielstand& stand = spiel.programm.spiel.Stand();
    const Aufgabensatz& satz = spiel.programm.dokument.Satz();
    spiel.Namen_vormerken(QStringLiteral("Anna"));
    spiel.umgebung.Antworten << Umgebung::Antwort::Ja;
    spiel.umgebung.Dateinamen << spiel.ordner.Pfad("anna.ERG");
    for (int r = 1; r <= 4; ++r) {
        spiel.Runde();
        QCOMPARE(spiel.Menue("LetztesEinzelErgebnis1")->isEnabled(), r == 4);
    }

    QCOMPARE(spiel.umgebung.Meldungstexte(), QStringList{Ende_Frage});
    QCOMPARE(spiel.umgebung.Modale_Fenster, QStringList{"Form_Name"});
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
    const QByteArray thema = Latin(QStringLiteral("Europäische Städte"));

    // The log, read as a second implementation of its format would. Every
    // ending ticked scores +2 on three of the sample tasks and -2 on the fourth.
    const QByteArray protokoll = spiel.Protokoll_nach_den_Spielen();
    QCOMPARE(protokoll.size(), Eintragslaenge);
    QCOMPARE(Eintrag::Aus(protokoll), (Eintrag{"Anna", Latin(Zeitpunkt_Text(spiel.umgebung.Zeit, "--")), 4, 16, thema}));

    // The result file likewise.
    const QByteArray datei = spiel.ordner.Lesen("anna.ERG");
    QCOMPARE(datei.size(), Ergebnisdateilaenge);
    const QString zeit = Zeitpunkt_Text(spiel.umgebung.Zeit, "-");
    QCOMPARE(Satz_lesen(datei, 0), Kopfsatz("Anna", thema, Latin(zeit), "4", "16"));
    for (int r = 1; r <= 4; ++r) {
        const int t = stand.Reihenfolge[r];
        const Aufgabe& aufgabe = satz.Nr(t);
        Satzbild soll;
        soll.texte[0] = Latin(Text(aufgabe.Aussagenanfang));
        for (int k = 1; k <= 4; ++k) {
            soll.texte[k] = Latin(Text(Aussagenende(aufgabe, k)));
            soll.wahr[k - 1] = Ist_wahr(aufgabe, k) ? "w" : " f";
            soll.wahl[k - 1] = "w";
        }
        soll.platz = "  " + QByteArray::number(r) + ".";
        soll.nummer = "(  " + QByteArray::number(t) + ".)";
        QCOMPARE(Satz_lesen(datei, r), soll);
    }
    for (int r = 5; r <= 40; ++r)
        QVERIFY(Satz_lesen(datei, r) == Satzbild());

    // Both windows from the menu: the individual results show the game.
    const Anblick gefuellt = spiel.Einzelfenster();
    QCOMPARE(gefuellt.titel, QStringLiteral("   das letzte Einzel-Ergebnis"));
    QCOMPARE(gefuellt.Zelle(0, 2), Kopfzeile("Anna", zeit, 4, 16));
    QCOMPARE(gefuellt.Zelle(1, 2), QStringLiteral("  Europäische Städte"));
    const int t2 = stand.Reihenfolge[2];
    QCOMPARE(gefuellt.Zelle(11, 0), QStringLiteral("     2."));
    QCOMPARE(gefuellt.Zelle(12, 0), QStringLiteral("  (  %1.)").arg(t2));
    QCOMPARE(gefuellt.Zelle(11, 2), QStringLiteral("  ") + Text(satz.Nr(t2).Aussagenanfang));
    for (int k = 1; k <= 4; ++k) {
        const bool wahr = Ist_wahr(satz.Nr(t2), k);
        QCOMPARE(gefuellt.Zelle(11 + k, 1), wahr ? QStringLiteral("  w") : QStringLiteral("   f"));
        QCOMPARE(gefuellt.Zelle(11 + k, 3), QStringLiteral("    w"));
        QCOMPARE(gefuellt.Zelle(11 + k, 4), wahr ? QStringLiteral("   1") : QStringLiteral("  -1"));
    }
    QCOMPARE(spiel.programm.Einzelergebnisse().Anzahl_angezeigt(), 4);
    QCOMPARE(spiel.Einzelfenster(), gefuellt); // again the same

    const Anblick gesamt = spiel.Gesamtfenster();
    QCOMPARE(gesamt.Zelle(0, 0), QStringLiteral("     1"));
    QCOMPARE(gesamt.Zelle(0, 1), QStringLiteral("  Anna       erreichte am   %1  Uhr      4  von  16  Punkten")
                                     .arg(Zeitpunkt_Text(spiel.umgebung.Zeit, "--")));
    QCOMPARE(gesamt.Zelle(1, 1), QStringLiteral("  zum Thema        Europäische Städte."));
    QCOMPARE(gesamt.Belegte_Zellen(), 3);
    // No caption text: a blank, for an empty one would show the program's name.
    QCOMPARE(gesamt.titel, QStringLiteral(" "));
    QCOMPARE(spiel.umgebung.Modale_Fenster, (QStringList{"Form_Name", Einzel, Einzel, Gesamt}));
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
}

void Test_Ergebnisfenster::Stopp_nach_drei_Aufgaben_mit_Speichern()
{
    Ergebnisspiel spiel;
    spiel.Gestopptes_Spiel(QStringLiteral("Bert"), 3, Umgebung::Antwort::Ja, spiel.ordner.Pfad("bert.ERG"));

    QCOMPARE(spiel.umgebung.Meldungstexte(), (QStringList{Stopp_Frage, Stopp_Speichern_Frage}));
    QVERIFY(spiel.Im_Ruhezustand());
    const int punkte = spiel.programm.spiel.Stand().Punkte;
    const QByteArray datei = spiel.ordner.Lesen("bert.ERG");
    QCOMPARE(datei.size(), Ergebnisdateilaenge);
    QCOMPARE(Satz_lesen(datei, 0).texte.mid(3), (QList<QByteArray>{QByteArray::number(punkte), "12"}));
    for (int r = 1; r <= 3; ++r)
        QCOMPARE(Satz_lesen(datei, r).platz, "  " + QByteArray::number(r) + ".");
    for (int r = 4; r <= 40; ++r)
        QVERIFY2(Satz_lesen(datei, r) == Satzbild(), qPrintable(QStringLiteral("Satz %1").arg(r)));
    QCOMPARE(Eintrag::Aus(spiel.Protokoll_nach_den_Spielen()).moeglich, 12);
}

// After a stop, saved or not, the window shows the game as far as it went.
void Test_Ergebnisfenster::Nach_Stopp_zeigt_das_Fenster_das_gestoppte_Spiel()
{
    Ergebnisspiel spiel;
    for (const auto speichern : {Umgebung::Antwort::Ja, Umgebung::Antwort::Nein}) {
        spiel.Gestopptes_Spiel(QStringLiteral("Bert"), 3, speichern, spiel.ordner.Pfad("bert.ERG"));
        const Anblick a = spiel.Einzelfenster();
        QCOMPARE(a.Zelle(0, 2), Kopfzeile("Bert", Zeitpunkt_Text(spiel.umgebung.Zeit, "-"),
                                          spiel.programm.spiel.Stand().Punkte, 12));
        QCOMPARE(a.Zelle(1, 2), QStringLiteral("  Europäische Städte"));
        QCOMPARE(a.Zelle(17, 0), QStringLiteral("     3."));
        QCOMPARE(a.Zelle(23, 0), QString());
        QCOMPARE(spiel.programm.Einzelergebnisse().Anzahl_angezeigt(), 3);
    }
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
}

void Test_Ergebnisfenster::Ersetzen_fragt_ausser_bei_der_zuletzt_gespeicherten_Datei()
{
    Ergebnisspiel spiel;
    const QString a = spiel.ordner.Pfad("a.ERG");
    const QString b = spiel.ordner.Pfad("b.ERG");
    spiel.ordner.Schreiben("a.ERG", "alt");
    spiel.ordner.Schreiben("b.ERG", "alt");
    const QList<Umgebung::Antwort> ja{Umgebung::Antwort::Ja};
    spiel.Gestopptes_Spiel(QStringLiteral("Eins"), 1, Umgebung::Antwort::Ja, QString()); // cancelled
    spiel.Gestopptes_Spiel(QStringLiteral("Zwei"), 1, Umgebung::Antwort::Ja, a, ja);
    QCOMPARE(spiel.umgebung.Ersetzen_Fragen, QStringList{a});
    QCOMPARE(Satz_lesen(spiel.ordner.Lesen("a.ERG"), 0).texte[0], QByteArray("Zwei"));
    // Saving again to the same file replaces it without a word; any other existing file is asked about.
    spiel.Gestopptes_Spiel(QStringLiteral("Drei"), 2, Umgebung::Antwort::Ja, a);
    QCOMPARE(spiel.umgebung.Ersetzen_Fragen, QStringList{a});
    spiel.Gestopptes_Spiel(QStringLiteral("Vier"), 1, Umgebung::Antwort::Ja, b, ja);
    QCOMPARE(spiel.umgebung.Ersetzen_Fragen, (QStringList{a, b}));

    const QList<Umgebung::Dateidialog>& dialoge = spiel.umgebung.Speichern_Dialoge;
    QCOMPARE(dialoge.size(), 4);
    QCOMPARE(dialoge[1].Zuletzt_gespeichert, QString()); // a cancelled save remembers nothing
    QCOMPARE(dialoge[2].Zuletzt_gespeichert, a);
    QCOMPARE(dialoge[2].Dateiname, a); // it opens on the file saved last
    for (const Umgebung::Dateidialog& d : dialoge) {
        QCOMPARE(d.Standardendung, QStringLiteral("ERG"));
        QVERIFY(d.Filter.contains(QStringLiteral("*.ERG")));
    }
    const Satzbild kopf = Satz_lesen(spiel.ordner.Lesen("a.ERG"), 0);
    QCOMPARE(kopf.texte[0], QByteArray("Drei"));
    QCOMPARE(kopf.texte[4], QByteArray("8"));
    QCOMPARE(Satz_lesen(spiel.ordner.Lesen("b.ERG"), 0).texte[0], QByteArray("Vier"));
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
}

void Test_Ergebnisfenster::Name_nach_dem_Spiel_geaendert()
{
    Ergebnisspiel spiel;
    spiel.Gestopptes_Spiel(QStringLiteral("Anna"), 1, Umgebung::Antwort::Nein);
    const int punkte = spiel.programm.spiel.Stand().Punkte;
    spiel.Namen_vormerken(QStringLiteral("Berta"));
    spiel.Menue_waehlen("Namenndern1");

    const Anblick a = spiel.Einzelfenster();
    QCOMPARE(a.Zelle(0, 2), Kopfzeile("Berta", Zeitpunkt_Text(spiel.umgebung.Zeit, "-"), punkte, 4));
    QCOMPARE(a.Zelle(1, 2), QStringLiteral("  Europäische Städte"));
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
}

namespace {

// A result file of two tasks as another implementation would write it.
QByteArray Fremde_Ergebnisdatei(const QByteArray& moeglich = "8")
{
    Satzbild erster;
    erster.texte = {"Genua liegt", "in Italien.", "am Meer.", "an der Adria.", "s\xFC" "dlich."};
    erster.wahr = {"w", "w", " f", "w"};
    erster.wahl = {"w", " f", " f", "w"};
    erster.platz = "  1.";
    erster.nummer = "(  7.)";
    Satzbild zweiter = erster;
    zweiter.platz = "  2.";
    zweiter.nummer = "(12.)";
    return Ergebnisdatei(Kopfsatz("Eva", "Fl\xFC" "sse", "01.02.26-08:00:00", "-3", moeglich), {erster, zweiter});
}

} // namespace

void Test_Ergebnisfenster::Ergebnisdatei_oeffnen_data()
{
    QTest::addColumn<QByteArray>("inhalt"); // empty: the file is missing
    QTest::addColumn<bool>("abbrechen");
    QTest::addColumn<QString>("meldung");

    QTest::newRow("ein Byte zu kurz") << Fremde_Ergebnisdatei().chopped(1) << false
                                      << QStringLiteral("Versuch hinter dem Dateiende zu lesen");
    QTest::newRow("41 Aufgaben") << Fremde_Ergebnisdatei("164") << false
                                 << QStringLiteral("Die Datei\n%1\nist beschädigt und kann nicht gelesen werden.");
    QTest::newRow("keine Zahl") << Fremde_Ergebnisdatei("acht") << false
                                << QStringLiteral("'acht' ist kein gültiger Integerwert");
    QTest::newRow("fehlt") << QByteArray() << false << QStringLiteral("Datei nicht gefunden");
    QTest::newRow("abgebrochen") << QByteArray() << true << QString();
}

void Test_Ergebnisfenster::Ergebnisdatei_oeffnen()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, abbrechen);
    QFETCH(QString, meldung);

    Ergebnisspiel spiel;
    spiel.ordner.Schreiben("gut.ERG", Fremde_Ergebnisdatei());
    Rechte_setzen(spiel.ordner.Pfad("gut.ERG"), 0444); // only read, so it may be write-protected
    if (!inhalt.isEmpty())
        spiel.ordner.Schreiben("schlecht.ERG", inhalt);
    const QString schlecht = spiel.ordner.Pfad("schlecht.ERG");
    spiel.umgebung.Dateinamen << spiel.ordner.Pfad("gut.ERG") << (abbrechen ? QString() : schlecht);

    Anblick gut;
    int angezeigt = -1;
    const Anblick danach = spiel.Einzelfenster([&](QDialog& fenster) {
        Als_gewoehnlicher_Nutzer nutzer;
        Ergebnisspiel::Eintrag_waehlen(fenster, QStringLiteral("ffneneineEinzelErgebnisDatei1"));
        gut = Ansehen(fenster);
        angezeigt = spiel.programm.Einzelergebnisse().Anzahl_angezeigt();
        Ergebnisspiel::Eintrag_waehlen(fenster, QStringLiteral("ffneneineEinzelErgebnisDatei1"));
    });

    // The file of the other implementation is shown as it stands.
    QCOMPARE(gut.titel, QStringLiteral("Daten aus ") + spiel.ordner.Pfad("gut.ERG"));
    QCOMPARE(gut.Zelle(0, 2), QStringLiteral("  Eva--01.02.26-08:00:00//  -3  von  8 Pkten"));
    QCOMPARE(gut.Zelle(1, 2), QStringLiteral("  Flüsse"));
    QCOMPARE(gut.zellen[5], (QStringList{"     1.", "", "  Genua liegt", "", ""}));
    QCOMPARE(gut.zellen[6], (QStringList{"  (  7.)", "  w", "  in Italien.", "    w", "   1"}));
    QCOMPARE(gut.zellen[7], (QStringList{"", "  w", "  am Meer.", "     f", "  -1"}));
    QCOMPARE(gut.zellen[9], (QStringList{"", "  w", "  südlich.", "    w", "   1"}));
    QCOMPARE(gut.Zelle(12, 0), QStringLiteral("  (12.)"));
    QCOMPARE(gut.Zelle(17, 0), QString());
    QCOMPARE(angezeigt, 2);

    // The refused file changes nothing of what the window shows.
    QCOMPARE(spiel.umgebung.Meldungstexte(), meldung.isEmpty() ? QStringList() : QStringList{meldung.contains("%1") ? meldung.arg(schlecht) : meldung});
    QCOMPARE(danach, gut);
    QCOMPARE(spiel.programm.Einzelergebnisse().Anzahl_angezeigt(), 2);
    const QList<Umgebung::Dateidialog>& dialoge = spiel.umgebung.Oeffnen_Dialoge;
    QCOMPARE(dialoge.size(), 2);
    QCOMPARE(dialoge[1].Dateiname, spiel.ordner.Pfad("gut.ERG"));
    QCOMPARE(dialoge[1].Standardendung, QStringLiteral("ERG"));
    QVERIFY(dialoge[1].Filter.contains(QStringLiteral("*.ERG")));

    // Opened again, the window starts with the last game.
    const Anblick wieder = spiel.Einzelfenster();
    QCOMPARE(wieder.titel, QStringLiteral("   das letzte Einzel-Ergebnis"));
    QCOMPARE(wieder.Zelle(0, 2), Kopfzeile(QStringLiteral("Wer ist da ?"), QString(), 0, 0));
    QCOMPARE(wieder.Belegte_Zellen(), 6);
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
}

void Test_Ergebnisfenster::Gesamtfenster_zeigt_fremdes_Protokoll()
{
    QList<Eintrag> eintraege;
    for (int i = 1; i <= 10; ++i)
        eintraege << Eintrag{"Spieler " + QByteArray::number(i), "17.12.26--09:30:05", i, 4 * i, "Thema",
                             QByteArray("\x01\x02\x03\x04\x05", 5)};
    eintraege[9].punkte = -5;
    Ergebnisspiel spiel(800, 96, [&](Testordner& ordner) { ordner.Schreiben(Gesamtprotokoll, Protokoll(eintraege)); });

    int W = 0, C = 0;
    QList<int> breiten;
    const Anblick a = spiel.Oeffnen(QStringLiteral("Gesamtergebnissesehendrucken1"), [&](QDialog& fenster) {
        W = fenster.frameGeometry().width();
        C = fenster.width();
        breiten = {spiel.Raster(Gesamt)->columnWidth(0), spiel.Raster(Gesamt)->columnWidth(1)};
    });
    QCOMPARE(a.zellen.size(), size_t(60));
    QCOMPARE(a.zellen[0].size(), 2);
    QCOMPARE(a.zellen[0], (QStringList{"     1", "  Spieler 1       erreichte am   17.12.26--09:30:05  Uhr      1  von  4  Punkten"}));
    QCOMPARE(a.zellen[1], (QStringList{"", "  zum Thema        Thema."}));
    QCOMPARE(a.zellen[2], (QStringList{"", ""}));
    QCOMPARE(a.zellen[27], (QStringList{"   10", "  Spieler 10       erreichte am   17.12.26--09:30:05  Uhr      -5  von  40  Punkten"}));
    QCOMPARE(a.Belegte_Zellen(), 30);
    QCOMPARE(W, 800);
    QCOMPARE(C, 796);
    QCOMPARE(breiten, (QList<int>{53, 718}));
    const QTableWidget* grid = spiel.Raster(Gesamt);
    QCOMPARE(grid->item(0, 0)->background().color(), Gruen);
    QCOMPARE(grid->item(0, 1)->background().color(), Marineblau);
    QCOMPARE(grid->item(0, 1)->foreground().color(), QColor(Qt::white));

    // Read again at every opening, also while a game runs.
    spiel.Namen_vormerken(QStringLiteral("Anna"));
    spiel.Klicken("But_Aufgaben_stellen");
    spiel.ordner.Schreiben(Gesamtprotokoll, Protokoll(eintraege) + eintraege[0].Bytes());
    const Anblick waehrend = spiel.Gesamtfenster();
    QCOMPARE(waehrend.Zelle(30, 0), QStringLiteral("   11"));
    QCOMPARE(spiel.umgebung.Modale_Fenster, (QStringList{Gesamt, "Form_Name", Gesamt}));
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
}

// A file dialog may change the current folder; the log stays in the working folder.
void Test_Ergebnisfenster::Protokoll_bleibt_im_Arbeitsordner()
{
    Ergebnisspiel spiel;
    QTemporaryDir anderswo;
    spiel.Dateidialog_wechselt_Ordner(anderswo.path());

    spiel.Gestopptes_Spiel(QStringLiteral("Anna"), 1, Umgebung::Antwort::Nein);
    QCOMPARE(spiel.Protokoll_nach_den_Spielen().size(), Eintragslaenge);
    QVERIFY(QDir(anderswo.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QVERIFY(spiel.Gesamtfenster().Zelle(0, 1).startsWith(QStringLiteral("  Anna ")));
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
}

void Test_Ergebnisfenster::Gesamtfenster_bleibt_bei_Lesefehler_zu()
{
    Ergebnisspiel spiel(800, 96, [](Testordner& ordner) { QDir(ordner.Pfad(".")).mkdir(Gesamtprotokoll); });
    spiel.Menue_waehlen("Gesamtergebnissesehendrucken1");
    QCOMPARE(spiel.umgebung.Meldungstexte(), QStringList{QStringLiteral("E/A-Fehler %1").arg(EISDIR)});
    QVERIFY(spiel.umgebung.Modale_Fenster.isEmpty());
}

void Test_Ergebnisfenster::Spielende_trotz_Schreibfehler_data()
{
    QTest::addColumn<bool>("protokoll_geschuetzt");
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QStringList>("meldungen");

    QTest::newRow("schreibgeschütztes Protokoll")
        << true << QStringLiteral("gespeichert.ERG")
        << QStringList{Stopp_Frage, Stopp_Speichern_Frage, QStringLiteral("Dateizugriff verweigert")};
    QTest::newRow("Ergebnisdatei nicht zu speichern")
        << false << QStringLiteral("geschuetzt/x.ERG")
        << QStringList{Stopp_Frage, Stopp_Speichern_Frage, QStringLiteral("Dateizugriff verweigert")};
}

void Test_Ergebnisfenster::Spielende_trotz_Schreibfehler()
{
    QFETCH(bool, protokoll_geschuetzt);
    QFETCH(QString, datei);
    QFETCH(QStringList, meldungen);

    Ergebnisspiel spiel;
    const QByteArray protokoll = Protokoll({{"Alt", "", 1, 4, "T"}, {"Alt", "", 2, 8, "T"}});
    spiel.ordner.Schreiben(Gesamtprotokoll, protokoll);
    // Only the log itself may be protected: its folder takes new files.
    Rechte_setzen(spiel.ordner.Pfad(Gesamtprotokoll), protokoll_geschuetzt ? 0444 : 0666);
    Rechte_setzen(spiel.ordner.Pfad("."), 0777);
    // A folder beside it takes none.
    QVERIFY(QDir(spiel.ordner.Pfad(".")).mkdir(QStringLiteral("geschuetzt")));
    Rechte_setzen(spiel.ordner.Pfad("geschuetzt"), 0555);
    Als_gewoehnlicher_Nutzer nutzer;
    spiel.Gestopptes_Spiel(QStringLiteral("Anna"), 2, Umgebung::Antwort::Ja, spiel.ordner.Pfad(datei));
    // The log's error is told once its entry, written in the background, failed.
    const QByteArray nach_dem_spiel = spiel.Protokoll_nach_den_Spielen();

    QCOMPARE(spiel.umgebung.Meldungstexte(), meldungen);
    QVERIFY(spiel.Im_Ruhezustand());
    QCOMPARE(spiel.Einzelfenster().Zelle(11, 0), QStringLiteral("     2."));
    if (protokoll_geschuetzt) {
        QCOMPARE(nach_dem_spiel, protokoll);
        QVERIFY(QFile::exists(spiel.ordner.Pfad(datei)));
        // Write-protected, the log is still shown.
        QCOMPARE(spiel.Gesamtfenster().Zelle(3, 0), QStringLiteral("     2"));
    } else {
        QCOMPARE(nach_dem_spiel.size(), 3 * Eintragslaenge);
    }
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
}

namespace {

const QString Zugriff_verweigert = QStringLiteral("Dateizugriff verweigert");

// What a real box's or dialog's own event loop does while it is open: the
// entry being written meanwhile is done, and every event it leaves is handled.
void Ereignisse_laufen_lassen(Ergebnisspiel& spiel)
{
    spiel.programm.ergebnisse.Protokoll_abwarten();
    QCoreApplication::processEvents();
}

// A log that only its folder's owner may change, and the tests as an
// ordinary user, so that appending to it fails.
QByteArray Geschuetztes_Protokoll(Ergebnisspiel& spiel, bool geschuetzt = true)
{
    const QByteArray protokoll = Protokoll({{"Alt", "", 1, 4, "T"}, {"Alt", "", 2, 8, "T"}});
    spiel.ordner.Schreiben(Gesamtprotokoll, protokoll);
    Rechte_setzen(spiel.ordner.Pfad(Gesamtprotokoll), geschuetzt ? 0444 : 0666);
    Rechte_setzen(spiel.ordner.Pfad("."), 0777);
    return protokoll;
}

} // namespace

void Test_Ergebnisfenster::Schreibfehler_nach_dem_Spielende_Dialog_data()
{
    QTest::addColumn<bool>("stopp"); // else the game's last task ends it
    QTest::addColumn<bool>("speichern");
    QTest::addColumn<QStringList>("fragen");

    QTest::newRow("Stopp, nicht speichern") << true << false << QStringList{Stopp_Frage, Stopp_Speichern_Frage};
    QTest::newRow("Stopp, Dateidialog") << true << true << QStringList{Stopp_Frage, Stopp_Speichern_Frage};
    QTest::newRow("letzte Aufgabe, Dateidialog") << false << true << QStringList{Ende_Frage};
}

// The entry fails while the end-of-game question or its file dialog is open,
// whose loops run the program's events: its message waits until that
// dialogue is done, and then shows over the main window, which by then shows
// the game's end.
void Test_Ergebnisfenster::Schreibfehler_nach_dem_Spielende_Dialog()
{
    QFETCH(bool, stopp);
    QFETCH(bool, speichern);
    QFETCH(QStringList, fragen);

    Ergebnisspiel spiel;
    const QByteArray protokoll = Geschuetztes_Protokoll(spiel);
    Als_gewoehnlicher_Nutzer nutzer;
    bool ruhe_beim_fehler = false;
    spiel.umgebung.Waehrend_Meldung = [&] {
        if (spiel.umgebung.Meldungen.last().text == Zugriff_verweigert)
            ruhe_beim_fehler = spiel.Im_Ruhezustand();
        else
            Ereignisse_laufen_lassen(spiel);
    };
    qsizetype meldungen_im_dateidialog = -1;
    spiel.umgebung.Bei_Dateidialog = [&] {
        Ereignisse_laufen_lassen(spiel);
        meldungen_im_dateidialog = spiel.umgebung.Meldungen.size();
    };
    const QString datei = spiel.ordner.Pfad("anna.ERG");

    const auto antworten = [&] {
        spiel.umgebung.Antworten << (speichern ? Umgebung::Antwort::Ja : Umgebung::Antwort::Nein);
        if (speichern)
            spiel.umgebung.Dateinamen << datei;
    };
    spiel.Namen_vormerken(QStringLiteral("Anna"));
    if (stopp) {
        spiel.Runde();
        spiel.Runde();
        spiel.umgebung.Antworten << Umgebung::Antwort::Ja;
        antworten();
        spiel.Klicken("But_Stopp");
    } else {
        antworten();
        for (int r = 1; r <= 4; ++r) // the sample set has four tasks
            spiel.Runde();
    }

    QTRY_COMPARE(spiel.umgebung.Meldungstexte(), fragen + QStringList{Zugriff_verweigert});
    const Skript_Umgebung::Meldung_gezeigt& fehler = spiel.umgebung.Meldungen.last();
    QCOMPARE(fehler.symbol, Umgebung::Symbol::Fehler);
    QVERIFY(!fehler.verschachtelt);
    QCOMPARE(fehler.eltern, QStringLiteral("Form1"));
    QVERIFY(ruhe_beim_fehler);
    if (speichern) {
        QCOMPARE(meldungen_im_dateidialog, fragen.size());
        QVERIFY(QFile::exists(datei));
    }
    QCOMPARE(spiel.ordner.Lesen(Gesamtprotokoll), protokoll);
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
}

// The entry waits for the lock, and fails only while a modal window is open:
// its message follows when that window has closed, not inside it.
void Test_Ergebnisfenster::Schreibfehler_nach_einem_offenen_Fenster()
{
    Ergebnisspiel spiel;
    Geschuetztes_Protokoll(spiel);
    // Another copy on this computer holds the log's lock.
    std::optional<Protokollsperre> sperre(std::in_place, spiel.ordner.Pfad(Gesamtprotokoll + QStringLiteral(".lock")));
    Als_gewoehnlicher_Nutzer nutzer;
    spiel.Gestopptes_Spiel(QStringLiteral("Anna"), 1, Umgebung::Antwort::Nein);
    QCoreApplication::processEvents();

    qsizetype meldungen_im_fenster = -1;
    spiel.umgebung.Fensterschritte << [&](QDialog& fenster) {
        sperre.reset();
        Ereignisse_laufen_lassen(spiel);
        meldungen_im_fenster = spiel.umgebung.Meldungen.size();
        fenster.accept();
    };
    spiel.Menue_waehlen("Info2");

    QCOMPARE(spiel.umgebung.Modale_Fenster.last(), QStringLiteral("Form_Info"));
    QCOMPARE(meldungen_im_fenster, 2);
    QTRY_COMPARE(spiel.umgebung.Meldungstexte(), (QStringList{Stopp_Frage, Stopp_Speichern_Frage, Zugriff_verweigert}));
    QVERIFY(!spiel.umgebung.Meldungen.last().verschachtelt);
    QCOMPARE(spiel.umgebung.Meldungen.last().eltern, QStringLiteral("Form1"));
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
}

void Test_Ergebnisfenster::Beenden_wartet_auf_das_Protokoll_data()
{
    QTest::addColumn<bool>("geschuetzt");
    QTest::newRow("Eintrag geschrieben") << false;
    QTest::newRow("letzter Schreibfehler") << true;
}

// Closing the main window while the last game's entry still waits for the
// lock: the window stays until the entry is written, or until its failure
// has been shown over it.
void Test_Ergebnisfenster::Beenden_wartet_auf_das_Protokoll()
{
    using namespace std::chrono_literals;
    QFETCH(bool, geschuetzt);

    Ergebnisspiel spiel;
    const QByteArray protokoll = Geschuetztes_Protokoll(spiel, geschuetzt);
    std::optional<Protokollsperre> sperre(std::in_place, spiel.ordner.Pfad(Gesamtprotokoll + QStringLiteral(".lock")));
    Als_gewoehnlicher_Nutzer nutzer;
    spiel.Gestopptes_Spiel(QStringLiteral("Anna"), 1, Umgebung::Antwort::Nein);
    bool fenster_beim_fehler = false;
    spiel.umgebung.Waehrend_Meldung = [&] { fenster_beim_fehler = spiel.Hauptfenster().isVisible(); };

    const bool beenden = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    std::thread freigabe([&sperre] {
        std::this_thread::sleep_for(300ms);
        sperre.reset();
    });
    spiel.Hauptfenster().close();
    freigabe.join();
    QGuiApplication::setQuitOnLastWindowClosed(beenden);

    QVERIFY(!spiel.Hauptfenster().isVisible());
    if (geschuetzt) {
        QCOMPARE(spiel.umgebung.Meldungstexte(), (QStringList{Stopp_Frage, Stopp_Speichern_Frage, Zugriff_verweigert}));
        QVERIFY(fenster_beim_fehler);
        QVERIFY(!spiel.umgebung.Meldungen.last().verschachtelt);
        QCOMPARE(spiel.ordner.Lesen(Gesamtprotokoll), protokoll);
    } else {
        QCOMPARE(spiel.umgebung.Meldungstexte(), (QStringList{Stopp_Frage, Stopp_Speichern_Frage}));
        QCOMPARE(spiel.ordner.Lesen(Gesamtprotokoll).size(), 3 * Eintragslaenge);
    }
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
}

namespace {

// The caption the window system is given, after the toolkit has looked for its
// marks in it.
QString Gezeigter_Titel(QWidget& fenster)
{
    return fenster.windowHandle()->title();
}

// A task-set file in the older layout whose count is the text given.
QByteArray Alte_Datei_mit_Anzahl(const QByteArray& anzahl)
{
    return Feld(60, "Thema") + Feld(60, anzahl) + QByteArray(337 - 122, '\0');
}

} // namespace

// Texts with "<", ">", "&" and entities, in a task, a topic, a name and file
// names, are shown exactly as stored: in the panels, the grids, the captions
// and the messages.
void Test_Ergebnisfenster::Texte_erscheinen_wie_gespeichert()
{
    Ergebnisspiel spiel;
    const QString thema = QStringLiteral("Thema <i>[*]</i> & &amp;");
    const QString anfang = QStringLiteral("Für a<b und c>d gilt &lt;p&gt;");
    const QStringList enden = {"<b>fett</b>", "A & B", "&nbsp;", "x>y"};
    const QString name = QStringLiteral("<b>Bo</b> & &amp;");
    Aufgabensatz satz{};
    Setzen(satz.Kopf.Satz_Thema, thema);
    Setzen(satz.Kopf.Satz_Anzahl, QStringLiteral("1"));
    Setzen(satz.Nr(1).Aussagenanfang, anfang);
    for (int k = 1; k <= 4; ++k)
        Setzen(Aussagenende(satz.Nr(1), k), enden[k - 1]);
    const QString satzdatei = spiel.ordner.Pfad("<a>&amp;.AUS");
    Aufgabensatz_schreiben(satz, satzdatei);
    spiel.umgebung.Dateinamen << satzdatei;
    spiel.Menue_waehlen("DatensatzDateiffnen1");
    QCOMPARE(Gezeigter_Titel(spiel.Hauptfenster()), QStringLiteral("  Thema: '") + thema + "' (1 Aufgaben).");

    spiel.Namen_vormerken(name);
    spiel.Klicken("But_Aufgaben_stellen");
    QCOMPARE(spiel.Element<QLabel>("Panel_Frage")->text(), anfang);
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(spiel.Element<QLabel>(QStringLiteral("Panel_Antwort_%1").arg(k))->text(), enden[k - 1]);

    const QString ergebnisdatei = spiel.ordner.Pfad("<x>&amp;.ERG");
    spiel.umgebung.Antworten << Umgebung::Antwort::Ja;
    spiel.umgebung.Dateinamen << ergebnisdatei;
    spiel.Klicken("But_Wahl_abgeschlossen");

    const QString zeit = Zeitpunkt_Text(spiel.umgebung.Zeit, "-");
    const int punkte = spiel.programm.spiel.Stand().Punkte;
    const Anblick einzel = spiel.Einzelfenster();
    QCOMPARE(einzel.Zelle(0, 2), Kopfzeile(name, zeit, punkte, 4));
    QCOMPARE(einzel.Zelle(1, 2), QStringLiteral("  ") + thema);
    QCOMPARE(einzel.Zelle(5, 2), QStringLiteral("  ") + anfang);
    for (int k = 1; k <= 4; ++k)
        QCOMPARE(einzel.Zelle(5 + k, 2), QStringLiteral("  ") + enden[k - 1]);
    const Anblick gesamt = spiel.Gesamtfenster();
    QVERIFY(gesamt.Zelle(0, 1).startsWith(QStringLiteral("  ") + name + QStringLiteral("       erreichte am")));
    QCOMPARE(gesamt.Zelle(1, 1), QStringLiteral("  zum Thema        ") + thema + u'.');

    // A result file named so, shown and refused.
    const QString kaputt = spiel.ordner.Pfad("<y>&lt;.ERG");
    spiel.ordner.Schreiben("<y>&lt;.ERG", Fremde_Ergebnisdatei("164"));
    spiel.umgebung.Dateinamen << ergebnisdatei << kaputt;
    QString titel;
    spiel.Einzelfenster([&](QDialog& fenster) {
        Ergebnisspiel::Eintrag_waehlen(fenster, QStringLiteral("ffneneineEinzelErgebnisDatei1"));
        titel = Gezeigter_Titel(fenster);
        Ergebnisspiel::Eintrag_waehlen(fenster, QStringLiteral("ffneneineEinzelErgebnisDatei1"));
    });
    QCOMPARE(titel, QStringLiteral("Daten aus ") + ergebnisdatei);

    // A count quoted from a damaged task-set file: markup as it stands, a
    // control character as a visible "?".
    spiel.ordner.Schreiben("alt.AUS", Alte_Datei_mit_Anzahl("<b>3</b> St\xFC" "ck\x01"));
    spiel.umgebung.Dateinamen << spiel.ordner.Pfad("alt.AUS");
    spiel.Menue_waehlen("DatensatzDateiffnen1");

    QCOMPARE(spiel.umgebung.Meldungstexte(),
             (QStringList{Ende_Frage,
                          QStringLiteral("Die Datei\n") + kaputt + QStringLiteral("\nist beschädigt und kann nicht gelesen werden."),
                          QStringLiteral("'<b>3</b> Stück?' ist kein gültiger Integerwert")}));
    QVERIFY(spiel.umgebung.Unerwartet.isEmpty());
}

// A pupil gets three tasks wrong, repeats exactly those, then the one still
// wrong; the loaded set and its saved state stay as they were throughout.
void Test_Ergebnisfenster::Fehler_wiederholen_bis_keiner_bleibt()
{
    Ergebnisspiel spiel;
    spiel.Fuenf_Aufgaben_laden();
    const QStringList anfaenge = Fuenf_Anfaenge;
    const QByteArray geladen(reinterpret_cast<const char*>(&spiel.programm.dokument.Satz()), sizeof(Aufgabensatz));
    const QString titel = spiel.Hauptfenster().windowTitle();
    auto unberuehrt = [&] {
        return QByteArray(reinterpret_cast<const char*>(&spiel.programm.dokument.Satz()), sizeof(Aufgabensatz))
                   == geladen
               && spiel.programm.dokument.Gesichert();
    };

    // Chooses the entry, if it can be chosen; the name asked as a game begins.
    auto wiederholen = [&] {
        bool frei = false;
        spiel.umgebung.Fensterschritte << [&](QDialog& fenster) {
            QAction* eintrag = fenster.findChild<QAction*>(QStringLiteral("Fehlerwiederholen1"));
            QCOMPARE(eintrag->text(), QStringLiteral("Fehler &wiederholen"));
            frei = eintrag->isEnabled();
            eintrag->trigger();
            if (fenster.isVisible())
                Ergebnisspiel::Eintrag_waehlen(fenster, QStringLiteral("beenden1"));
        };
        spiel.Namen_vormerken(QStringLiteral("Anna"));
        spiel.Menue_waehlen(QStringLiteral("LetztesEinzelErgebnis1"));
        return frei;
    };

    spiel.Namen_vormerken(QStringLiteral("Anna"));
    const QStringList erstes = spiel.Spiel_bis_zum_Ende({"Anfang B", "Anfang C", "Anfang E"});
    QCOMPARE(Ergebnisspiel::Geordnet(erstes), anfaenge);

    QVERIFY(wiederholen());
    QVERIFY(spiel.programm.spiel.Laeuft());
    QCOMPARE(spiel.Hauptfenster().windowTitle(), Status_Text(spiel.programm.spiel.Satz()));
    QVERIFY(spiel.Hauptfenster().windowTitle().contains(QStringLiteral("Wdh: Flüsse")));
    QVERIFY(unberuehrt());
    const QStringList zweites = spiel.Spiel_bis_zum_Ende({"Anfang C"});
    QCOMPARE(Ergebnisspiel::Geordnet(zweites), (QStringList{"Anfang B", "Anfang C", "Anfang E"}));
    // Back at rest on the loaded set.
    QCOMPARE(spiel.Hauptfenster().windowTitle(), titel);
    QCOMPARE(&spiel.programm.spiel.Satz(), &spiel.programm.dokument.Satz());
    QVERIFY(unberuehrt());

    // The repeat was scored and logged as any game, under its own topic.
    spiel.Protokoll_nach_den_Spielen();
    spiel.programm.ergebnisse.Gesamtergebnisse_lesen();
    const Gesamtergebnisliste& liste = spiel.programm.ergebnisse.Gesamtliste();
    QCOMPARE(liste.Anzahl, 2);
    QStringList themen;
    for (int i = 0; i < liste.Anzahl; ++i)
        themen << Text(liste.Eintraege[i].Spielthema) + u' ' + QString::number(liste.Eintraege[i].Punkte);
    QVERIFY2(themen.contains(QStringLiteral("Wdh: Flüsse 10")), qPrintable(themen.join(u'|')));
    QVERIFY2(themen.contains(QStringLiteral("Flüsse 14")), qPrintable(themen.join(u'|')));
    // The results show the repeat with its own texts, not the loaded set's.
    const Anblick nach_der_Wiederholung = spiel.Einzelfenster();
    QCOMPARE(nach_der_Wiederholung.Zelle(1, 2), QStringLiteral("  Wdh: Flüsse"));
    QStringList gezeigt;
    for (int i = 1; i <= 3; ++i)
        gezeigt << nach_der_Wiederholung.Zelle(6 * i - 1, 2).trimmed();
    QCOMPARE(gezeigt, zweites);

    QVERIFY(wiederholen());
    QCOMPARE(spiel.Spiel_bis_zum_Ende({}), QStringList{"Anfang C"});
    QVERIFY(unberuehrt());

    // Nothing left to repeat: the entry cannot be chosen, and nothing begins.
    QVERIFY(!wiederholen());
    QVERIFY(spiel.Im_Ruhezustand());
    spiel.umgebung.Fensterschritte.clear();
    QCOMPARE(spiel.umgebung.Unerwartet, QStringList());
    spiel.Namen_vormerken(QStringLiteral("Anna"));
    QCOMPARE(spiel.Spiel_bis_zum_Ende({}).size(), 5);
    QVERIFY(unberuehrt());
}

// A result file opened in the window, whose set is not loaded: its tasks
// with a mistake are played from the file's texts, not the last game's.
void Test_Ergebnisfenster::Fehler_wiederholen_aus_einer_Ergebnisdatei()
{
    Ergebnisspiel spiel;
    spiel.Fuenf_Aufgaben_laden();
    spiel.Namen_vormerken(QStringLiteral("Anna"));
    spiel.Spiel_bis_zum_Ende({"Anfang B", "Anfang C", "Anfang E"}, spiel.ordner.Pfad("anna.ERG"));
    spiel.programm.dokument.Beispiel_laden();
    const QString titel = spiel.Hauptfenster().windowTitle();
    spiel.Namen_vormerken(QStringLiteral("Ben"));
    spiel.Spiel_bis_zum_Ende({});

    bool beim_letzten_Spiel = true, bei_der_Datei = false;
    spiel.umgebung.Dateinamen << spiel.ordner.Pfad("anna.ERG");
    spiel.umgebung.Fensterschritte << [&](QDialog& fenster) {
        beim_letzten_Spiel = fenster.findChild<QAction*>(QStringLiteral("Fehlerwiederholen1"))->isEnabled();
        Ergebnisspiel::Eintrag_waehlen(fenster, QStringLiteral("ffneneineEinzelErgebnisDatei1"));
        bei_der_Datei = fenster.findChild<QAction*>(QStringLiteral("Fehlerwiederholen1"))->isEnabled();
        Ergebnisspiel::Eintrag_waehlen(fenster, QStringLiteral("Fehlerwiederholen1"));
    };
    spiel.Namen_vormerken(QStringLiteral("Anna"));
    spiel.Menue_waehlen(QStringLiteral("LetztesEinzelErgebnis1"));
    QVERIFY(!beim_letzten_Spiel);
    QVERIFY(bei_der_Datei);
    QCOMPARE(spiel.umgebung.Unerwartet, QStringList());

    QCOMPARE(Ergebnisspiel::Geordnet(spiel.Spiel_bis_zum_Ende({})),
             (QStringList{"Anfang B", "Anfang C", "Anfang E"}));
    QCOMPARE(Text(spiel.programm.ergebnisse.Letztes_Spiel().Spielthema), QStringLiteral("Wdh: Flüsse"));
    QCOMPARE(spiel.Hauptfenster().windowTitle(), titel);
    QCOMPARE(&spiel.programm.spiel.Satz(), &spiel.programm.dokument.Satz());
}
