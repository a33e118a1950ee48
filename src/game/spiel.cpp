#include "game/spiel.h"

Spiel::Spiel(const Aufgabensatz_Dokument& dokument, quint64 saat, QObject* eltern)
    : QObject(eltern), m_dokument(dokument), m_zufall(Zufallsgenerator(saat))
{
}

std::optional<int> Spiel::Aufgabe_ziehen()
{
    if (m_beendet)
        return std::nullopt;
    m_stand.Anzahl_Spiel = Anzahl(m_dokument.Satz());
    if (m_stand.Anzahl_gestellt >= m_stand.Anzahl_Spiel)
        return std::nullopt;
    if (m_stand.Anzahl_gestellt == 0) {
        m_stand.Punkte = 0;
        m_stand.Punkte_moeglich = 0;
    }
    const int c = Aufgabe_auslosen(m_stand.Anzahl_Spiel, m_stand, m_zufall);
    m_stand.Wahl_ausgewertet = false;
    ++m_stand.Anzahl_gestellt;
    m_stand.Punkte_moeglich += 4;
    m_stand.Reihenfolge[m_stand.Anzahl_gestellt] = c;
    m_stand.Aktuelle_Aufgabe = c;
    return c;
}

void Spiel::Wahl_auswerten(const std::array<bool, 4>& angekreuzt)
{
    if (!Laeuft())
        return; // an ended game is scored no more
    m_stand.Wahl_ausgewertet = true;
    const int t = m_stand.Aktuelle_Aufgabe;
    const Aufgabe& aufgabe = m_dokument.Satz().Nr(t);
    for (int k = 1; k <= 4; ++k) {
        m_stand.Loesung_wf[t][k] = Wf(Ist_wahr(aufgabe, k));
        m_stand.Wahl_wf[t][k] = Wf(angekreuzt[k - 1]);
    }
    const Bewertung bewertung = Wahl_bewerten(aufgabe, angekreuzt);
    m_stand.Punkte += bewertung.punkte;
    emit Ausgewertet(bewertung);
    if (m_stand.Anzahl_gestellt == m_stand.Anzahl_Spiel) {
        m_beendet = true;
        emit Beendet(false);
    }
}

void Spiel::Abbrechen()
{
    if (!Laeuft())
        return;
    m_beendet = true;
    emit Beendet(true);
}

void Spiel::Zuruecksetzen()
{
    m_stand.Anzahl_gestellt = 0;
    m_beendet = false;
    emit Bereit();
}
