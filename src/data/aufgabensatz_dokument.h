#pragma once

#include "data/aufgabensatz.h"

#include <QObject>
#include <memory>
#include <type_traits>
#include <utility>

// The one task set the program works on: the game plays it, the editor
// changes it, the search walks it and the printout prints it. Whoever shows
// its topic or count follows `Geaendert`; nobody refreshes a caption by hand.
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
    // Writes the set to a file; afterwards it counts as saved.
    void Speichern(const QString& datei);

    // A change of the set; returns what the change returns.
    template <typename Aenderung>
    auto Aendern(Aenderung&& aenderung) -> std::invoke_result_t<Aenderung, Aufgabensatz&>
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Aenderung, Aufgabensatz&>>) {
            std::forward<Aenderung>(aenderung)(*m_satz);
            emit Geaendert();
        } else {
            auto ergebnis = std::forward<Aenderung>(aenderung)(*m_satz);
            emit Geaendert();
            return ergebnis;
        }
    }

    // Whether the set holds no change that has not been saved to a file. The
    // editing level counts an edit as a change as soon as it begins, even one
    // that is cancelled, and so the teacher is asked before the set is left.
    bool Gesichert() const { return m_gesichert; }
    void Gesichert_setzen(bool gesichert) { m_gesichert = gesichert; }

signals:
    // The tasks, the topic or the count.
    void Geaendert();

private:
    std::unique_ptr<Aufgabensatz> m_satz;
    bool m_gesichert = true;
};
