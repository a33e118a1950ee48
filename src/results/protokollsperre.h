#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

#include <chrono>
#include <optional>

// How long the lock beside the log may stand unchanged before it is judged.
// Copies of the program on one computer or on several share the log; each
// holds the lock for the milliseconds of one append, so a lock that keeps
// changing hands is always waited for.
struct Sperrfristen {
    // A lock from another computer that has not changed for this long was left
    // by a copy that ended without giving it back, and is broken. The time is
    // taken on this computer's own clock, so clocks that differ between the
    // computers do not matter.
    std::chrono::milliseconds veraltet{10'000};
    // A copy on this computer that lives and has held the same lock for this
    // long hangs: the entry is given up, its lock is left alone.
    std::chrono::milliseconds haengt{60'000};
    // Between two tries; each pause is drawn between half and one and a half
    // of it, so that waiting copies do not try in step.
    std::chrono::milliseconds pause{40};
};

// One look at a lock another copy holds: what its file holds and when it was
// last written. A lock given back meanwhile is not `vorhanden`.
struct Sperrblick {
    bool vorhanden = false;
    QByteArray inhalt;
    qint64 geaendert_ms = 0;
    // Its holder runs on this computer, which the toolkit's lock has checked
    // to be alive; for a holder elsewhere it cannot.
    bool von_diesem_Rechner = false;

    bool operator==(const Sperrblick&) const = default;
};

enum class Sperrurteil { Warten, Aufbrechen, Aufgeben };

// Judges the looks at a held lock one after the other, by how long the same
// lock has stood unchanged, on a monotonic clock given in `jetzt`.
class Sperrbeobachtung {
public:
    explicit Sperrbeobachtung(const Sperrfristen& fristen) : m_fristen(fristen) {}
    Sperrurteil Ansehen(const Sperrblick& blick, std::chrono::milliseconds jetzt);

private:
    Sperrfristen m_fristen;
    std::optional<Sperrblick> m_zuletzt;
    std::chrono::milliseconds m_seit{0};
};

// The lock file as it stands now.
Sperrblick Sperre_ansehen(const QString& pfad);

// Holds the lock file `pfad` while it lives. Taking it waits as long as
// another copy holds it and the lock keeps changing hands or its holder lives;
// a lock left behind is broken. Throws Standardfehler when the lock cannot be
// made at all (permission, I/O) and when a living copy on this computer
// never gives it back.
class Protokollsperre {
public:
    explicit Protokollsperre(const QString& pfad, const Sperrfristen& fristen = {});
    Protokollsperre(const Protokollsperre&) = delete;
    Protokollsperre& operator=(const Protokollsperre&) = delete;

private:
    QLockFile m_sperre;
};
