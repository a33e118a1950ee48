/*
 * Keeps the last game, its result table and the log list, and tells the windows by signals when
 * they change. Log entries are written by a pool thread, while everything else runs in the
 * caller's thread. Whoever needs the log complete waits for that thread first, as
 * Gesamtergebnisse_lesen does.
 */
#include "results/ergebnisse.h"

#include <QCoreApplication>

#include <exception>

namespace {

// For what the program does not expect to go wrong: it still says which
// entry is missing.
const QString Eintrag_fehlt = QStringLiteral("Das Gesamt-Ergebnis dieses Durchgangs konnte nicht gespeichert werden.");

} // namespace

Ergebnisse::Ergebnisse(QObject* eltern, Protokollschreiber schreiber)
    : QObject(eltern), m_tabelle(std::make_unique<Ergebnistabelle>()),
      m_schreiber(schreiber ? std::move(schreiber) : [](const Gesamtergebnis& eintrag) { ::Gesamtergebnis_anhaengen(eintrag); })
{
    m_protokollschreiber.setMaxThreadCount(1);
}

Ergebnisse::~Ergebnisse()
{
    // The jobs use this object and its m_schreiber, so they must be finished before the members
    // go.
    m_protokollschreiber.waitForDone();
}

void Ergebnisse::Gesamtergebnis_anhaengen(const Spielstand& stand, const Aufgabensatz& satz, const QDateTime& jetzt)
{
    // The entry is made here, in the caller's thread, and the job owns it; the game and the task
    // set may change while it waits its turn.
    m_protokollschreiber.start([this, eintrag = Neuer_Eintrag(stand, satz, jetzt)] {
        QString meldung;
        // No exception may leave a pool job, so whatever the writer throws ends as a message.
        try {
            m_schreiber(eintrag);
            return;
        } catch (const Standardfehler& fehler) {
            meldung = fehler.Meldungstext();
        } catch (const std::exception& fehler) {
            meldung = Eintrag_fehlt + QStringLiteral("\n(") + QString::fromUtf8(fehler.what()) + u')';
        } catch (...) {
            meldung = Eintrag_fehlt;
        }
        // Queued, so that the signal is emitted in this object's thread and not in the pool's.
        QMetaObject::invokeMethod(this, [this, meldung] { emit Protokollfehler(meldung); }, Qt::QueuedConnection);
    });
}

bool Ergebnisse::Protokoll_abwarten(std::chrono::milliseconds hoechstens)
{
    // The maximum would not fit an int; -1 means waiting without limit.
    const int ms = hoechstens == std::chrono::milliseconds::max() ? -1 : int(hoechstens.count());
    if (!m_protokollschreiber.waitForDone(ms))
        return false;
    // The errors of finished jobs are still queued calls; delivering them now emits their signals
    // before the caller goes on.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return true;
}

void Ergebnisse::Spiel_erfassen(const Spielstand& stand, const Aufgabensatz& satz, const QDateTime& jetzt,
                                std::shared_ptr<const Aufgabensatz> eigener_satz)
{
    Einzelergebnis_erfassen(m_letztes, stand, satz, jetzt);
    // Assigned for every game: an ordinary one passes an empty pointer and so clears the set a
    // repeat before it left.
    m_letztes.Eigener_Satz = std::move(eigener_satz);
    Einzelergebnis_aufbauen(*m_tabelle, m_letztes, satz);
    emit Spiel_aufgezeichnet();
}

void Ergebnisse::Spielkopf_auffrischen(const Spielstand& stand, const Aufgabensatz& satz, const QDateTime& jetzt)
{
    ::Spielkopf_auffrischen(m_letztes, stand, satz, jetzt);
    emit Spiel_aufgezeichnet();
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
    // Without the wait, a game just ended could be missing from the list. If reading throws, no
    // signal is sent.
    Protokoll_abwarten();
    ::Gesamtergebnisse_lesen(m_gesamtliste);
    emit Gesamtliste_gelesen();
}
