#include "test_tabellenfenster.h"

#include "data/tabellendatei.h"
#include "editor/aufgaben_tabelle.h"
#include "editorhilfen.h"
#include "fragetexte.h"
#include "results/gesamtergebnis.h"
#include "tabellenhilfen.h"

#include <QCheckBox>
#include <QTableWidget>
#include <QTest>

using Antwort = Umgebung::Antwort;

namespace {

// A saved table read back as a spreadsheet would show its cells.
std::vector<QStringList> Zurueckgelesen(const QByteArray& datei)
{
    std::vector<QStringList> zeilen;
    for (const Tabellenzeile& zeile : Tabelle_lesen(datei).Zeilen) {
        QStringList zellen;
        for (const QString& zelle : zeile.Zellen)
            zellen << Zelle_entschuetzen(zelle);
        zeilen.push_back(zellen);
    }
    return zeilen;
}

// The topic dialog: what it proposed is noted, then `text` typed or, for a
// null text, the proposal taken with OK; `knopf` closes it.
void Thema_vormerken(Editorprogramm& p, QString& vorgeschlagen, const QString& text = {},
                     const QString& knopf = QStringLiteral("BitBtn1"))
{
    p.umgebung.Fensterschritte << [&vorgeschlagen, text, knopf](QDialog& dialog) {
        auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("Edit_Thema"));
        vorgeschlagen = feld->text();
        if (!text.isNull()) {
            feld->clear();
            Tippen(feld, text);
        }
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(knopf), Qt::LeftButton);
    };
}

// Marks the set as changed the way a teacher does: an edit begun and cancelled.
void Aenderung_beginnen_und_abbrechen(Editorprogramm& p)
{
    p.Knopf(QStringLiteral("Speed_Aufgabe_bearbeiten"));
    p.Knopf(QStringLiteral("Speed_Bearbeitung_abbrechen"));
}

QStringList Zeile_im_Raster(const QTableWidget* grid, int zeile)
{
    QStringList zellen;
    for (int spalte = 0; spalte < grid->columnCount(); ++spalte)
        zellen << grid->item(zeile, spalte)->text();
    return zellen;
}

// Plays the set loaded, every ending ticked; the result is not saved unless a file is named.
void Spielen(Laufendes_Programm& p, int aufgaben, const QString& ergebnisdatei = {})
{
    p.Namen_vormerken(QStringLiteral("Jörg"));
    p.umgebung.Antworten << (ergebnisdatei.isEmpty() ? Antwort::Nein : Antwort::Ja);
    if (!ergebnisdatei.isEmpty())
        p.umgebung.Dateinamen << ergebnisdatei;
    for (int r = 1; r <= aufgaben; ++r) {
        p.Klicken("But_Aufgaben_stellen");
        for (int k = 1; k <= 4; ++k)
            p.Element<QCheckBox>(QStringLiteral("Check_Antwort_%1").arg(k))->setChecked(true);
        p.Klicken("But_Wahl_abgeschlossen");
    }
}

// The individual results file against the grid it was saved from: the head
// line and topic, and per ending the cells of its block.
void Einzelergebnis_vergleichen(const std::vector<QStringList>& tabelle, const QTableWidget* grid)
{
    QVERIFY(tabelle.size() >= 2);
    const QStringList& kopf = tabelle[0];
    QCOMPARE(kopf.size(), 6);
    QCOMPARE(grid->item(0, 2)->text(), u"  "_qs + kopf[0] + u"--"_qs + kopf[2] + u'-' + kopf[3] + u"//  "_qs + kopf[4]
                                           + u"  von  "_qs + kopf[5] + u" Pkten"_qs);
    QCOMPARE(grid->item(1, 2)->text(), u"  "_qs + kopf[1]);
    QCOMPARE(tabelle[1], (QStringList{u"Aufgabe"_qs, u"Aussagenanfang"_qs, u"Aussagenende"_qs, u"Lösung"_qs,
                                      u"Wahl"_qs, u"Punkte"_qs}));
    for (size_t r = 2; r < tabelle.size(); ++r) {
        const int block = int(r - 2) / 4 + 1, k = int(r - 2) % 4;
        const int oben = 6 * block - 1;
        const QStringList& zeile = tabelle[r];
        QCOMPARE(grid->item(oben + 1, 0)->text().remove(u' ').remove(u'(').remove(u".)"_qs), zeile[0]);
        QCOMPARE(grid->item(oben, 2)->text(), u"  "_qs + zeile[1]);
        const QStringList ende = Zeile_im_Raster(grid, oben + 1 + k);
        QCOMPARE(ende[2], u"  "_qs + zeile[2]);
        QCOMPARE(ende[1].trimmed(), zeile[3]);
        QCOMPARE(ende[3].trimmed(), zeile[4]);
        QCOMPARE(ende[4].trimmed(), zeile[5]);
    }
    // Nothing of the grid is left out.
    QCOMPARE(grid->item(6 * (int(tabelle.size() - 2) / 4 + 1) - 1, 2)->text(), QString());
}

} // namespace

