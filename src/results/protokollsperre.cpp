#include "results/protokollsperre.h"

#include "data/standardfehler.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <unistd.h>

using std::chrono::milliseconds;

namespace {

// A refusal other than "held" where no lock stands, this many times running,
// is the folder's own error.
constexpr int Fehlversuche = 3;

Standardfehler Sperrfehler(QLockFile::LockError fehler)
{
    return Standardfehler::Aus_Fehlernummer(fehler == QLockFile::PermissionError ? EACCES : EIO);
}

// The toolkit's lock file holds, one a line, the holder's process id, its
// program, its host name, its machine id and its boot id. Like the toolkit,
// the machine id decides where both are known, the host name otherwise.
bool Von_diesem_Rechner(const QByteArray& inhalt)
{
    const QList<QByteArray> zeilen = inhalt.split('\n');
    bool zahl = false;
    if (zeilen.size() < 3 || zeilen[0].toLongLong(&zahl) <= 0 || !zahl)
        return false;
    const QByteArray seine_id = zeilen.value(3);
    const QByteArray unsere_id = QSysInfo::machineUniqueId();
    if (!seine_id.isEmpty() && !unsere_id.isEmpty())
        return seine_id == unsere_id;
    const QString name = QString::fromUtf8(zeilen[2]);
    return name.isEmpty() || name == QSysInfo::machineHostName();
}

// Removes a lock that has stood unchanged for too long, unless it changed
// hands meanwhile; true when it is gone. Under the guard the toolkit itself
// takes for that, so that two copies never break one lock, nor one the new
// lock of a third.
bool Aufbrechen(QLockFile& wache, const QString& pfad, const Sperrblick& gesehen)
{
    if (!wache.tryLock(0)) {
        if (wache.error() != QLockFile::LockFailedError)
            throw Sperrfehler(wache.error());
        return false; // another copy breaks it now
    }
    const bool unveraendert = Sperre_ansehen(pfad) == gesehen;
    if (unveraendert && ::unlink(QFile::encodeName(pfad).constData()) != 0 && errno != ENOENT)
        throw Standardfehler::Aus_Fehlernummer(errno);
    wache.unlock();
    return unveraendert;
}

void Pause(milliseconds pause)
{
    const auto mitte = int(pause.count());
    QThread::msleep(ulong(QRandomGenerator::global()->bounded(mitte / 2, mitte * 3 / 2 + 1)));
}

} // namespace

Sperrurteil Sperrbeobachtung::Ansehen(const Sperrblick& blick, milliseconds jetzt)
{
    if (!blick.vorhanden) {
        m_zuletzt.reset();
        return Sperrurteil::Warten;
    }
    if (m_zuletzt != blick) {
        m_zuletzt = blick;
        m_seit = jetzt;
        return Sperrurteil::Warten;
    }
    const milliseconds unveraendert = jetzt - m_seit;
    if (blick.von_diesem_Rechner)
        return unveraendert >= m_fristen.haengt ? Sperrurteil::Aufgeben : Sperrurteil::Warten;
    return unveraendert >= m_fristen.veraltet ? Sperrurteil::Aufbrechen : Sperrurteil::Warten;
}

Sperrblick Sperre_ansehen(const QString& pfad)
{
    Sperrblick blick;
    const QFileInfo info(pfad);
    if (!info.exists())
        return blick;
    blick.vorhanden = true;
    blick.geaendert_ms = info.lastModified().toMSecsSinceEpoch();
    QFile datei(pfad);
    // A lock file that cannot be read (a folder, another user's) counts as one from elsewhere.
    if (datei.open(QIODevice::ReadOnly)) {
        blick.inhalt = datei.read(4096);
        blick.von_diesem_Rechner = Von_diesem_Rechner(blick.inhalt);
    }
    return blick;
}

Protokollsperre::Protokollsperre(const QString& pfad, const Sperrfristen& fristen) : m_sperre(pfad)
{
    // The toolkit still breaks the lock of a holder on this computer that no
    // longer runs; every other judgement is made here, by the lock's changes.
    m_sperre.setStaleLockTime(0);
    QLockFile wache(pfad + QStringLiteral(".rmlock"));
    Sperrbeobachtung beobachtung(fristen);
    QElapsedTimer uhr;
    uhr.start();
    int fehler_in_folge = 0;
    for (;;) {
        if (m_sperre.tryLock(0))
            return;
        const Sperrblick blick = Sperre_ansehen(pfad);
        // On a network share a lock made by another copy in the same moment
        // can be refused with another error than "held"; only where no lock
        // stands is such an error the folder's own.
        if (m_sperre.error() != QLockFile::LockFailedError && !blick.vorhanden) {
            if (++fehler_in_folge >= Fehlversuche)
                throw Sperrfehler(m_sperre.error());
        } else {
            fehler_in_folge = 0;
        }
        switch (beobachtung.Ansehen(blick, milliseconds(uhr.elapsed()))) {
        case Sperrurteil::Warten:
            break;
        case Sperrurteil::Aufbrechen:
            if (Aufbrechen(wache, pfad, blick))
                continue;
            break;
        case Sperrurteil::Aufgeben:
            throw Standardfehler::Aus_Fehlernummer(EAGAIN);
        }
        Pause(fristen.pause);
    }
}
