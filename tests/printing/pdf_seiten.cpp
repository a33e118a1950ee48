/*
 * Turns a PDF file into page data that tests can measure, with the help of two outside programs.
 * Pdf_lesen first takes page sizes and words from the XML of pdftotext and puts the words in
 * reading order, then has pdftoppm render the pages and gives each page its picture. The methods
 * of Pdf_Seite work on these results alone: the word list serves text and counts, the grey picture
 * serves lines and the inked area. Pixel positions pass through Punkte, so they share the unit of
 * the word boxes.
 */
#include "pdf_seiten.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// What counts as ink in the rendered page: anything not quite white.
constexpr int Tinte = 250;
// A line is made of pixels at least this dark.
constexpr int Linienpixel = 220;

// Waits up to two minutes. A program that can't be started, takes longer, crashes or returns a
// code other than 0 ends the run with its error output, so callers get the output of a successful
// run only.
QByteArray Ausfuehren(const QString& programm, const QStringList& argumente)
{
    QProcess prozess;
    prozess.start(programm, argumente);
    if (!prozess.waitForFinished(120000) || prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0)
        qFatal("%s: %s", qPrintable(programm), prozess.readAllStandardError().constData());
    return prozess.readAllStandardOutput();
}

// An inch has 72 points, so at 100 dpi one pixel is 0.72 points.
double Punkte(int pixel)
{
    return pixel * 72.0 / Bild_dpi;
}

// pdftotext gives the words in an order of its own guessing, which may change
// with a point's difference. Words whose tops lie within two points stand on
// one line.
void In_Zeilen_ordnen(QList<Pdf_Wort>& woerter)
{
    std::stable_sort(woerter.begin(), woerter.end(),
                     [](const Pdf_Wort& a, const Pdf_Wort& b) { return a.rahmen.top() < b.rahmen.top(); });
    for (auto anfang = woerter.begin(); anfang != woerter.end();) {
        auto ende = anfang;
        // The distance counts from the line's first word, not from the neighbour: tops at 10, 11.5
        // and 12.5 give a line of two words and a new line. The first word always passes, so the
        // outer loop moves on.
        while (ende != woerter.end() && ende->rahmen.top() - anfang->rahmen.top() < 2)
            ++ende;
        std::stable_sort(anfang, ende,
                         [](const Pdf_Wort& a, const Pdf_Wort& b) { return a.rahmen.left() < b.rahmen.left(); });
        anfang = ende;
    }
}

} // namespace

QString Pdf_Seite::Text() const
{
    QStringList texte;
    for (const Pdf_Wort& w : woerter)
        texte << w.text;
    return texte.join(u' ');
}

int Pdf_Seite::Anzahl(const QString& wort) const
{
    int n = 0;
    for (const Pdf_Wort& w : woerter)
        n += w.text == wort;
    return n;
}

QList<Pdf_Linie> Pdf_Seite::Waagrechte_Linien() const
{
    // The longest run of dark pixels in each row.
    struct Lauf {
        int links = 0, laenge = 0;
    };
    QList<Lauf> laeufe(bild.height());
    for (int y = 0; y < bild.height(); ++y) {
        const uchar* zeile = bild.constScanLine(y);
        for (int x = 0, lauf = 0; x < bild.width(); ++x) {
            lauf = zeile[x] <= Linienpixel ? lauf + 1 : 0;
            // Of equally long runs the leftmost stays. A run of 3 ending at x = 7 begins at 7 - 3
            // + 1 = 5.
            if (lauf > laeufe[y].laenge)
                laeufe[y] = {x - lauf + 1, lauf};
        }
    }
    // False outside the picture, so the loops below may ask about the row above the first and
    // below the last.
    auto lang = [&](int y) { return y >= 0 && y < bild.height() && laeufe[y].laenge * 2 >= bild.width(); };
    // Dark pixels of a row within a run.
    auto dunkle = [&](int y, const Lauf& lauf) {
        int n = 0;
        if (y >= 0 && y < bild.height())
            for (int x = lauf.links; x < lauf.links + lauf.laenge; ++x)
                n += bild.constScanLine(y)[x] <= Linienpixel;
        return n;
    };
    constexpr int Hoechstens_Zeilen = 4;
    QList<Pdf_Linie> linien;
    for (int y = 0; y < bild.height(); ++y) {
        // Only the top row of a block goes on, so a block rejected below is not tried again from
        // its second row.
        if (!lang(y) || lang(y - 1))
            continue;
        int unten = y;
        while (lang(unten + 1))
            ++unten;
        const Lauf& lauf = laeufe[y];
        // Up to a tenth of the run may be dark in the rows next to it: of 500 pixels, 50 pass and
        // 51 do not.
        if (unten - y + 1 > Hoechstens_Zeilen || dunkle(y - 1, lauf) * 10 > lauf.laenge
            || dunkle(unten + 1, lauf) * 10 > lauf.laenge)
            continue;
        // The ink of the line and of its light edges, averaged along it.
        double tinte = 0;
        for (int z = std::max(y - 1, 0); z <= std::min(unten + 1, bild.height() - 1); ++z)
            for (int x = lauf.links; x < lauf.links + lauf.laenge; ++x)
                tinte += (255 - bild.constScanLine(z)[x]) / 255.0;
        // A black row counts 1 per column; with two edge rows of 0.2 each the sum is 1.4, which at
        // 0.72 points a pixel gives about 1 point.
        linien << Pdf_Linie{Punkte(lauf.links), Punkte(lauf.links + lauf.laenge), Punkte(y), Punkte(unten + 1),
                            Punkte(1) * tinte / lauf.laenge};
    }
    return linien;
}