// Unsaved changes ask first, as before a new set; Yes ends the command.
// Then the file's name is proposed as the topic, the set is replaced and
// counts as unsaved.
void Test_Tabellenfenster::Import_nach_der_Wache()
{
    Editor_offen p(3);
    Aenderung_beginnen_und_abbrechen(p);
    const QByteArray vorher = Bytes(p.programm.dokument.Satz());
    const QString datei = Tabellendatei(QStringLiteral("calc_semikolon_utf8.csv"));

    p.umgebung.Antworten << Antwort::Ja;
    p.Menue(QStringLiteral("AufgabenausTabelleimportieren1"));
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Sichern_Frage});
    QVERIFY(p.umgebung.Oeffnen_Dialoge.isEmpty());
    QCOMPARE(Bytes(p.programm.dokument.Satz()), vorher);

    QString vorgeschlagen;
    p.umgebung.Antworten << Antwort::Nein;
    p.umgebung.Dateinamen << datei;
    Thema_vormerken(p, vorgeschlagen);
    p.Menue(QStringLiteral("AufgabenausTabelleimportieren1"));
    // The questions, then the notice of the sheet's own header row.
    QCOMPARE(p.umgebung.Meldungstexte().size(), 3);
    QCOMPARE(p.umgebung.Meldungstexte().mid(0, 2), (QStringList{Sichern_Frage, Sichern_Frage}));
    QCOMPARE(p.umgebung.Oeffnen_Dialoge.value(0).Filter,
             u"Tabellen (*.csv *.CSV *.tsv *.TSV *.txt *.TXT);;Alle Dateien (*)"_qs);
    QCOMPARE(p.umgebung.Modale_Fenster, QStringList{u"Form_Thema"_qs});
    QCOMPARE(vorgeschlagen, u"calc_semikolon_utf8"_qs);

    const Aufgabensatz& satz = p.programm.dokument.Satz();
    QCOMPARE(Anzahl(satz), 12);
    QCOMPARE(Text(satz.Kopf.Satz_Thema), u"calc_semikolon_utf8"_qs);
    const std::vector<Aufgabentexte> soll = Zwoelf_Aufgaben();
    for (int t = 1; t <= 12; ++t)
        QCOMPARE(Anzeige(satz, t), soll[t - 1]);
    // Nothing of the former set stays behind the new tasks.
    QCOMPARE(Bytes(satz).mid(13 * 537), QByteArray(28 * 537, '\0'));
    const QString titel = u"  Thema: 'calc_semikolon_utf8' (12 Aufgaben)."_qs;
    QCOMPARE(p.Editor()->windowTitle(), titel);
    QCOMPARE(p.Hauptfenster().windowTitle(), titel);
    QCOMPARE(p.Nummer(), u"001"_qs);
    QCOMPARE(p.Felder(), soll[0]);
    QVERIFY(!p.programm.dokument.Gesichert());
    QVERIFY(p.Knoepfe_im_Zustand(true));

    // Until it is saved as a task-set file, leaving asks.
    p.umgebung.Antworten << Antwort::Ja;
    p.Knopf(QStringLiteral("BitBtn_zurueck"));
    QVERIFY(p.Editor()->isVisible());
    QCOMPARE(p.umgebung.Meldungstexte().size(), 4);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Tabellenfenster::Import_waehrend_einer_Bearbeitung_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("eintrag");
    for (const char* knopf : {"Speed_neue_Aufgabe", "Speed_Aufgabe_bearbeiten"})
        for (const char* eintrag : {"AufgabenausTabelleimportieren1", "AufgabenalsTabelleexportieren1"})
            QTest::addRow("%s, %s", knopf, eintrag) << QString::fromLatin1(knopf) << QString::fromLatin1(eintrag);
}

