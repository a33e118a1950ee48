#pragma once

#include "ui/umgebung.h"

#include <QString>
#include <functional>

class Aufgeschobene_Meldungen;
class Spiel;
class QWidget;

// The end of a game, after its last task or a stop: the game is recorded,
// the player is asked whether to save its result, and the game goes back to
// rest. A log entry that fails meanwhile is told after that dialogue.
class Spielende {
public:
    // What the results do with an ended game.
    struct Aufzeichnung {
        // The log entry, the last-game record and the result table.
        std::function<void()> Erfassen;
        // The result table into the result file chosen.
        std::function<void(const QString& datei)> Speichern;
        // Once it is recorded, before the next game: the record's head from
        // the game as it stands.
        std::function<void()> Abschliessen;
    };

    // The questions are asked over the window `fenster` gives.
    Spielende(Umgebung& umgebung, Spiel& spiel, Aufgeschobene_Meldungen& meldungen,
              std::function<QWidget*()> fenster, Aufzeichnung aufzeichnung);

    // For the game's `Beendet`.
    void Spiel_beendet(bool abgebrochen);

    // The save dialog for the result file, which remembers the file saved last.
    Umgebung::Dateidialog Ergebnis_speichern{QStringLiteral("ERG (*.ERG *.erg)"), QStringLiteral("ERG"), {}, {}};

private:
    Umgebung& m_umgebung;
    Spiel& m_spiel;
    Aufgeschobene_Meldungen& m_meldungen;
    std::function<QWidget*()> m_fenster;
    Aufzeichnung m_aufzeichnung;
};
