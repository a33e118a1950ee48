#include "ui/hintergrundbild.h"

#include "data/dateizugriff.h"
#include "data/standardfehler.h"
#include "ui/farben.h"

#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <cstdlib>
#include <optional>
#include <random>

#include <sys/mman.h>

QString Hintergrundbild_Datei(int w)
{
    if (w >= 1 && w <= 850)
        return QStringLiteral("HG_800_hell_c.BMP");
    if (w >= 851 && w <= 1060)
        return QStringLiteral("HG_1024_hell_c.BMP");
    if (w >= 1061 && w <= 1360)
        return QStringLiteral("HG_1300_hell_c.BMP");
    return {};
}

QImage Hintergrundbild_fuer(int bildschirmbreite)
{
    const QString datei = Hintergrundbild_Datei(bildschirmbreite);
    if (datei.isEmpty())
        return {};
    return Hintergrundbild_aus_Datei(datei);
}

QImage Transparent_machen(const QImage& bild)
{
    QImage ergebnis = bild.convertToFormat(QImage::Format_ARGB32);
    if (ergebnis.isNull())
        return ergebnis;
    const QRgb schluessel = ergebnis.pixel(0, ergebnis.height() - 1);
    for (int y = 0; y < ergebnis.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(ergebnis.scanLine(y));
        for (int x = 0; x < ergebnis.width(); ++x)
            if (zeile[x] == schluessel)
                zeile[x] = qRgba(0, 0, 0, 0);
    }
    return ergebnis;
}

namespace {

quint32 Le(const QByteArray& bytes, qsizetype stelle, int laenge)
{
    quint32 wert = 0;
    for (int i = laenge - 1; i >= 0; --i)
        wert = wert << 8 | static_cast<unsigned char>(bytes[stelle + i]);
    return wert;
}

// The quick reader spends most of its time on 24-bit rows. Where the
// processor can shuffle bytes (nearly every x86 processor since 2006), four
// pixels go at once: one shuffle spreads twelve bytes into four words, the
// opaque alpha is put in and the transparent colour cleared. The last two
// to five pixels of a row go the plain way, so that no load of sixteen bytes
// reads past the row's end.
#if defined(__x86_64__) || defined(__i386__)
__attribute__((target("ssse3"))) int Zeile_24_gebuendelt(const unsigned char* quelle, QRgb* ziel, int breite,
                                                         QRgb schluessel)
{
    const __m128i verteilen = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i deckend = _mm_set1_epi32(int(0xff000000u));
    const __m128i durchsichtig = _mm_set1_epi32(int(schluessel));
    int x = 0;
#pragma GCC unroll 4
    for (; x + 6 <= breite; x += 4, quelle += 12) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(quelle));
        const __m128i farben = _mm_or_si128(_mm_shuffle_epi8(bytes, verteilen), deckend);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel + x),
                         _mm_andnot_si128(_mm_cmpeq_epi32(farben, durchsichtig), farben));
    }
    return x;
}

int Zeile_24_vorweg(const unsigned char* quelle, QRgb* ziel, int breite, QRgb schluessel)
{
    static const bool kann_mischen = __builtin_cpu_supports("ssse3");
    return kann_mischen ? Zeile_24_gebuendelt(quelle, ziel, breite, schluessel) : 0;
}
#else
int Zeile_24_vorweg(const unsigned char*, QRgb*, int, QRgb)
{
    return 0;
}
#endif

// A bitmap shorter than the size its header gives (from its first six bytes)
// was cut short, or is being copied onto a shared folder right now.
bool Kuerzer_als_angegeben(const QByteArray& kopf, qint64 dateigroesse)
{
    constexpr qsizetype Dateigroesse_bis = 6;
    return kopf.size() >= Dateigroesse_bis && Le(kopf, 2, 4) > quint64(dateigroesse);
}