// What is being typed is not in the set yet: neither entry may go past it.
void Test_Tabellenfenster::Import_waehrend_einer_Bearbeitung()
{
    QFETCH(QString, knopf);
    QFETCH(QString, eintrag);
    Editor_offen p(3);
    p.Knopf(knopf);
    const QByteArray vorher = Bytes(p.programm.dokument.Satz());
    p.Menue(eintrag);
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Erst_aktualisieren});
    QVERIFY(p.umgebung.Oeffnen_Dialoge.isEmpty() && p.umgebung.Speichern_Dialoge.isEmpty());
    QCOMPARE(Bytes(p.programm.dokument.Satz()), vorher);
    QVERIFY(p.Knoepfe_im_Zustand(false));
}

void Test_Tabellenfenster::Thema_abgebrochen()
{
    Editor_offen p(3);
    const QByteArray vorher = Bytes(p.programm.dokument.Satz());
    QString vorgeschlagen;
    p.umgebung.Dateinamen << Tabellendatei(QStringLiteral("calc_tab.csv"));
    Thema_vormerken(p, vorgeschlagen, QStringLiteral("Anderes"), QStringLiteral("BitBtn2"));
    p.Menue(QStringLiteral("AufgabenausTabelleimportieren1"));
    QCOMPARE(vorgeschlagen, u"calc_tab"_qs);
    QCOMPARE(Bytes(p.programm.dokument.Satz()), vorher);
    QVERIFY(p.programm.dokument.Gesichert());
    QCOMPARE(p.Editor()->windowTitle(), u"  Thema: 'Testsatz' (3 Aufgaben)."_qs);
    // Only the notice of the sheet's own header row.
    QCOMPARE(p.umgebung.Meldungen.size(), 1);
    QCOMPARE(p.umgebung.Meldungen.value(0).symbol, Umgebung::Symbol::Information);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

// A file name with its umlaut as "a" and a combining diaeresis is proposed
// with the umlaut, not with a bare "a".
void Test_Tabellenfenster::Zerlegter_Dateiname_als_Thema()
{
    Editor_offen p(3);
    const QString name = u"Ma\u0308rchen.csv"_qs;
    p.ordner.Schreiben(name, "Anfang;a;b;c;d;w;f;w;f\n");
    QString vorgeschlagen;
    p.umgebung.Dateinamen << p.ordner.Pfad(name);
    Thema_vormerken(p, vorgeschlagen, {}, QStringLiteral("BitBtn2"));
    p.Menue(QStringLiteral("AufgabenausTabelleimportieren1"));
    QCOMPARE(vorgeschlagen, u"Märchen"_qs);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Tabellenfenster::Kopfzeile_vor_dem_Thema_genannt_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QString>("hinweis"); // empty: none
    QTest::newRow("eigene Überschriften") << Tabellendatei(u"calc_semikolon_utf8.csv"_qs)
                                          << u"Die Zeile 1 der Tabelle wird nicht als Aufgabe übernommen, sondern\n"
                                             "als Kopfzeile übersprungen, weil in ihren Spalten „Aussagenende 1 wahr“\n"
                                             "bis „Aussagenende 4 wahr“ keine Wahrheitsangabe steht:\n\n"
                                             "    „Frage“ … „A richtig“, „B richtig“, „C richtig“, „D richtig“\n\n"
                                             "Ist sie eine Aufgabe, dann brich im nächsten Fenster ab und\n"
                                             "berichtige ihre Wahrheitsangaben (w/f, wahr/falsch, x/leer, 1/0, "
                                             "ja/nein)."_qs;
    QTest::newRow("Überschriften aus dem Export") << Tabellendatei(u"calc_nach_export.csv"_qs) << QString();
}

// A header row known only by its truth cells is named in an information box
// after the file was checked and before the topic is asked, while nothing has
// changed; the export's own header row is skipped without a word.
void Test_Tabellenfenster::Kopfzeile_vor_dem_Thema_genannt()
{
    QFETCH(QString, datei);
    QFETCH(QString, hinweis);
    Editor_offen p(3);
    const QByteArray vorher = Bytes(p.programm.dokument.Satz());
    QList<Skript_Umgebung::Meldung_gezeigt> vor_dem_thema;
    bool satz_unveraendert = false;
    p.umgebung.Dateinamen << datei;
    p.umgebung.Fensterschritte << [&](QDialog& dialog) {
        vor_dem_thema = p.umgebung.Meldungen;
        satz_unveraendert = Bytes(p.programm.dokument.Satz()) == vorher;
        QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    };
    p.Menue(QStringLiteral("AufgabenausTabelleimportieren1"));
    QCOMPARE(p.umgebung.Modale_Fenster, QStringList{u"Form_Thema"_qs});
    QVERIFY(satz_unveraendert);
    QCOMPARE(vor_dem_thema.size(), hinweis.isEmpty() ? 0 : 1);
    if (!hinweis.isEmpty()) {
        QCOMPARE(vor_dem_thema.value(0).text, hinweis);
        QCOMPARE(vor_dem_thema.value(0).symbol, Umgebung::Symbol::Information);
        QCOMPARE(vor_dem_thema.value(0).knoepfe, Umgebung::Knoepfe::Ok);
    }
    QCOMPARE(p.umgebung.Meldungen.size(), vor_dem_thema.size());
    // The row is not a task; the twelve below it are.
    QCOMPARE(Anzahl(p.programm.dokument.Satz()), 12);
    QCOMPARE(Anzeige(p.programm.dokument.Satz(), 1), Zwoelf_Aufgaben().front());
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Tabellenfenster::Ablehnung_laesst_den_Satz_data()
{
    Ablehnungen_eintragen();
}

// Each refused file: one warning naming the faults, no topic asked, and the
// set, the captions, the task shown and the flags exactly as before.
void Test_Tabellenfenster::Ablehnung_laesst_den_Satz()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QStringList, fehler);
    Editor_offen p(5);
    p.Waehlen(4);
    p.ordner.Schreiben(QStringLiteral("Fragen.csv"), inhalt);
    const QString datei = p.ordner.Pfad(QStringLiteral("Fragen.csv"));
    const QByteArray vorher = Bytes(p.programm.dokument.Satz());

    p.umgebung.Dateinamen << datei;
    p.Menue(QStringLiteral("AufgabenausTabelleimportieren1"));
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Importfehler_Text(datei, fehler)});
    QCOMPARE(p.umgebung.Meldungen.value(0).symbol, Umgebung::Symbol::Warnung);
    QVERIFY(p.umgebung.Modale_Fenster.isEmpty());
    QCOMPARE(Bytes(p.programm.dokument.Satz()), vorher);
    QCOMPARE(p.Editor()->windowTitle(), u"  Thema: 'Testsatz' (5 Aufgaben)."_qs);
    QCOMPARE(p.Nummer(), u"004"_qs);
    QCOMPARE(p.Felder(), Erzeugte_Aufgabe(4));
    QVERIFY(p.programm.dokument.Gesichert() && p.Zustand().Ansichtsmodus);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

