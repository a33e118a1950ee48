/*
 * Turns canvas calls into painting with a QPainter. Bewegen and Linie_bis only gather a path;
 * Linienzug_zeichnen strokes it when a move, a text, a new pen width or the destructor calls for
 * it.
 */
#include "ui/maler_flaeche.h"

#include "ui/runden.h"
#include "ui/schriften.h"

#include <QFontMetrics>
#include <QWidget>

Maler_Flaeche::Maler_Flaeche(QPaintDevice& geraet) : m_geraet(geraet)
{
    // If painting cannot begin, the pen stays unset and the destructor has nothing to finish.
    // Schrift is still pure virtual here, so no font can be chosen yet.
    if (m_maler.begin(&m_geraet))
        m_maler.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

Maler_Flaeche::~Maler_Flaeche()
{
    if (!m_maler.isActive())
        return;
    Linienzug_zeichnen();
    m_maler.end();
}

void Maler_Flaeche::Schrift_setzen(const QString&, int punkte)
{
    m_maler.setFont(Schrift(punkte));
}

void Maler_Flaeche::Stiftbreite_setzen(int pixel)
{
    // The gathered lines belong to the old width and must be stroked before the pen changes.
    Linienzug_zeichnen();
    QPen stift = m_maler.pen();
    stift.setWidth(pixel);
    m_maler.setPen(stift);
}

void Maler_Flaeche::Text(const QPoint& oben_links, const QString& text)
{
    Linienzug_zeichnen();
    // The caller gives the top left corner but drawText wants the baseline, hence the ascent.
    m_maler.drawText(oben_links + QPoint(0, m_maler.fontMetrics().ascent()), text);
}

void Maler_Flaeche::Bewegen(const QPoint& punkt)
{
    Linienzug_zeichnen();
    m_linienzug.moveTo(punkt);
}

void Maler_Flaeche::Linie_bis(const QPoint& punkt)
{
    m_linienzug.lineTo(punkt);
}

void Maler_Flaeche::Linienzug_zeichnen()
{
    // A lone move is one element, so without a line nothing is stroked.
    if (m_linienzug.elementCount() > 1) {
        const QPointF anfang = m_linienzug.elementAt(0);
        if (m_linienzug.currentPosition() == anfang)
            m_linienzug.closeSubpath();
        m_maler.strokePath(m_linienzug, m_maler.pen());
    }
    // The pen stays where the lines ended.
    m_linienzug = QPainterPath(m_linienzug.currentPosition());
}

int Maler_Flaeche::Textbreite(const QString& text, int punkte) const
{
    // Measures in the size asked for, whatever font the painter has set.
    return QFontMetrics(Schrift(punkte), &m_geraet).horizontalAdvance(text);
}

int Maler_Flaeche::Zeilenhoehe(int punkte) const
{
    return QFontMetrics(Schrift(punkte), &m_geraet).height();
}

Bildschirm_Flaeche::Bildschirm_Flaeche(QWidget& fenster, int seitenhoehe)
    : Maler_Flaeche(fenster), m_breite(fenster.width()), m_seitenhoehe(seitenhoehe)
{
    m_maler.setRenderHint(QPainter::Antialiasing);
    m_maler.setRenderHint(QPainter::TextAntialiasing);
}

int Bildschirm_Flaeche::Seitenbreite() const
{
    return m_breite;
}

QFont Bildschirm_Flaeche::Schrift(int punkte) const
{
    // 72 points an inch, 8 inches across the page.
    QFont schrift = Fensterschrift(punkte);
    // On a widget 1152 pixels wide, 10 points become 10 * 1152 / 576 = 20 pixels. The lower bound
    // of 1 matters because Qt refuses a pixel size of 0.
    schrift.setPixelSize(std::max(1, Runden(punkte * m_breite / (8.0 * 72))));
    return schrift;
}