// No picture file of the program is near this size; a larger one is taken
// for damaged rather than read into memory.
constexpr qsizetype Hoechstens = 64 * 1024 * 1024;

// Where the rows of an uncompressed bitmap of 24 or 32 bits a pixel with the
// plain 40-byte header lie in its file.
struct Bitmap_Aufbau {
    static constexpr qsizetype Kopf = 14 + 40;
    int breite = 0;
    int hoehe = 0;
    bool von_oben = false; // a negative height in the header: the top row first
    int je_pixel = 0;
    qint64 schritt = 0; // the bytes of a row, padded to four
    qint64 anfang = 0;  // where the rows begin

    // The row of the picture that a row of the file holds.
    int Bildzeile(int dateizeile) const { return von_oben ? dateizeile : hoehe - 1 - dateizeile; }
    // The row of the file with the picture's bottom row, whose first pixel
    // names the transparent colour.
    int Unterste_Dateizeile() const { return von_oben ? hoehe - 1 : 0; }
};

// The rows of such a bitmap from its first Kopf bytes, or nothing for any
// other file, or for one whose rows would not all lie in its `dateigroesse`
// bytes (or in the size its own header gives).
std::optional<Bitmap_Aufbau> Aufbau_lesen(const QByteArray& kopf, qint64 dateigroesse)
{
    constexpr qint64 Groesste_Seite = 20000;
    if (kopf.size() < Bitmap_Aufbau::Kopf || !kopf.startsWith("BM") || Le(kopf, 14, 4) != 40)
        return std::nullopt;
    if (Kuerzer_als_angegeben(kopf, dateigroesse))
        return std::nullopt;
    Bitmap_Aufbau a;
    a.breite = qint32(Le(kopf, 18, 4));
    const auto hoehe_roh = qint32(Le(kopf, 22, 4));
    const int bits = int(Le(kopf, 28, 2));
    if (Le(kopf, 26, 2) != 1 || Le(kopf, 30, 4) != 0 || (bits != 24 && bits != 32))
        return std::nullopt;
    a.von_oben = hoehe_roh < 0;
    const qint64 hoehe = a.von_oben ? -qint64(hoehe_roh) : hoehe_roh;
    if (a.breite <= 0 || a.breite > Groesste_Seite || hoehe <= 0 || hoehe > Groesste_Seite)
        return std::nullopt;
    a.hoehe = int(hoehe);
    a.je_pixel = bits / 8;
    a.schritt = (qint64(a.breite) * bits + 31) / 32 * 4;
    a.anfang = Le(kopf, 10, 4);
    if (a.anfang < Bitmap_Aufbau::Kopf || a.anfang + a.schritt * hoehe > dateigroesse)
        return std::nullopt;
    return a;
}

// The colour of a row's first pixel.
QRgb Erste_Farbe(const unsigned char* zeile)
{
    return qRgb(zeile[2], zeile[1], zeile[0]);
}

// One row of the file into its row of the picture, made transparent.
void Zeile_uebertragen(const Bitmap_Aufbau& a, const unsigned char* quelle, QRgb* ziel, QRgb schluessel)
{
    auto setzen = [schluessel](QRgb* pixel, quint32 blau_gruen_rot) {
        const QRgb farbe = blau_gruen_rot | 0xff000000u;
        *pixel = farbe == schluessel ? 0 : farbe;
    };
    int x = 0;
    // Without the shuffle, and for the row's last pixels: four 24-bit pixels
    // are three little-endian words, which takes half the work of putting
    // each together byte by byte.
    if (a.je_pixel == 3) {
        x = Zeile_24_vorweg(quelle, ziel, a.breite, schluessel);
        quelle += 3 * x;
        for (; x + 4 <= a.breite; x += 4, quelle += 12) {
            const quint32 w[3] = {qFromLittleEndian<quint32>(quelle), qFromLittleEndian<quint32>(quelle + 4),
                                  qFromLittleEndian<quint32>(quelle + 8)};
            setzen(ziel + x, w[0] & 0xffffff);
            setzen(ziel + x + 1, (w[0] >> 24 | w[1] << 8) & 0xffffff);
            setzen(ziel + x + 2, (w[1] >> 16 | w[2] << 16) & 0xffffff);
            setzen(ziel + x + 3, w[2] >> 8);
        }
    }
    for (; x < a.breite; ++x, quelle += a.je_pixel)
        setzen(ziel + x, quint32(quelle[2]) << 16 | quint32(quelle[1]) << 8 | quelle[0]);
}

