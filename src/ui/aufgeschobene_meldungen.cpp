#include "ui/aufgeschobene_meldungen.h"

Aufgeschobene_Meldungen::Aufgeschobene_Meldungen(Umgebung& umgebung, std::function<QWidget*()> fenster)
    : m_umgebung(umgebung), m_fenster(std::move(fenster))
{
    m_umgebung.Alle_geschlossen = [this] { Spaeter_zeigen(); };
}

Aufgeschobene_Meldungen::~Aufgeschobene_Meldungen()
{
    m_umgebung.Alle_geschlossen = {};
}

void Aufgeschobene_Meldungen::Melden(const QString& text)
{
    m_wartend << text;
    Spaeter_zeigen();
}

void Aufgeschobene_Meldungen::Zeigen()
{
    // A message that comes while one is open waits for it, and follows it.
    while (!m_wartend.isEmpty() && m_gehalten == 0 && !m_umgebung.Modal_offen())
        m_umgebung.Meldung(m_fenster(), Umgebung::Symbol::Fehler, m_wartend.takeFirst(), Umgebung::Knoepfe::Ok);
}

// Not at once: the action under way ends first, and the window shows what it
// has done before a message covers it.
void Aufgeschobene_Meldungen::Spaeter_zeigen()
{
    if (!m_wartend.isEmpty())
        QMetaObject::invokeMethod(this, [this] { Zeigen(); }, Qt::QueuedConnection);
}

Aufgeschobene_Meldungen::Halt::Halt(Aufgeschobene_Meldungen& meldungen) : m_meldungen(meldungen)
{
    ++m_meldungen.m_gehalten;
}

Aufgeschobene_Meldungen::Halt::~Halt()
{
    if (--m_meldungen.m_gehalten == 0)
        m_meldungen.Spaeter_zeigen();
}
