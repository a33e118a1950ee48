#pragma once

#include "data/aufgabensatz.h"

#include <QObject>
#include <memory>
#include <type_traits>
#include <utility>

// The one task set the program works on: the game plays it, the editor
// changes it, the search walks it and the printout prints it. Whoever shows
// its topic or count follows `Geaendert`; nobody refreshes a caption by hand.
//
// It also knows whether the set holds a change that no file holds yet. That
// is set here alone: saving and loading make the set saved, every change and
// every edit begun make it unsaved, and a command that stops on the way
// leaves it as it was, so no change is ever thrown away unasked.
class Aufgabensatz_Dokument : public QObject {
    Q_OBJECT
public:
    explicit Aufgabensatz_Dokument(QObject* eltern = nullptr);
    ~Aufgabensatz_Dokument() override;

    const Aufgabensatz& Satz() const { return *m_satz; }

    // The built-in sample set, which the program starts with.
    void Beispiel_laden();
    // A task-set file; an error throws and leaves the set as it was.
    void Laden(const QString& datei);
    // Writes the set to a file; afterwards it counts as saved. An error
    // throws and leaves it unsaved.
    void Speichern(const QString& datei);

    // A change of the set; returns what the change returns.
    template <typename Aenderung>
    auto Aendern(Aenderung&& aenderung) -> std::invoke_result_t<Aenderung, Aufgabensatz&>
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Aenderung, Aufgabensatz&>>) {
            std::forward<Aenderung>(aenderung)(*m_satz);
            Geaendert_melden(false);
        } else {
            auto ergebnis = std::forward<Aenderung>(aenderung)(*m_satz);
            Geaendert_melden(false);
            return ergebnis;
        }
    }

    // Puts a new set in place of the whole set, whose changes are then gone
    // by the teacher's will. A set without tasks has nothing to lose and
    // counts as saved until it is changed; one that brings tasks (from a
    // table) lies in no task-set file yet and counts as unsaved.
    template <typename Ersetzung>
    void Ersetzen(Ersetzung&& ersetzung)
    {
        std::forward<Ersetzung>(ersetzung)(*m_satz);
        Geaendert_melden(Anzahl(*m_satz) == 0);
    }

    // The editing level counts an edit as a change as soon as it begins, even
    // one that is cancelled, and so the teacher is asked before the set is left.
    void Bearbeitung_begonnen();

    bool Gesichert() const { return m_gesichert; }

signals:
    // The tasks, the topic or the count.
    void Geaendert();
    // Whether the set is saved, whenever that changes.
    void Gesichert_geaendert(bool gesichert);

private:
    void Geaendert_melden(bool gesichert);
    void Gesichert_setzen(bool gesichert);

    std::unique_ptr<Aufgabensatz> m_satz;
    bool m_gesichert = true;
};