// The sample set with its umlauts goes out as a table and comes back the
// same; the save dialog asks before replacing another file, not the one
// it saved last, and exporting saves nothing of the set.
void Test_Tabellenfenster::Export_und_wieder_import()
{
    Editor_offen p;
    Aenderung_beginnen_und_abbrechen(p);
    const Aufgabensatz vorher = p.programm.dokument.Satz();
    p.ordner.Schreiben(QStringLiteral("alt.csv"), "alt");
    const QString datei = p.ordner.Pfad(QStringLiteral("staedte.csv"));
    const QString alt = p.ordner.Pfad(QStringLiteral("alt.csv"));

    p.umgebung.Dateinamen << datei;
    p.Menue(QStringLiteral("AufgabenalsTabelleexportieren1"));
    const QByteArray geschrieben = p.ordner.Lesen(QStringLiteral("staedte.csv"));
    QCOMPARE(geschrieben, Tabelle_schreiben(Aufgaben_als_Tabelle(vorher)));
    QVERIFY(geschrieben.startsWith("\xEF\xBB\xBF" "Aussagenanfang;"));
    QVERIFY(geschrieben.contains("Die Stadt G\xC3\xB6teborg liegt...;in Schweden.;westlich von Stockholm.;"
                                 "auf einer Insel.;an einer Meeresk\xC3\xBCste.;w;w;f;w\r\n"));
    const Umgebung::Dateidialog& dialog = p.umgebung.Speichern_Dialoge.value(0);
    QCOMPARE(dialog.Filter, u"CSV (*.csv *.CSV)"_qs);
    QCOMPARE(dialog.Standardendung, u"csv"_qs);
    QVERIFY(!p.programm.dokument.Gesichert());

    // Again to the same file: no question; to another existing one: asked.
    p.umgebung.Dateinamen << datei;
    p.Menue(QStringLiteral("AufgabenalsTabelleexportieren1"));
    QVERIFY(p.umgebung.Ersetzen_Fragen.isEmpty());
    p.umgebung.Antworten << Antwort::Nein << Antwort::Ja;
    p.umgebung.Dateinamen << alt << alt;
    p.Menue(QStringLiteral("AufgabenalsTabelleexportieren1"));
    QCOMPARE(p.umgebung.Ersetzen_Fragen, (QStringList{alt, alt}));
    QCOMPARE(p.ordner.Lesen(QStringLiteral("alt.csv")), geschrieben);

    // Back in: the same four tasks.
    p.umgebung.Antworten << Antwort::Nein;
    p.umgebung.Dateinamen << datei;
    QString vorgeschlagen;
    Thema_vormerken(p, vorgeschlagen, QStringLiteral("Europäische Städte"));
    p.Menue(QStringLiteral("AufgabenausTabelleimportieren1"));
    QCOMPARE(vorgeschlagen, u"staedte"_qs);
    QCOMPARE(Anzahl(p.programm.dokument.Satz()), 4);
    for (int t = 1; t <= 4; ++t)
        QCOMPARE(Anzeige(p.programm.dokument.Satz(), t), Anzeige(vorher, t));
    QCOMPARE(Text(p.programm.dokument.Satz().Kopf.Satz_Thema), Text(vorher.Kopf.Satz_Thema));
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{Sichern_Frage});
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

