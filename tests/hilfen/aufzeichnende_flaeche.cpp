/*
 * Records whatever is drawn through the drawing-surface interface in a shared record instead of
 * printing it. The setters only change the surface's own state; each text or line then copies the
 * font, size and pen in force at that moment, together with the current page. Font and pen must
 * therefore be set before the drawing they are meant for. The record is held by shared pointer, so
 * it can be queried after the surface is gone, and its queries return copies in drawing order.
 */
#include "aufzeichnende_flaeche.h"

#include "ui/schriften.h"

#include <QFontMetrics>

QList<Gezeichnet> Druckprotokoll::Auf_Seite(int seite) const
{
    QList<Gezeichnet> auswahl;
    for (const Gezeichnet& g : zeichnungen)
        if (g.seite == seite)
            auswahl << g;
    return auswahl;
}

QList<Gezeichnet> Druckprotokoll::Texte() const
{
    QList<Gezeichnet> auswahl;
    for (const Gezeichnet& g : zeichnungen)
        if (g.art == Gezeichnet::Art::Text)
            auswahl << g;
    return auswahl;
}

QList<Gezeichnet> Druckprotokoll::Linien() const
{
    QList<Gezeichnet> auswahl;
    for (const Gezeichnet& g : zeichnungen)
        if (g.art == Gezeichnet::Art::Linie)
            auswahl << g;
    return auswahl;
}

Gezeichnet Druckprotokoll::Text(const QString& text) const
{
    for (const Gezeichnet& g : zeichnungen)
        if (g.art == Gezeichnet::Art::Text && g.text == text)
            return g;
    // qFatal does not return, so no value is needed here for a missing text.
    qFatal("Text %s nicht gedruckt", qPrintable(text));
}

QStringList Druckprotokoll::Texte_auf_Seite(int seite) const
{
    QStringList texte;
    for (const Gezeichnet& g : zeichnungen)
        if (g.art == Gezeichnet::Art::Text && g.seite == seite)
            texte << g.text;
    return texte;
}

std::shared_ptr<Druckprotokoll> Neues_Druckprotokoll(int seitenbreite)
{
    auto protokoll = std::make_shared<Druckprotokoll>();
    protokoll->seitenbreite = seitenbreite;
    // Multiplies before dividing, since the division is in whole numbers: 2400 * 17 / 12 gives
    // 3400.
    protokoll->seitenhoehe = seitenbreite * 17 / 12;
    return protokoll;
}

Aufzeichnende_Flaeche::Aufzeichnende_Flaeche(std::shared_ptr<Druckprotokoll> protokoll)
    : m_protokoll(std::move(protokoll))
{
}

Aufzeichnende_Flaeche::~Aufzeichnende_Flaeche()
{
    // Set only when the surface is destroyed; whoever still holds the record can tell from it that
    // drawing has ended.
    m_protokoll->beendet = true;
}

void Aufzeichnende_Flaeche::Schrift_setzen(const QString& name, int punkte)
{
    m_schrift = name;
    m_punkte = punkte;
}

void Aufzeichnende_Flaeche::Text(const QPoint& oben_links, const QString& text)
{
    m_protokoll->zeichnungen << Gezeichnet{Gezeichnet::Art::Text, m_protokoll->seiten, oben_links, oben_links, text,
                                           m_schrift, m_punkte, m_stift};
}

void Aufzeichnende_Flaeche::Linie_bis(const QPoint& punkt)
{
    m_protokoll->zeichnungen << Gezeichnet{Gezeichnet::Art::Linie, m_protokoll->seiten, m_bei, punkt, {}, m_schrift,
                                           m_punkte, m_stift};
    // The end becomes the next start, so successive calls draw a connected line without moving in
    // between.
    m_bei = punkt;
}

namespace {

QFontMetrics Masse(int seitenbreite, int punkte)
{
    // A point is 1/72 inch and the width stands for 8 inches: 2400 pixels give 300 per inch, so 12
    // points become 50 pixels.
    const double pixel_je_punkt = seitenbreite / 8.0 / 72.0;
    QFont schrift = Schrift(1, false);
    schrift.setPixelSize(qRound(punkte * pixel_je_punkt));
    return QFontMetrics(schrift);
}

} // namespace

// Measures at the size passed in; the font name and size set for drawing have no influence.
int Aufzeichnende_Flaeche::Textbreite(const QString& text, int punkte) const
{
    return Masse(m_protokoll->seitenbreite, punkte).horizontalAdvance(text);
}

int Aufzeichnende_Flaeche::Zeilenhoehe(int punkte) const
{
    return Masse(m_protokoll->seitenbreite, punkte).height();
}
