#include "results/ergebnisse.h"

Ergebnisse::Ergebnisse(QObject* eltern) : QObject(eltern), m_tabelle(std::make_unique<Ergebnistabelle>())
{
}

Ergebnisse::~Ergebnisse() = default;

void Ergebnisse::Gesamtergebnis_anhaengen(const Spielstand& stand, const Aufgabensatz& satz, const QDateTime& jetzt)
{
    ::Gesamtergebnis_anhaengen(Neuer_Eintrag(stand, satz, jetzt));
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
    ::Gesamtergebnisse_lesen(m_gesamtliste);
}
