/*
 * Draws texts and lines with one QPainter that stays open on the printer from the constructor to
 * the destructor. Font and pen width hold until they are set again; a text hangs from its top left
 * corner, and a line runs from the remembered pen position, which then moves to the line's end.
 * Page size and text widths are taken from the same printer, so layout and drawing share one pixel
 * scale.
 */
#include "printing/drucker_flaeche.h"

#include "data/standardfehler.h"
#include "ui/schriften.h"

#include <QFontMetrics>
#include <QPrinter>

#include <cerrno>

namespace {

QFont Druckschrift(int punkte)
{
    // The designed printer font, "Arial", is Liberation Sans with its metrics.
    return Fensterschrift(punkte);
}

} // namespace

Drucker_Flaeche::Drucker_Flaeche(QPrinter& drucker) : m_drucker(drucker)
{
    if (!m_maler.begin(&m_drucker))
        throw Standardfehler::Aus_Fehlernummer(EIO);
    m_maler.setPen(QPen(Qt::black, 1));
}

Drucker_Flaeche::~Drucker_Flaeche()
{
    m_maler.end();
}

int Drucker_Flaeche::Seitenbreite() const
{
    return m_drucker.pageLayout().paintRectPixels(m_drucker.resolution()).width();
}

int Drucker_Flaeche::Seitenhoehe() const
{
    return m_drucker.pageLayout().paintRectPixels(m_drucker.resolution()).height();
}

void Drucker_Flaeche::Schrift_setzen(const QString&, int punkte)
{
    m_maler.setFont(Druckschrift(punkte));
}

void Drucker_Flaeche::Stiftbreite_setzen(int pixel)
{
    QPen stift = m_maler.pen();
    stift.setWidth(pixel);
    m_maler.setPen(stift);
}

void Drucker_Flaeche::Text(const QPoint& oben_links, const QString& text)
{
    // drawText wants the baseline, so the ascent of the font set last is added to the top edge.
    m_maler.drawText(oben_links + QPoint(0, m_maler.fontMetrics().ascent()), text);
}

void Drucker_Flaeche::Bewegen(const QPoint& punkt)
{
    m_stift_bei = punkt;
}

void Drucker_Flaeche::Linie_bis(const QPoint& punkt)
{
    m_maler.drawLine(m_stift_bei, punkt);
    m_stift_bei = punkt;
}

void Drucker_Flaeche::Neue_Seite()
{
    m_drucker.newPage();
}

int Drucker_Flaeche::Textbreite(const QString& text, int punkte) const
{
    // Measures with the printer's metrics and leaves the painter's font alone, so a size can be
    // tried before it is set.
    return QFontMetrics(Druckschrift(punkte), &m_drucker).horizontalAdvance(text);
}
