#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

// How long a copy waits for the lock beside the log. Copies of the program
// on one computer or on several share the log; each holds the lock for the
// milliseconds of one append, so a lock that keeps changing hands is always
// waited for.
struct Sperrfristen {
    // A lock that has not changed hands for this long is held by a copy that
    // hangs, or by a computer that left the network while it held it and
    // whose file server has not yet given it back: the entry is given up.
    std::chrono::milliseconds haengt{60'000};
    // Between two tries; each pause is drawn between half and one and a half
    // of it, so that waiting copies do not try in step.
    std::chrono::milliseconds pause{40};
};

enum class Sperrurteil { Warten, Aufgeben };

// Judges the marks a waiting copy reads in the lock file one after the other:
// each holder writes a mark of its own there, so a mark that stays is a lock
// that has not changed hands. `jetzt` is a monotonic clock.
class Sperrbeobachtung {
public:
    explicit Sperrbeobachtung(const Sperrfristen& fristen) : m_fristen(fristen) {}
    Sperrurteil Ansehen(const QByteArray& marke, std::chrono::milliseconds jetzt);

private:
    Sperrfristen m_fristen;
    std::optional<QByteArray> m_zuletzt;
    std::chrono::milliseconds m_seit{0};
};

// Holds the lock on the file `pfad` while it lives. The lock is the system's
// own lock on that file, which the system gives back when its holder ends in
// whatever way, also when it is killed; a file server gives back the locks of
// a computer that has gone. The file itself stays, so that copies of
// different users can share it in a folder where nobody may delete another's
// files; made anew, it is readable and writable for whoever may write the
// folder. Taking the lock waits as long as another copy holds it and it keeps
// changing hands. Throws Standardfehler when the lock file cannot be opened
// (permission, I/O, a folder in its place) and when one holder keeps the lock
// for longer than `haengt` (EAGAIN).
class Protokollsperre {
public:
    explicit Protokollsperre(const QString& pfad, const Sperrfristen& fristen = {});
    ~Protokollsperre();
    Protokollsperre(const Protokollsperre&) = delete;
    Protokollsperre& operator=(const Protokollsperre&) = delete;

private:
    int m_fd = -1;
};
