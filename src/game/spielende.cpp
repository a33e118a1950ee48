/*
 * Carries an ended game through its closing steps in a fixed order: record it, ask about saving,
 * close the record, reset the game. The recording itself is done by the three callbacks handed in,
 * so this code decides only when each runs.
 */
#include "game/spielende.h"

#include "game/spiel.h"
#include "ui/aufgeschobene_meldungen.h"
#include "ui/benutzeraktion.h"

namespace {

const QString Frage_nach_Stopp = QStringLiteral(
    "Das Gesamtergebnis dieses Durchgangs wird \nautomatisch unter den letzten 20 Gesamt-Ergebnissen\ngespeichert.\n"
    "Sollen auch die Einzel-Ergebnisse dieses Durchgangs\ngespeichert werden ?");

const QString Frage_nach_letzter_Aufgabe = QStringLiteral(
    "Es liegen keine weiteren Aufgaben zu diesem Thema\nvor. \nSie können über 'Datei/ Datei öffnen' mit einem \n"
    "neuen Thema starten.\n\nWollen Sie das Einzel-Ergebnis des gerade beendeten\nSpiels speichern ?");

} // namespace

Spielende::Spielende(Umgebung& umgebung, Spiel& spiel, Aufgeschobene_Meldungen& meldungen,
                     std::function<QWidget*()> fenster, Aufzeichnung aufzeichnung)
    : m_umgebung(umgebung),
      m_spiel(spiel),
      m_meldungen(meldungen),
      m_fenster(std::move(fenster)),
      m_aufzeichnung(std::move(aufzeichnung))
{
}

void Spielende::Spiel_beendet(bool abgebrochen)
{
    // Lives until the function returns, so it covers the question, the file dialog and the reset.
    const Aufgeschobene_Meldungen::Halt halt(m_meldungen);
    QWidget* fenster = m_fenster();
    // Recorded before the question, so the answer decides only about the extra result file.
    m_aufzeichnung.Erfassen();
    if (m_umgebung.Meldung(fenster, Umgebung::Symbol::Warnung,
                           abgebrochen ? Frage_nach_Stopp : Frage_nach_letzter_Aufgabe, Umgebung::Knoepfe::Ja_Nein)
        == Umgebung::Antwort::Ja)
        Benutzeraktion(m_umgebung, fenster, [&] {
            const QString datei = m_umgebung.Datei_speichern(fenster, Ergebnis_speichern);
            if (datei.isEmpty())
                return;
            m_aufzeichnung.Speichern(datei);
            Ergebnis_speichern.Zuletzt_gespeichert = datei;
        });
    // Must come before the reset, which sets the count of asked tasks to 0.
    m_aufzeichnung.Abschliessen();
    m_spiel.Zuruecksetzen();
}
