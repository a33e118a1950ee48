#pragma once

#include "data/aufgabensatz_dokument.h"
#include "game/spielphase.h"
#include "game/spielregeln.h"
#include "game/spielstand.h"

#include <QObject>
#include <array>
#include <memory>
#include <optional>

// The course of a game on the task set: every task asked once in random
// order, each choice scored. A repeat plays a set of its own in place of the
// loaded one for one game; the loaded set and its saved state stay as they
// are. The main window shows it and passes on the player's ticks; the
// results follow `Beendet`.
class Spiel : public QObject {
    Q_OBJECT
public:
    // The draws of the whole run come from one generator, seeded once.
    Spiel(const Aufgabensatz_Dokument& dokument, quint64 saat, QObject* eltern = nullptr);

    const Spielstand& Stand() const { return m_stand; }
    // The set the game plays: the repeat's while one is loaded, the loaded
    // set otherwise.
    const Aufgabensatz& Satz() const { return m_wiederholung ? *m_wiederholung : m_dokument.Satz(); }
    // The repeat's set while one is loaded; nothing otherwise.
    const std::shared_ptr<const Aufgabensatz>& Wiederholung() const { return m_wiederholung; }

    // The next game plays `satz`, until it has ended and is reset. Only at
    // rest and for a set with tasks; false otherwise, and nothing changes.
    bool Wiederholung_laden(std::shared_ptr<const Aufgabensatz> satz);
    void Spielername_setzen(const QString& name) { m_stand.Spielername = name; }

    // Where the round stands; `Erlaubt` says what may be done in it, and
    // what is not allowed is refused. A game stays ended, its state still
    // holding it, until `Zuruecksetzen`; what shows the game follows the
    // phase, not the order in which the signals below reach it.
    Spielphase Phase() const { return m_phase; }
    bool Laeuft() const { return m_phase == Spielphase::Wahl_offen || m_phase == Spielphase::Ausgewertet; }
    bool Ist_beendet() const { return m_phase == Spielphase::Beendet; }
    // The number of the task the start button asks next: 1 unless a game runs.
    int Naechste_Aufgabe() const { return Laeuft() ? m_stand.Anzahl_gestellt + 1 : 1; }

    // Draws a task not yet asked in this game and opens its choice; its four
    // endings add 4 to the possible points, and a first draw begins the count
    // anew. Returns its number, or nothing when no draw is allowed now or
    // every task of the game has been asked.
    std::optional<int> Aufgabe_ziehen();

    // Scores the player's ticks on the open choice: +1 or -1 for each ending.
    // The choice on the game's last task ends the game.
    void Wahl_auswerten(const std::array<bool, 4>& angekreuzt);

    // The player stops the running game with the tasks asked so far. An open
    // choice is scored first with the ticks as they stand; when that was the
    // game's last task, the game has ended through it and not by the stop.
    void Stoppen(const std::array<bool, 4>& angekreuzt);

    // After the end has been recorded: at rest, ready for the next game,
    // on the loaded set again after a repeat. Name and points stay as they
    // were.
    void Zuruecksetzen();

signals:
    // The set the game plays is another one: a repeat loaded or over.
    void Satz_gewechselt();
    // A choice has been scored.
    void Ausgewertet(const Bewertung& bewertung);
    // The phase has changed; it is `Phase()` when this is sent.
    void Phase_geaendert(Spielphase phase);
    // The game has ended, after its last task or stopped; it is `Ist_beendet`
    // when this is sent.
    void Beendet(bool abgebrochen);

private:
    void Phase_setzen(Spielphase phase);

    const Aufgabensatz_Dokument& m_dokument;
    Zufallszahl m_zufall;
    Spielstand m_stand;
    std::shared_ptr<const Aufgabensatz> m_wiederholung;
    Spielphase m_phase = Spielphase::Ruhe;
};