// A sheet of twelve questions as an office spreadsheet saves it in German
// settings is imported, saved as a task-set file and played to the end.
void Test_Tabellenfenster::Zwoelf_Aufgaben_bis_zum_Spiel()
{
    Editor_offen p;
    QString vorgeschlagen;
    p.umgebung.Dateinamen << Tabellendatei(QStringLiteral("office_csv_trennzeichen.csv"));
    Thema_vormerken(p, vorgeschlagen, QStringLiteral("Zwölf Fragen"));
    p.Menue(QStringLiteral("AufgabenausTabelleimportieren1"));
    const QString aus = p.ordner.Pfad(QStringLiteral("zwoelf.AUS"));
    p.umgebung.Dateinamen << aus;
    p.Menue(QStringLiteral("speichern1"));
    QVERIFY(p.programm.dokument.Gesichert());
    p.Knopf(QStringLiteral("BitBtn_zurueck"));
    QVERIFY(!p.Editor()->isVisible());

    Aufgabensatz gelesen{};
    Aufgabensatz_laden(gelesen, aus);
    QCOMPARE(Bytes(gelesen), Bytes(p.programm.dokument.Satz()));
    QCOMPARE(p.Hauptfenster().windowTitle(), u"  Thema: 'Zwölf Fragen' (12 Aufgaben)."_qs);

    const std::vector<Aufgabentexte> aufgaben = Zwoelf_Aufgaben();
    p.Namen_vormerken(QStringLiteral("Anna"));
    p.umgebung.Antworten << Antwort::Nein;
    Alles_richtig_spielen(p, aufgaben);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(p.programm.spiel.Stand().Punkte, 48);
    // The notice of the sheet's own header row, then the end of the game.
    QCOMPARE(p.umgebung.Meldungstexte().size(), 2);
    QCOMPARE(p.umgebung.Meldungstexte().value(1), Ende_Frage);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

// The last game and a result file opened in the window are saved as tables
// whose cells are the grid's.
void Test_Tabellenfenster::Einzelergebnis_als_Tabelle()
{
    Laufendes_Programm p;
    const QString erg = p.ordner.Pfad(QStringLiteral("spiel.ERG"));
    Spielen(p, 4, erg);
    const QString letztes = p.ordner.Pfad(QStringLiteral("letztes.csv"));
    const QString aus_datei = p.ordner.Pfad(QStringLiteral("aus_datei.csv"));
    std::vector<QStringList> raster_letztes, raster_datei;
    p.umgebung.Fensterschritte << [&](QDialog& fenster) {
        const auto* grid = fenster.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
        p.umgebung.Dateinamen << letztes;
        fenster.findChild<QAction*>(QStringLiteral("AlsTabellespeichern1"))->trigger();
        Einzelergebnis_vergleichen(Zurueckgelesen(p.ordner.Lesen(QStringLiteral("letztes.csv"))), grid);

        // Another name afterwards: the grid of the file shows the name saved with it.
        p.programm.spiel.Spielername_setzen(QStringLiteral("Ute"));
        p.umgebung.Dateinamen << erg << aus_datei;
        fenster.findChild<QAction*>(QStringLiteral("ffneneineEinzelErgebnisDatei1"))->trigger();
        fenster.findChild<QAction*>(QStringLiteral("AlsTabellespeichern1"))->trigger();
        Einzelergebnis_vergleichen(Zurueckgelesen(p.ordner.Lesen(QStringLiteral("aus_datei.csv"))), grid);
        fenster.findChild<QAction*>(QStringLiteral("beenden1"))->trigger();
    };
    p.Menue_waehlen(QStringLiteral("LetztesEinzelErgebnis1"));

    const std::vector<QStringList> tabelle = Zurueckgelesen(p.ordner.Lesen(QStringLiteral("letztes.csv")));
    QCOMPARE(tabelle.size(), size_t(2 + 16));
    QCOMPARE(tabelle[0].mid(0, 2), (QStringList{u"Jörg"_qs, u"Europäische Städte"_qs}));
    // Every ending ticked: three tasks with three true endings, one with one.
    QCOMPARE(tabelle[0].mid(4), (QStringList{u"4"_qs, u"16"_qs}));
    QCOMPARE(Zurueckgelesen(p.ordner.Lesen(QStringLiteral("aus_datei.csv"))).size(), size_t(2 + 16));
    QCOMPARE(p.umgebung.Speichern_Dialoge.value(1).Filter, u"CSV (*.csv *.CSV)"_qs);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

// A log of 20 games, oldest first, one row each under the titles; the cells
// are those of the grid's lines.
void Test_Tabellenfenster::Gesamtergebnisse_als_Tabelle()
{
    QByteArray protokoll;
    for (int i = 1; i <= Max_Gesamtergebnisse; ++i) {
        Gesamtergebnis e{};
        Setzen(e.Spielername, i == 3 ? QStringLiteral("=HYPERLINK(\"x\")") : QStringLiteral("Schüler %1").arg(i));
        Setzen(e.Zeitpunkt, QStringLiteral("%1.12.26--10:%2:00").arg(i).arg(i, 2, 10, QLatin1Char('0')));
        e.Punkte = i - 8;
        e.Punkte_moeglich = 16;
        Setzen(e.Spielthema, QStringLiteral("Flüsse; Seen"));
        protokoll += QByteArray(reinterpret_cast<const char*>(&e), sizeof e);
    }
    Laufendes_Programm p(800, 96, [&](Testordner& ordner) { ordner.Schreiben(Gesamtprotokoll, protokoll); });
    const QString datei = p.ordner.Pfad(QStringLiteral("noten.csv"));
    const QTableWidget* grid = nullptr;
    p.umgebung.Fensterschritte << [&](QDialog& fenster) {
        grid = fenster.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
        p.umgebung.Dateinamen << datei;
        fenster.findChild<QAction*>(QStringLiteral("AlsTabellespeichern1"))->trigger();
        fenster.findChild<QAction*>(QStringLiteral("beenden1"))->trigger();
    };
    p.Menue_waehlen(QStringLiteral("Gesamtergebnissesehendrucken1"));

    const QByteArray bytes = p.ordner.Lesen(QStringLiteral("noten.csv"));
    QVERIFY(bytes.contains("\r\n'=HYPERLINK(\"\"x\"\")\";3.12.26;10:03:00;-5;16;-31,2;\"Fl\xC3\xBC" "sse; Seen\"\r\n")
            || bytes.contains("\r\n\"'=HYPERLINK(\"\"x\"\")\";3.12.26;10:03:00;-5;16;-31,2;\"Fl\xC3\xBC" "sse; Seen\"\r\n"));
    const std::vector<QStringList> tabelle = Zurueckgelesen(bytes);
    QCOMPARE(tabelle.size(), size_t(1 + Max_Gesamtergebnisse));
    QCOMPARE(tabelle[0], (QStringList{u"Name"_qs, u"Datum"_qs, u"Uhrzeit"_qs, u"Punkte"_qs, u"mögliche Punkte"_qs,
                                      u"Prozent"_qs, u"Thema"_qs}));
    for (int i = 1; i <= Max_Gesamtergebnisse; ++i) {
        const QStringList& z = tabelle[i];
        const int oben = 3 * (i - 1);
        QCOMPARE(grid->item(oben, 1)->text(), u"  "_qs + z[0] + u"       erreichte am   "_qs + z[1] + u"--"_qs + z[2]
                                                  + u"  Uhr      "_qs + z[3] + u"  von  "_qs + z[4] + u"  Punkten"_qs);
        QCOMPARE(grid->item(oben + 1, 1)->text(), u"  zum Thema        "_qs + z[6] + u'.');
    }
    QCOMPARE(tabelle[1][5], u"-43,8"_qs);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}
