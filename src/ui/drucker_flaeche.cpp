/*
 * Puts a printout on a printer by building a painting surface over it and handing that surface to
 * the printout's function. Pages are measured from the printer's current layout, so the layout has
 * to be settled before the surface exists.
 */
#include "ui/drucker_flaeche.h"

#include "data/standardfehler.h"
#include "ui/schriften.h"

#include <QPrinter>

#include <cerrno>

std::shared_ptr<QPrinter> Neuer_Drucker()
{
    auto drucker = std::make_shared<QPrinter>(QPrinter::HighResolution);
    drucker->setCollateCopies(true);
    return drucker;
}

void Drucken_auf(QPrinter& drucker, const Ausdruck& ausdruck)
{
    // The orientation comes first because the surface's painter begins the first page with the
    // layout then set.
    drucker.setPageOrientation(QPageLayout::Portrait);
    Drucker_Flaeche flaeche(drucker);
    ausdruck(flaeche);
}

Drucker_Flaeche::Drucker_Flaeche(QPrinter& drucker) : Maler_Flaeche(drucker), m_drucker(drucker)
{
    if (!m_maler.isActive())
        throw Standardfehler::Aus_Fehlernummer(EIO);
}

int Drucker_Flaeche::Seitenbreite() const
{
    return m_drucker.pageLayout().paintRectPixels(m_drucker.resolution()).width();
}

int Drucker_Flaeche::Seitenhoehe() const
{
    return m_drucker.pageLayout().paintRectPixels(m_drucker.resolution()).height();
}

void Drucker_Flaeche::Neue_Seite()
{
    // Linienzug_zeichnen comes before newPage, so that what it draws lands on the page being left.
    Linienzug_zeichnen();
    m_drucker.newPage();
}

QFont Drucker_Flaeche::Schrift(int punkte) const
{
    // The designed printer font, "Arial", is Liberation Sans with its metrics.
    return Fensterschrift(punkte);
}
