#pragma once

#include "data/aufgabensatz_dokument.h"
#include "game/spielregeln.h"
#include "game/spielstand.h"

#include <QObject>
#include <array>
#include <optional>

// The course of a game on the task set: every task asked once in random
// order, each choice scored. The main window shows it and passes on the
// player's ticks; the results follow `Beendet`.
class Spiel : public QObject {
    Q_OBJECT
public:
    // The draws of the whole run come from one generator, seeded once.
    Spiel(const Aufgabensatz_Dokument& dokument, quint64 saat, QObject* eltern = nullptr);

    const Spielstand& Stand() const { return m_stand; }
    void Spielername_setzen(const QString& name) { m_stand.Spielername = name; }

    // A game passes through three states: ready (no task asked yet), running
    // from the first draw, and ended after its last task or a stop. It stays
    // ended, its state still holding it, until `Zuruecksetzen`; what shows the
    // game follows these states, not the order in which the signals below
    // reach it.
    bool Laeuft() const { return m_stand.Anzahl_gestellt != 0 && !m_beendet; }
    bool Ist_beendet() const { return m_beendet; }
    // The number of the task the start button asks next: 1 unless a game runs.
    int Naechste_Aufgabe() const { return Laeuft() ? m_stand.Anzahl_gestellt + 1 : 1; }

    // Draws a task not yet asked in this game; its four endings add 4 to the
    // possible points, and a first draw begins the count anew. Returns its
    // number, or nothing when every task of the game has been asked or the
    // game has ended and waits to be reset.
    std::optional<int> Aufgabe_ziehen();

    // Scores the player's ticks on the task drawn: +1 or -1 for each ending.
    // The choice on the game's last task ends the game; an ended game takes
    // no choice.
    void Wahl_auswerten(const std::array<bool, 4>& angekreuzt);

    // The player stops the running game with the tasks asked so far.
    void Abbrechen();

    // After the end has been recorded: ready for the next game. Name and
    // points stay as they were.
    void Zuruecksetzen();

signals:
    // A choice has been scored.
    void Ausgewertet(const Bewertung& bewertung);
    // The game has ended, after its last task or stopped; it is `Ist_beendet`
    // when this is sent.
    void Beendet(bool abgebrochen);
    // Ready for the next game.
    void Bereit();

private:
    const Aufgabensatz_Dokument& m_dokument;
    Zufallszahl m_zufall;
    Spielstand m_stand;
    bool m_beendet = false;
};
