#include "test_pdf.h"

#include "pdf_seiten.h"
#include "saetze.h"
#include "testordner.h"

#include "printing/aufgabensatz_druck.h"
#include "results/ergebnis_druck.h"
#include "results/ergebniszellen.h"
#include "ui/drucker_flaeche.h"

#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>

namespace {

QDateTime Uhr()
{
    return QDateTime(QDate(2026, 12, 17), QTime(9, 30, 5));
}

// 15 tasks; task 2 has a stem of 100 narrow letters and an ending of wide ones.
Aufgabensatz Fuenfzehn_Aufgaben()
{
    Aufgabensatz satz = Satz_mit(15, QStringLiteral("Flüsse Europas"));
    Setzen(satz.Nr(2).Aussagenanfang, QString(100, u'a'));
    Setzen(satz.Nr(2).Aussagenende_1, QStringLiteral("Ende ") + QString(95, u'W'));
    return satz;
}

Druckeinstellungen Blatt(bool loesungen)
{
    Druckeinstellungen e;
    e.wahrheitswerte = loesungen;
    e.kaestchen = !loesungen;
    e.erlaeuterung = true;
    e.zusatzzeile = QStringLiteral("Kreuze jedes wahre Aussagenende an (gjpqy).");
    return e;
}

// A game of 40 tasks, every first ending ticked.
Raster<Einzel_Spalten> Vierzig_Aufgaben_gespielt()
{
    Aufgezeichnetes_Spiel spiel;
    Setzen(spiel.Spielername, QStringLiteral("Jörg Quappig"));
    Setzen(spiel.Spielthema, QStringLiteral("Flüsse Europas"));
    Setzen(spiel.Zeitpunkt, QStringLiteral("17.12.26-09:30:05"));
    spiel.Anzahl_gestellt = 40;
    spiel.Punkte = -40;
    spiel.Punkte_moeglich = 160;
    for (int t = 1; t <= 40; ++t) {
        spiel.Reihenfolge[t] = 41 - t;
        for (int k = 1; k <= 4; ++k) {
            spiel.Loesung_wf[t][k] = k % 2 ? QStringLiteral("w") : QStringLiteral(" f");
            spiel.Wahl_wf[t][k] = k == 1 ? QStringLiteral("w") : QStringLiteral(" f");
        }
    }
    return Einzelergebnis_Zellen(spiel, Satz_mit(Max_Aufgaben));
}

// A full log of 20 games.
Raster<Gesamt_Spalten> Zwanzig_Spiele()
{
    Gesamtergebnisliste liste;
    liste.Anzahl = 20;
    for (int i = 0; i < 20; ++i) {
        Gesamtergebnis& e = liste.Eintraege[i];
        Setzen(e.Spielername, QStringLiteral("Spieler %1 Quappig").arg(i + 1));
        Setzen(e.Spielthema, QStringLiteral("Thema %1: Gewässer gjpqy").arg(i + 1));
        Setzen(e.Zeitpunkt, QStringLiteral("17.12.26-09:%1:05").arg(10 + i));
        e.Punkte = 80 - 9 * i;
        e.Punkte_moeglich = 160;
    }
    return Gesamtergebnisse_Zellen(liste);
}

struct Druck {
    QString name;
    Ausdruck ausdruck;
    // The rules a page has: the head's and, in some printouts, one below each
    // task or game on it.
    std::function<int(const Pdf_Seite&)> linien;
};

int Kopflinie_und_eine_je_Aufgabe(const Pdf_Seite& seite)
{
    return 1 + seite.Anzahl(QStringLiteral("Aufgabe"));
}

int Kopflinie_und_eine_je_Spiel(const Pdf_Seite& seite)
{
    static const QRegularExpression nummer(QStringLiteral(R"(^\d+\.\)$)"));
    int n = 1;
    for (const Pdf_Wort& w : seite.woerter)
        n += nummer.match(w.text).hasMatch();
    return n;
}

QList<Druck> Alle_Drucke()
{
    return {
        {QStringLiteral("Arbeitsblatt"),
         [](Zeichenflaeche& f) {
             Aufgabensatz_drucken(f, Fuenfzehn_Aufgaben(), Blatt(false), QStringLiteral("Anna"), Uhr);
         },
         Kopflinie_und_eine_je_Aufgabe},
        {QStringLiteral("Lösungsblatt"),
         [](Zeichenflaeche& f) {
             Aufgabensatz_drucken(f, Fuenfzehn_Aufgaben(), Blatt(true), QStringLiteral("Anna"), Uhr);
         },
         Kopflinie_und_eine_je_Aufgabe},
        {QStringLiteral("Einzel-Ergebnisse"),
         [](Zeichenflaeche& f) { Einzelergebnis_drucken(f, Vierzig_Aufgaben_gespielt(), 40, Uhr); },
         [](const Pdf_Seite&) { return 1; }},
        {QStringLiteral("Gesamt-Ergebnisse"),
         [](Zeichenflaeche& f) { Gesamtergebnisse_drucken(f, Zwanzig_Spiele(), 20, Uhr); },
         Kopflinie_und_eine_je_Spiel},
    };
}

struct Pdf_Druck {
    QList<Pdf_Seite> seiten;
    QRectF druckbereich; // in points
};

Pdf_Druck Als_Pdf(const Testordner& ordner, const Druck& druck, int dpi, const QPageSize& papier)
{
    const QString datei = ordner.Pfad(QStringLiteral("%1-%2.pdf").arg(druck.name).arg(dpi));
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    drucker.setResolution(dpi);
    drucker.setPageSize(papier);
    // Whatever the printer was set to, the printout is portrait.
    drucker.setPageOrientation(QPageLayout::Landscape);
    Drucken_auf(drucker, druck.ausdruck);
    return {Pdf_lesen(datei), drucker.pageLayout().paintRect(QPageLayout::Point)};
}

QString Beschreibung(const Pdf_Wort& w)
{
    return QStringLiteral("\"%1\" (%2, %3 bis %4, %5)")
        .arg(w.text)
        .arg(w.rahmen.left(), 0, 'f', 1)
        .arg(w.rahmen.top(), 0, 'f', 1)
        .arg(w.rahmen.right(), 0, 'f', 1)
        .arg(w.rahmen.bottom(), 0, 'f', 1);
}

// What the pages hold, beyond their layout: the tasks, blocks and games on
// the pages the layout gives them, long texts whole or cut.
void Inhalt_pruefen(const QString& druck, const QList<Pdf_Seite>& seiten)
{
    auto auf = [&](int seite, const QString& text) { return seiten[seite - 1].Text().contains(text); };
    if (druck == QStringLiteral("Arbeitsblatt") || druck == QStringLiteral("Lösungsblatt")) {
        QVERIFY(auf(1, QStringLiteral("Aufgabe 1:")));
        QCOMPARE(seiten.first().woerter.constFirst().text, QStringLiteral("Tessaro"));
        QVERIFY(auf(1, QStringLiteral("Thema: Flüsse Europas")));
        QVERIFY(auf(1, QStringLiteral("Kreuze jedes wahre")));
        QVERIFY(!auf(2, QStringLiteral("Kreuze jedes wahre")));
        // The long stem whole in a smaller font; the ending of wide letters cut.
        QVERIFY(seiten.first().Anzahl(QString(100, u'a')) == 1);
        QVERIFY(seiten.first().Text().contains(QRegularExpression(QStringLiteral("Ende W+…"))));
        QCOMPARE(seiten.first().Anzahl(QStringLiteral("w")) > 0, druck == QStringLiteral("Lösungsblatt"));
    } else if (druck == QStringLiteral("Einzel-Ergebnisse")) {
        QVERIFY(auf(1, QStringLiteral("Jörg Quappig--17.12.26-09:30:05// -40 von 160 Pkten")));
        QVERIFY(auf(seiten.size(), QStringLiteral("Einzel-Ergebnisse")));
        QVERIFY(auf(seiten.size(), QStringLiteral("40.)")));
    } else {
        QVERIFY(auf(1, QStringLiteral("Spieler 1 Quappig erreichte am 17.12.26-09:10:05 Uhr 80 von 160 Punkten")));
        QCOMPARE(seiten.first().Anzahl(QStringLiteral("1.)")), 1);
        QCOMPARE(seiten.last().Anzahl(QStringLiteral("20.)")), 1);
        QVERIFY(auf(seiten.size(), QStringLiteral("Spieler 20 Quappig")));
        QVERIFY(auf(seiten.size(), QStringLiteral("-91 von 160")));
    }
}

// Everything a page must be, as read back: words that do not overlap, no
// word crossed by a rule, rules that show, and nothing outside the printable area.
void Seite_pruefen(const Pdf_Seite& seite, const QRectF& druckbereich, int linien_soll, const QString& ort)
{
    constexpr double Spiel = 0.01;
    for (int i = 0; i < seite.woerter.size(); ++i) {
        const Pdf_Wort& a = seite.woerter[i];
        QVERIFY2(druckbereich.adjusted(-0.5, -0.5, 0.5, 0.5).contains(a.rahmen),
                 qPrintable(ort + QStringLiteral(": außerhalb ") + Beschreibung(a)));
        for (int j = i + 1; j < seite.woerter.size(); ++j) {
            const QRectF ueber = a.rahmen.intersected(seite.woerter[j].rahmen);
            QVERIFY2(ueber.width() <= Spiel || ueber.height() <= Spiel,
                     qPrintable(ort + QStringLiteral(": ") + Beschreibung(a) + QStringLiteral(" über ")
                                + Beschreibung(seite.woerter[j])));
        }
    }
    // A pixel of the rendered page is 0.72 points; its edge may take some grey.
    const QRectF tinte = seite.Bedruckt();
    QVERIFY2(druckbereich.adjusted(-0.8, -0.8, 0.8, 0.8).contains(tinte),
             qPrintable(ort + QStringLiteral(": Tinte bis %1, %2").arg(tinte.right()).arg(tinte.bottom())));

    // The head rule is 3 page units wide, the others 1: about 0.72 and 0.24
    // points on paper as wide as A4, at every resolution.
    const QList<Pdf_Linie> linien = seite.Waagrechte_Linien();
    QVERIFY2(linien.size() == linien_soll,
             qPrintable(ort + QStringLiteral(": %1 Linien statt %2").arg(linien.size()).arg(linien_soll)));
    const double einheit = druckbereich.width() / 2400;
    for (const Pdf_Linie& l : linien) {
        const double soll = (&l == &linien.first() ? 3 : 1) * einheit;
        QVERIFY2(std::abs(l.staerke - soll) <= 0.05,
                 qPrintable(ort
                            + QStringLiteral(": Linie bei %1 %2 Punkte stark statt %3").arg(l.oben).arg(l.staerke).arg(soll)));
        for (const Pdf_Wort& w : seite.woerter)
            QVERIFY2(w.rahmen.right() <= l.links || w.rahmen.left() >= l.rechts || w.rahmen.bottom() <= l.oben
                         || w.rahmen.top() >= l.unten,
                     qPrintable(ort + QStringLiteral(": Linie bei %1 bis %2 durch ").arg(l.oben).arg(l.unten)
                                + Beschreibung(w)));
    }
}

// Words and rules of one resolution where those of another are. Lines of
// text stand at the same height to a pixel at 300 dpi. Along a line a word
// may lie a little further or nearer: the toolkit sizes the font in whole
// printer pixels (10 points are 42 pixels at 300 dpi, 83 at 600), so a line
// of text may be up to one per cent longer or shorter.
void Gleiches_Bild(const Pdf_Seite& seite, const Pdf_Seite& vorbild, const QString& ort)
{
    constexpr double Spiel = 0.5;
    QCOMPARE(seite.Text(), vorbild.Text());
    for (int i = 0; i < seite.woerter.size(); ++i) {
        const QRectF a = seite.woerter[i].rahmen, b = vorbild.woerter[i].rahmen;
        QVERIFY2(std::abs(a.top() - b.top()) <= Spiel && std::abs(a.left() - b.left()) <= Spiel + 0.015 * b.left(),
                 qPrintable(ort + QStringLiteral(": ") + Beschreibung(seite.woerter[i]) + QStringLiteral(" statt ")
                            + Beschreibung(vorbild.woerter[i])));
    }
    const QList<Pdf_Linie> linien = seite.Waagrechte_Linien(), vorbild_linien = vorbild.Waagrechte_Linien();
    QCOMPARE(linien.size(), vorbild_linien.size());
    for (int i = 0; i < linien.size(); ++i)
        QVERIFY2(std::abs(linien[i].oben - vorbild_linien[i].oben) <= 1
                     && std::abs(linien[i].staerke - vorbild_linien[i].staerke) <= 0.05,
                 qPrintable(ort + QStringLiteral(": Linie %1").arg(i + 1)));
}

} // namespace

