#pragma once

#include "data/aufgabensatz.h"
#include "game/spielstand.h"
#include "results/einzelergebnis.h"
#include "results/gesamtergebnis.h"

#include <QDateTime>
#include <QObject>
#include <memory>

// What the games leave behind: the last game, its result table, and the log
// of the last games as last read. The results windows show them.
class Ergebnisse : public QObject {
    Q_OBJECT
public:
    explicit Ergebnisse(QObject* eltern = nullptr);
    ~Ergebnisse() override;

    const Aufgezeichnetes_Spiel& Letztes_Spiel() const { return m_letztes; }
    const Ergebnistabelle& Einzelergebnis() const { return *m_tabelle; }
    const Gesamtergebnisliste& Gesamtliste() const { return m_gesamtliste; }

    // A game that has just ended: its entry in the log, whose error throws
    // and leaves the log as it was.
    void Gesamtergebnis_anhaengen(const Spielstand& stand, const Aufgabensatz& satz, const QDateTime& jetzt);
    // Then the game into the last-game record and the result table.
    void Spiel_erfassen(const Spielstand& stand, const Aufgabensatz& satz, const QDateTime& jetzt);
    // Once it is recorded, before the next game: name, topic, time and
    // points of the record from the game as it stands.
    void Spielkopf_auffrischen(const Spielstand& stand, const Aufgabensatz& satz, const QDateTime& jetzt);

    // The result table into a result file.
    void Einzelergebnis_speichern(const QString& datei) const;
    // A result file into the result table; returns its number of tasks. An
    // error throws and leaves the table as it was.
    int Ergebnisdatei_laden(const QString& datei);

    // The log as it is now; an error throws and leaves the list as it was.
    void Gesamtergebnisse_lesen();

private:
    Aufgezeichnetes_Spiel m_letztes;
    std::unique_ptr<Ergebnistabelle> m_tabelle;
    Gesamtergebnisliste m_gesamtliste;
};
