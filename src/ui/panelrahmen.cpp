#include "ui/panelrahmen.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPalette>

bool Panelrahmen_zeichnen(QPainter& maler, const QRect& rechteck, const QPalette& farben, bool eingelassen,
                          int linienbreite)
{
    const int x = rechteck.x(), y = rechteck.y(), b = rechteck.width(), h = rechteck.height(), l = linienbreite;
    const bool pixelgenau = maler.device() && maler.device()->devicePixelRatioF() == 1
                            && maler.transform().type() <= QTransform::TxTranslate
                            && !maler.testRenderHint(QPainter::Antialiasing);
    if (!pixelgenau || l <= 0 || b <= 2 * l + 1 || h <= 2 * l + 1)
        return false;
    const QColor dunkel = farben.dark().color();
    const QColor hell = farben.light().color();
    // Each ring i is one pixel inside the last: its top row stops a pixel
    // short of the right edge, its left column starts below the top rows, and
    // the bottom and right, drawn last, take the corners where they meet.
    for (int i = 0; i < l; ++i) {
        maler.fillRect(x, y + i, b - 1 - i, 1, eingelassen ? dunkel : hell);
        maler.fillRect(x + i, y + l - i, 1, h - 1 - l + i, eingelassen ? dunkel : hell);
    }
    for (int i = 0; i < l; ++i) {
        maler.fillRect(x + i, y + h - 1 - i, b - i, 1, eingelassen ? hell : dunkel);
        maler.fillRect(x + b - 1 - i, y + i, 1, h - l - i, eingelassen ? hell : dunkel);
    }
    return true;
}