void Test_Pdf_Druck::Seiten_wie_gelesen_data()
{
    QTest::addColumn<QPageSize>("papier");
    QTest::addColumn<QList<int>>("aufloesungen");
    QTest::addColumn<QList<int>>("seiten"); // worksheet, solution sheet, individual and total results
    QTest::newRow("A4") << QPageSize(QPageSize::A4) << QList<int>{300, 600, 1200} << QList<int>{3, 3, 7, 2};
    // Letter holds six tasks and ten games a page, and still six task blocks.
    QTest::newRow("Letter") << QPageSize(QPageSize::Letter) << QList<int>{600} << QList<int>{3, 3, 7, 2};
    // A sheet as wide as A4 and as tall as A5: three tasks, two blocks, five games.
    QTest::newRow("kurz") << QPageSize(QSizeF(210, 148), QPageSize::Millimeter) << QList<int>{1200}
                          << QList<int>{5, 5, 20, 4};
}

// Each printout as pdftotext reads it and pdftoppm renders it: the page count,
// nothing overlapping, nothing outside the printable area, lines of the same
// weight, and at every resolution the same page.
void Test_Pdf_Druck::Seiten_wie_gelesen()
{
    QFETCH(QPageSize, papier);
    QFETCH(QList<int>, aufloesungen);
    QFETCH(QList<int>, seiten);
    Testordner ordner;
    const QList<Druck> drucke = Alle_Drucke();
    for (int d = 0; d < drucke.size(); ++d) {
        QList<Pdf_Seite> erste;
        for (int dpi : aufloesungen) {
            const Pdf_Druck pdf = Als_Pdf(ordner, drucke[d], dpi, papier);
            QCOMPARE(pdf.seiten.size(), seiten[d]);
            for (int s = 0; s < pdf.seiten.size(); ++s) {
                const Pdf_Seite& seite = pdf.seiten[s];
                const QString ort = QStringLiteral("%1, %2 dpi, Seite %3").arg(drucke[d].name).arg(dpi).arg(s + 1);
                QCOMPARE(seite.groesse, QSizeF(papier.sizePoints()));
                Seite_pruefen(seite, pdf.druckbereich, drucke[d].linien(seite), ort);
                if (!erste.isEmpty())
                    Gleiches_Bild(seite, erste[s], ort);
                if (QTest::currentTestFailed())
                    return;
            }
            if (erste.isEmpty())
                erste = pdf.seiten;
        }
        Inhalt_pruefen(drucke[d].name, erste);
        if (QTest::currentTestFailed())
            return;
    }
}
