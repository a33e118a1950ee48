#include "ui/hintergrundbild.h"

#include <QPainter>
#include <QPainterPath>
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

QImage Hintergrundbild_zeichnen(int breite, int hoehe)
{
    const QColor schluessel(100, 100, 150);
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(schluessel);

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
    bild.setPixelColor(0, hoehe - 1, schluessel);
    return bild;
}
