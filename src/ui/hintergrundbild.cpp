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
#include <random>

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
    constexpr qsizetype Hoechstens = 64 * 1024 * 1024;
    const QImage bild = Hintergrundbild_lesen(Lesedatei(datei).Rest_lesen(Hoechstens));
    if (bild.isNull())
        throw Standardfehler::Beschaedigt(datei);
    return bild;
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

} // namespace

// An uncompressed bitmap of 24 or 32 bits a pixel with the plain 40-byte header.
QImage Einfaches_Bitmap_lesen(const QByteArray& bmp)
{
    constexpr qsizetype Dateikopf = 14, Infokopf = 40;
    constexpr qint64 Groesste_Seite = 20000;
    if (bmp.size() < Dateikopf + Infokopf || !bmp.startsWith("BM") || Le(bmp, 14, 4) != Infokopf)
        return {};
    const auto breite = qint32(Le(bmp, 18, 4));
    const auto hoehe_roh = qint32(Le(bmp, 22, 4));
    const int bits = int(Le(bmp, 28, 2));
    if (Le(bmp, 26, 2) != 1 || Le(bmp, 30, 4) != 0 || (bits != 24 && bits != 32))
        return {};
    const bool von_oben = hoehe_roh < 0;
    const qint64 hoehe = von_oben ? -qint64(hoehe_roh) : hoehe_roh;
    if (breite <= 0 || breite > Groesste_Seite || hoehe <= 0 || hoehe > Groesste_Seite)
        return {};
    const qint64 schritt = (qint64(breite) * bits + 31) / 32 * 4;
    const qint64 anfang = Le(bmp, 10, 4);
    if (anfang < Dateikopf + Infokopf || anfang + schritt * hoehe > bmp.size())
        return {};

    QImage bild(breite, int(hoehe), QImage::Format_ARGB32_Premultiplied);
    if (bild.isNull())
        return {};
    const int je_pixel = bits / 8;
    auto zeile_der_datei = [&](qint64 y) {
        return reinterpret_cast<const unsigned char*>(bmp.constData() + anfang + schritt * (von_oben ? y : hoehe - 1 - y));
    };
    const unsigned char* unten = zeile_der_datei(hoehe - 1);
    const QRgb schluessel = qRgb(unten[2], unten[1], unten[0]);
    auto setzen = [schluessel](QRgb* ziel, quint32 blau_gruen_rot) {
        const QRgb farbe = blau_gruen_rot | 0xff000000u;
        *ziel = farbe == schluessel ? 0 : farbe;
    };
    for (qint64 y = 0; y < hoehe; ++y) {
        const unsigned char* quelle = zeile_der_datei(y);
        auto* ziel = reinterpret_cast<QRgb*>(bild.scanLine(int(y)));
        int x = 0;
        // Without the shuffle, and for the row's last pixels: four 24-bit
        // pixels are three little-endian words, which takes half the work of
        // putting each together byte by byte.
        if (je_pixel == 3) {
            x = Zeile_24_vorweg(quelle, ziel, breite, schluessel);
            quelle += 3 * x;
            for (; x + 4 <= breite; x += 4, quelle += 12) {
                const quint32 w[3] = {qFromLittleEndian<quint32>(quelle), qFromLittleEndian<quint32>(quelle + 4),
                                      qFromLittleEndian<quint32>(quelle + 8)};
                setzen(ziel + x, w[0] & 0xffffff);
                setzen(ziel + x + 1, (w[0] >> 24 | w[1] << 8) & 0xffffff);
                setzen(ziel + x + 2, (w[1] >> 16 | w[2] << 16) & 0xffffff);
                setzen(ziel + x + 3, w[2] >> 8);
            }
        }
        for (; x < breite; ++x, quelle += je_pixel)
            setzen(ziel + x, quint32(quelle[2]) << 16 | quint32(quelle[1]) << 8 | quelle[0]);
    }
    return bild;
}

QImage Hintergrundbild_lesen(const QByteArray& bmp)
{
    // A bitmap shorter than the size its header gives was cut short, or is
    // being copied onto a shared folder right now. The toolkit's reader would
    // still make a picture of it and leave the missing rows as its memory
    // held them; it is damaged instead.
    constexpr qsizetype Dateigroesse_bis = 6;
    if (bmp.size() >= Dateigroesse_bis && Le(bmp, 2, 4) > quint64(bmp.size()))
        return {};
    const QImage schnell = Einfaches_Bitmap_lesen(bmp);
    if (!schnell.isNull())
        return schnell;
    QImage bild;
    if (!bild.loadFromData(bmp, "BMP"))
        return {};
    return Transparent_machen(bild);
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
