#include "results/ergebnisse.h"

#include <QCoreApplication>

Ergebnisse::Ergebnisse(QObject* eltern) : QObject(eltern), m_tabelle(std::make_unique<Ergebnistabelle>())
{
    m_protokollschreiber.setMaxThreadCount(1);
}

// A game that ended just before the program does still reaches the log.
Ergebnisse::~Ergebnisse()
{
    m_protokollschreiber.waitForDone();
}

void Ergebnisse::Gesamtergebnis_anhaengen(const Spielstand& stand, const Aufgabensatz& satz, const QDateTime& jetzt)
{
    m_protokollschreiber.start([this, eintrag = Neuer_Eintrag(stand, satz, jetzt)] {
        try {
            ::Gesamtergebnis_anhaengen(eintrag);
        } catch (const Standardfehler& fehler) {
            QMetaObject::invokeMethod(this, [this, fehler] { emit Protokollfehler(fehler); }, Qt::QueuedConnection);
        }
    });
}

void Ergebnisse::Protokoll_abwarten()
{
    m_protokollschreiber.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void Ergebnisse::Spiel_erfassen(const Spielstand& stand, const Aufgabensatz& satz, const QDateTime& jetzt)
{
    Einzelergebnis_erfassen(m_letztes, stand, satz, jetzt);
    Einzelergebnis_aufbauen(*m_tabelle, m_letztes, satz);
}

void Ergebnisse::Spielkopf_auffrischen(const Spielstand& stand, const Aufgabensatz& satz, const QDateTime& jetzt)
{
    ::Spielkopf_auffrischen(m_letztes, stand, satz, jetzt);
}

void Ergebnisse::Einzelergebnis_speichern(const QString& datei) const
{
    Einzelergebnis_schreiben(*m_tabelle, datei);
}

int Ergebnisse::Ergebnisdatei_laden(const QString& datei)
{
    return Einzelergebnis_laden(*m_tabelle, datei);
}

void Ergebnisse::Gesamtergebnisse_lesen()
{
    Protokoll_abwarten();
    ::Gesamtergebnisse_lesen(m_gesamtliste);
}