// An empty picture for the reader. A large one is laid in memory that the
// system may give in huge pages: every page of new memory costs a fault when
// it is first written, on the development machine some 10 microseconds, and
// the picture of 800 pixels took 470 of them at each start, where one huge
// page of 2 MiB takes one. Where the system gives none, it is ordinary memory.
QImage Leeres_Bild(int breite, int hoehe)
{
    constexpr QImage::Format Format = QImage::Format_ARGB32_Premultiplied;
    constexpr size_t Grosse_Seite = 2 * 1024 * 1024;
    const size_t zeile = size_t(breite) * sizeof(QRgb);
    const size_t bytes = zeile * size_t(hoehe);
    if (bytes < Grosse_Seite / 2)
        return QImage(breite, hoehe, Format);
    const size_t aufgerundet = (bytes + Grosse_Seite - 1) / Grosse_Seite * Grosse_Seite;
    void* speicher = std::aligned_alloc(Grosse_Seite, aufgerundet);
    if (!speicher)
        return {};
    ::madvise(speicher, aufgerundet, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(speicher), breite, hoehe, qsizetype(zeile), Format, std::free, speicher);
}

QRgb* Bildzeile(QImage& bild, int y)
{
    return reinterpret_cast<QRgb*>(bild.scanLine(y));
}

// Such a bitmap read from its file in blocks of rows into one buffer, which
// spares the memory of the whole file: a new page of memory costs far more
// than the reading of it, at start-up a few milliseconds for the picture's
// file. A null image for any other file; a file cut short or written anew
// while it is read (a copy onto a shared folder) throws Dateiende, so that no
// picture is made of the rows of two files.
QImage In_Bloecken_lesen(Lesedatei& datei)
{
    const Lesedatei::Stand vorher = datei.Jetziger_Stand();
    if (vorher.groesse < Bitmap_Aufbau::Kopf || vorher.groesse > Hoechstens)
        return {};
    const std::optional<Bitmap_Aufbau> a = Aufbau_lesen(datei.Lesen(Bitmap_Aufbau::Kopf), vorher.groesse);
    if (!a)
        return {};
    QImage bild = Leeres_Bild(a->breite, a->hoehe);
    if (bild.isNull())
        return {};
    constexpr qint64 Block = 64 * 1024;
    const int je_block = int(std::max<qint64>(1, Block / a->schritt));
    QByteArray puffer(a->schritt * je_block, Qt::Uninitialized);
    const auto* zeilen = reinterpret_cast<const unsigned char*>(puffer.constData());

    // The bottom row first, for the transparent colour.
    datei.Springen(a->anfang + a->schritt * a->Unterste_Dateizeile());
    datei.Lesen(puffer.data(), a->schritt);
    const QRgb schluessel = Erste_Farbe(zeilen);

    datei.Springen(a->anfang);
    for (int erste = 0; erste < a->hoehe; erste += je_block) {
        const int anzahl = std::min(je_block, a->hoehe - erste);
        datei.Lesen(puffer.data(), a->schritt * anzahl);
        for (int i = 0; i < anzahl; ++i)
            Zeile_uebertragen(*a, zeilen + a->schritt * i, Bildzeile(bild, a->Bildzeile(erste + i)), schluessel);
    }
    if (datei.Jetziger_Stand() != vorher)
        throw Standardfehler::Dateiende();
    return bild;
}

} // namespace