QRectF Pdf_Seite::Bedruckt() const
{
    // Each start value lies beyond the opposite edge, so the first inked pixel replaces all four;
    // rechts stays -1 on a blank page.
    int links = bild.width(), rechts = -1, oben = bild.height(), unten = -1;
    for (int y = 0; y < bild.height(); ++y) {
        const uchar* zeile = bild.constScanLine(y);
        for (int x = 0; x < bild.width(); ++x)
            if (zeile[x] < Tinte) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
    }
    if (rechts < 0)
        return {};
    // The + 1 takes in the full extent of the last inked pixel.
    return QRectF(QPointF(Punkte(links), Punkte(oben)), QPointF(Punkte(rechts + 1), Punkte(unten + 1)));
}

QList<Pdf_Seite> Pdf_lesen(const QString& datei)
{
    QList<Pdf_Seite> seiten;
    QXmlStreamReader xml(
        Ausfuehren(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), datei, QStringLiteral("-")}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Copied here because readElementText below moves the reader past the start tag.
        const auto a = xml.attributes();
        auto zahl = [&](const char* name) { return a.value(QLatin1String(name)).toDouble(); };
        if (xml.name() == QLatin1String("page"))
            seiten << Pdf_Seite{QSizeF(zahl("width"), zahl("height")), {}, {}};
        else if (xml.name() == QLatin1String("word"))
            seiten.last().woerter << Pdf_Wort{
                QRectF(QPointF(zahl("xMin"), zahl("yMin")), QPointF(zahl("xMax"), zahl("yMax"))), xml.readElementText()};
    }
    if (xml.hasError())
        qFatal("pdftotext: %s", qPrintable(xml.errorString()));
    for (Pdf_Seite& seite : seiten)
        In_Zeilen_ordnen(seite.woerter);

    // The directory is deleted on return, so the pictures must be loaded before that.
    QTemporaryDir bilder;
    const QString praefix = bilder.filePath(QStringLiteral("seite"));
    Ausfuehren(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(Bild_dpi), QStringLiteral("-gray"),
                                            QStringLiteral("-thinlinemode"), QStringLiteral("shape"),
                                            QStringLiteral("-png"), datei, praefix});
    // pdftoppm numbers the pages with as many digits as the last needs.
    const QStringList namen = QDir(bilder.path()).entryList({QStringLiteral("seite-*.png")}, QDir::Files, QDir::Name);
    // Pictures and pages are paired by index below, which needs equal counts.
    if (namen.size() != seiten.size())
        qFatal("pdftoppm: %lld Bilder für %lld Seiten", qlonglong(namen.size()), qlonglong(seiten.size()));
    // The conversion gives the one byte a pixel that the scans of `bild` rely on.
    for (int i = 0; i < namen.size(); ++i)
        seiten[i].bild = QImage(bilder.filePath(namen[i])).convertToFormat(QImage::Format_Grayscale8);
    return seiten;
}
