/*
 * Runs one game as a small state machine: drawing opens a choice, scoring or stopping closes it,
 * and a reset returns to rest. Each step first asks whether the phase permits it, then changes the
 * state, and only then sends signals, because a handler may call back and even reset the game
 * before the emit returns.
 */
#include "game/spiel.h"

Spiel::Spiel(const Aufgabensatz_Dokument& dokument, quint64 saat, QObject* eltern)
    : QObject(eltern), m_dokument(dokument), m_zufall(Zufallsgenerator(saat))
{
}

void Spiel::Phase_setzen(Spielphase phase)
{
    m_phase = phase;
    emit Phase_geaendert(phase);
}

bool Spiel::Wiederholung_laden(std::shared_ptr<const Aufgabensatz> satz)
{
    if (m_phase != Spielphase::Ruhe || !satz || Anzahl(*satz) == 0)
        return false;
    // A shared pointer keeps the repeat's set alive for the whole game, whoever else lets go of
    // it.
    m_wiederholung = std::move(satz);
    emit Satz_gewechselt();
    return true;
}

std::optional<int> Spiel::Aufgabe_ziehen()
{
    if (!Erlaubt(m_phase, Spielaktion::Aufgabe_ziehen))
        return std::nullopt;
    m_stand.Anzahl_Spiel = Anzahl(Satz());
    if (m_stand.Anzahl_gestellt >= m_stand.Anzahl_Spiel)
        return std::nullopt;
    // Points are cleared at the first draw and not at the reset, so the last score stays readable
    // between games.
    if (m_stand.Anzahl_gestellt == 0) {
        m_stand.Punkte = 0;
        m_stand.Punkte_moeglich = 0;
    }
    const int c = Aufgabe_auslosen(m_stand.Anzahl_Spiel, m_stand, m_zufall);
    // Counted up before the store, as Reihenfolge starts at 1: the first draw goes to element 1.
    ++m_stand.Anzahl_gestellt;
    m_stand.Punkte_moeglich += 4;
    m_stand.Reihenfolge[m_stand.Anzahl_gestellt] = c;
    m_stand.Aktuelle_Aufgabe = c;
    Phase_setzen(Spielphase::Wahl_offen);
    return c;
}

void Spiel::Wahl_auswerten(const std::array<bool, 4>& angekreuzt)
{
    if (!Erlaubt(m_phase, Spielaktion::Wahl_auswerten))
        return; // no task drawn, its choice scored already, or the game over
    const int t = m_stand.Aktuelle_Aufgabe;
    const Aufgabe& aufgabe = Satz().Nr(t);
    for (int k = 1; k <= 4; ++k) {
        m_stand.Loesung_wf[t][k] = Wf(Ist_wahr(aufgabe, k));
        m_stand.Wahl_wf[t][k] = Wf(angekreuzt[k - 1]);
    }
    const Bewertung bewertung = Wahl_bewerten(aufgabe, angekreuzt);
    m_stand.Punkte += bewertung.punkte;
    // Kept in a local, since a handler of the signals below may reset the count to 0.
    const bool letzte = m_stand.Anzahl_gestellt == m_stand.Anzahl_Spiel;
    // Set without Phase_setzen so that Ausgewertet is sent first, with the new phase already in
    // place.
    m_phase = letzte ? Spielphase::Beendet : Spielphase::Ausgewertet;
    emit Ausgewertet(bewertung);
    emit Phase_geaendert(m_phase);
    if (letzte)
        emit Beendet(false);
}

void Spiel::Stoppen(const std::array<bool, 4>& angekreuzt)
{
    if (!Erlaubt(m_phase, Spielaktion::Stoppen))
        return;
    if (m_phase == Spielphase::Wahl_offen) {
        Wahl_auswerten(angekreuzt);
        // The last task's choice has ended the game, which may already have
        // been recorded and reset meanwhile.
        if (m_phase != Spielphase::Ausgewertet)
            return;
    }
    Phase_setzen(Spielphase::Beendet);
    emit Beendet(true);
}

void Spiel::Zuruecksetzen()
{
    if (!Erlaubt(m_phase, Spielaktion::Zuruecksetzen))
        return;
    m_stand.Anzahl_gestellt = 0;
    // Remembered before the pointer is dropped; the signal goes out last, when Satz() gives the
    // loaded set again.
    const bool nach_wiederholung = m_wiederholung != nullptr;
    m_wiederholung.reset();
    Phase_setzen(Spielphase::Ruhe);
    if (nach_wiederholung)
        emit Satz_gewechselt();
}