QImage Einfaches_Bitmap_lesen(const QByteArray& bmp)
{
    const std::optional<Bitmap_Aufbau> a = Aufbau_lesen(bmp.left(Bitmap_Aufbau::Kopf), bmp.size());
    if (!a)
        return {};
    QImage bild = Leeres_Bild(a->breite, a->hoehe);
    if (bild.isNull())
        return {};
    const auto* zeilen = reinterpret_cast<const unsigned char*>(bmp.constData() + a->anfang);
    const QRgb schluessel = Erste_Farbe(zeilen + a->schritt * a->Unterste_Dateizeile());
    for (int dateizeile = 0; dateizeile < a->hoehe; ++dateizeile)
        Zeile_uebertragen(*a, zeilen + a->schritt * dateizeile, Bildzeile(bild, a->Bildzeile(dateizeile)), schluessel);
    return bild;
}

QImage Hintergrundbild_lesen(const QByteArray& bmp)
{
    const QImage schnell = Einfaches_Bitmap_lesen(bmp);
    if (!schnell.isNull())
        return schnell;
    // Of a bitmap cut short the toolkit's reader would still make a picture
    // and leave the missing rows as its memory held them; it is damaged instead.
    if (Kuerzer_als_angegeben(bmp, bmp.size()))
        return {};
    QImage bild;
    if (!bild.loadFromData(bmp, "BMP"))
        return {};
    return Transparent_machen(bild);
}

QImage Hintergrundbild_aus_Datei(const QString& datei)
{
    Lesedatei lesen(datei);
    QImage bild;
    try {
        bild = In_Bloecken_lesen(lesen);
        if (bild.isNull()) {
            lesen.Springen(0);
            bild = Hintergrundbild_lesen(lesen.Rest_lesen(Hoechstens));
        }
    } catch (const Standardfehler& fehler) {
        if (fehler.art() != Standardfehler::Art::Dateiende)
            throw;
    }
    if (bild.isNull())
        throw Standardfehler::Beschaedigt(datei);
    return bild;
}

QImage Hintergrundbild_zeichnen(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Standard_Hintergrund);

    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const QColor toene[] = {QColor(232, 238, 250), QColor(250, 244, 224), QColor(226, 244, 238), QColor(244, 232, 244)};

    // The same picture on every build: a fixed seed.
    std::mt19937 zufall(20031026);
    auto zwischen = [&zufall](double a, double b) { return std::uniform_real_distribution<double>(a, b)(zufall); };

    // Large soft discs, more of them towards the corners.
    for (int i = 0; i < 18; ++i) {
        const double r = zwischen(0.04, 0.11) * breite;
        const double x = i % 2 ? zwischen(0, 0.3) * breite : zwischen(0.7, 1) * breite;
        const double y = zwischen(0, 1) * hoehe;
        QColor farbe = toene[i % 4];
        farbe.setAlpha(150);
        maler.setPen(Qt::NoPen);
        maler.setBrush(farbe);
        maler.drawEllipse(QPointF(x, y), r, r);
    }

    // Gentle waves across the picture, like lines on a page.
    QPen feder(QColor(236, 240, 250, 170));
    feder.setWidthF(breite / 400.0);
    maler.setPen(feder);
    maler.setBrush(Qt::NoBrush);
    for (int welle = 1; welle <= 6; ++welle) {
        QPainterPath pfad;
        const double grund = hoehe * welle / 7.0;
        pfad.moveTo(0, grund);
        for (int x = 0; x <= breite; x += breite / 8)
            pfad.quadTo(x + breite / 16.0, grund + (welle % 2 ? 1 : -1) * hoehe / 40.0, x + breite / 8.0, grund);
        maler.drawPath(pfad);
    }
    maler.end();

    // The bottom-left pixel names the transparent colour.
    bild.setPixelColor(0, hoehe - 1, Standard_Hintergrund);
    return bild;
}
