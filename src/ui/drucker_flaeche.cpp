#include "ui/drucker_flaeche.h"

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

std::shared_ptr<QPrinter> Neuer_Drucker()
{
    auto drucker = std::make_shared<QPrinter>(QPrinter::HighResolution);
    drucker->setCollateCopies(true);
    return drucker;
}

void Drucken_auf(QPrinter& drucker, const Ausdruck& ausdruck)
{
    drucker.setPageOrientation(QPageLayout::Portrait);
    Drucker_Flaeche flaeche(drucker);
    ausdruck(flaeche);
}

Drucker_Flaeche::Drucker_Flaeche(QPrinter& drucker) : m_drucker(drucker)
{
    if (!m_maler.begin(&m_drucker))
        throw Standardfehler::Aus_Fehlernummer(EIO);
    m_maler.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

Drucker_Flaeche::~Drucker_Flaeche()
{
    Linienzug_zeichnen();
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
    Linienzug_zeichnen();
    QPen stift = m_maler.pen();
    stift.setWidth(pixel);
    m_maler.setPen(stift);
}

void Drucker_Flaeche::Text(const QPoint& oben_links, const QString& text)
{
    Linienzug_zeichnen();
    m_maler.drawText(oben_links + QPoint(0, m_maler.fontMetrics().ascent()), text);
}

void Drucker_Flaeche::Bewegen(const QPoint& punkt)
{
    Linienzug_zeichnen();
    m_linienzug.moveTo(punkt);
}

void Drucker_Flaeche::Linie_bis(const QPoint& punkt)
{
    m_linienzug.lineTo(punkt);
}

void Drucker_Flaeche::Linienzug_zeichnen()
{
    if (m_linienzug.elementCount() > 1) {
        const QPointF anfang = m_linienzug.elementAt(0);
        if (m_linienzug.currentPosition() == anfang)
            m_linienzug.closeSubpath();
        m_maler.strokePath(m_linienzug, m_maler.pen());
    }
    // The pen stays where the lines ended.
    m_linienzug = QPainterPath(m_linienzug.currentPosition());
}

void Drucker_Flaeche::Neue_Seite()
{
    Linienzug_zeichnen();
    m_drucker.newPage();
}

int Drucker_Flaeche::Textbreite(const QString& text, int punkte) const
{
    return QFontMetrics(Druckschrift(punkte), &m_drucker).horizontalAdvance(text);
}

int Drucker_Flaeche::Zeilenhoehe(int punkte) const
{
    return QFontMetrics(Druckschrift(punkte), &m_drucker).height();
}
