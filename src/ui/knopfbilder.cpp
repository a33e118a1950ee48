/*
 * Strokes a tick and a cross, given as paths on a 16 by 16 grid, into pixmaps of five sizes and
 * gathers them in one icon, from which Qt picks by the size needed.
 */
#include "ui/knopfbilder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

QIcon Zeichnen(const QColor& farbe, const QPainterPath& form)
{
    QIcon symbol;
    // Buttons grow with their window, and with the toolkit's own scaling.
    for (int groesse : {16, 24, 32, 48, 64}) {
        QPixmap bild(groesse, groesse);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        // At 48 pixels the factor is 3: the pen of 2.4 becomes 7.2 pixels wide.
        maler.scale(groesse / 16.0, groesse / 16.0);
        maler.setPen(QPen(farbe, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        maler.drawPath(form);
        maler.end();
        symbol.addPixmap(bild);
    }
    return symbol;
}

} // namespace

QIcon Haken()
{
    QPainterPath haken;
    haken.moveTo(2.5, 8.5);
    haken.lineTo(6.5, 12.5);
    haken.lineTo(13.5, 3.5);
    return Zeichnen(QColor(0, 140, 0), haken);
}

QIcon Kreuz()
{
    QPainterPath kreuz;
    kreuz.moveTo(3.5, 3.5);
    kreuz.lineTo(12.5, 12.5);
    // A second move starts a new stroke, so no line joins the two arms.
    kreuz.moveTo(12.5, 3.5);
    kreuz.lineTo(3.5, 12.5);
    return Zeichnen(QColor(200, 0, 0), kreuz);
}
