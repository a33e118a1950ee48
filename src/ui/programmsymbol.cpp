/*
 * Paints the icon on a transparent image in a grid of 64 by 64 units, which the painter scales to
 * the size asked for, pen widths included. Later shapes cover earlier ones: the tile, the card,
 * then four rows of box, line and, in some, a tick.
 */
#include "ui/programmsymbol.h"

#include <QPainter>
#include <QPainterPath>

QImage Programmsymbol(int groesse)
{
    QImage bild(groesse, groesse, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.scale(groesse / 64.0, groesse / 64.0);

    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(0, 128, 128));
    maler.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    maler.setBrush(QColor(250, 250, 240));
    maler.drawRoundedRect(QRectF(11, 8, 42, 48), 4, 4);

    const bool angekreuzt[] = {true, false, true, false};
    for (int k = 0; k < 4; ++k) {
        // The rows start at 13, 24, 35 and 46; the last box ends at 53, inside the card, which
        // ends at 56.
        const double y = 13 + k * 11;
        maler.setPen(QPen(QColor(60, 60, 90), 1.5));
        maler.setBrush(Qt::white);
        maler.drawRect(QRectF(16, y, 7, 7));
        maler.setPen(QPen(QColor(150, 150, 170), 2, Qt::SolidLine, Qt::RoundCap));
        // The lines end at 48 and 42 in turn.
        maler.drawLine(QPointF(28, y + 3.5), QPointF(48 - k % 2 * 6, y + 3.5));
        if (angekreuzt[k]) {
            QPainterPath haken;
            haken.moveTo(16.5, y + 3);
            haken.lineTo(19.5, y + 6.5);
            haken.lineTo(25, y - 1.5);
            maler.setPen(QPen(QColor(220, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // The brush is still white from the box and would fill the open tick.
            maler.setBrush(Qt::NoBrush);
            maler.drawPath(haken);
        }
    }
    return bild;
}
