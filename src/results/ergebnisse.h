#pragma once

#include "data/aufgabensatz.h"
#include "data/standardfehler.h"
#include "game/spielstand.h"
#include "results/einzelergebnis.h"
#include "results/gesamtergebnis.h"

#include <QDateTime>
#include <QObject>
#include <QThreadPool>
#include <chrono>
#include <functional>
#include <memory>

// What the games leave behind: the last game, its result table, and the log
// of the last games as last read. The results windows show them.
class Ergebnisse : public QObject {
    Q_OBJECT
public:
    // What writes an entry into the log; the program's appends it to the log
    // of the working folder.
    using Protokollschreiber = std::function<void(const Gesamtergebnis&)>;

    explicit Ergebnisse(QObject* eltern = nullptr, Protokollschreiber schreiber = {});
    // A game that ended just before the program does still reaches the log.
    ~Ergebnisse() override;

    const Aufgezeichnetes_Spiel& Letztes_Spiel() const { return m_letztes; }
    const Ergebnistabelle& Einzelergebnis() const { return *m_tabelle; }
    const Gesamtergebnisliste& Gesamtliste() const { return m_gesamtliste; }

    // A game that has just ended: its entry is written into the log in the
    // background, so that neither the disk's syncs nor another program that
    // holds the log keep the player waiting. An entry that cannot be written
    // leaves the log as it was and is told by Protokollfehler, whatever the
    // writer threw.
    void Gesamtergebnis_anhaengen(const Spielstand& stand, const Aufgabensatz& satz, const QDateTime& jetzt);
    // Then the game into the last-game record and the result table. A game
    // played from a set of its own, a repeat, keeps that set for its texts.
    void Spiel_erfassen(const Spielstand& stand, const Aufgabensatz& satz, const QDateTime& jetzt,
                        std::shared_ptr<const Aufgabensatz> eigener_satz = {});
    // Once it is recorded, before the next game: name, topic, time and
    // points of the record from the game as it stands.
    void Spielkopf_auffrischen(const Spielstand& stand, const Aufgabensatz& satz, const QDateTime& jetzt);

    // The result table into a result file.
    void Einzelergebnis_speichern(const QString& datei) const;
    // A result file into the result table; returns its number of tasks. An
    // error throws and leaves the table as it was.
    int Ergebnisdatei_laden(const QString& datei);

    // The log as it is now, the entries handed over included; an error
    // throws and leaves the list as it was.
    void Gesamtergebnisse_lesen();
    // Waits at most `hoechstens` until every entry handed over is in the log
    // or refused; true when so, and then its errors have been told.
    bool Protokoll_abwarten(std::chrono::milliseconds hoechstens = std::chrono::milliseconds::max());

signals:
    // The message for the player, in the thread the results live in.
    void Protokollfehler(const QString& meldung);
    // The last-game record and the result table hold a game just recorded,
    // or its head has been brought up to date.
    void Spiel_aufgezeichnet();
    // The list holds the log as just read.
    void Gesamtliste_gelesen();

private:
    Aufgezeichnetes_Spiel m_letztes;
    std::unique_ptr<Ergebnistabelle> m_tabelle;
    Gesamtergebnisliste m_gesamtliste;
    Protokollschreiber m_schreiber;
    // One thread, so that the entries reach the log in the order of the games.
    QThreadPool m_protokollschreiber;
};
