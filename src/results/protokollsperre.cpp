#include "results/protokollsperre.h"

#include "data/dateizugriff.h"
#include "data/standardfehler.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using std::chrono::milliseconds;

namespace {

// An existing lock file that cannot be opened this many times running is
// refused for good; once may be the moment between its making and its rights.
constexpr int Fehlversuche = 3;
// The holder's mark at the start of the lock file: its process and a number
// of its own, so that two holders never leave the same mark.
constexpr qsizetype Markenlaenge = 32;

void Pause(milliseconds pause)
{
    const auto mitte = int(pause.count());
    QThread::msleep(ulong(QRandomGenerator::global()->bounded(mitte / 2, mitte * 3 / 2 + 1)));
}

int Sperrdatei_oeffnen(const QString& pfad, milliseconds pause)
{
    const QByteArray name = QFile::encodeName(pfad);
    for (int versuch = 1;; ++versuch) {
        int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            Rechte_des_Ordners_geben(fd, pfad);
            return fd;
        }
        if (errno != EEXIST)
            throw Standardfehler::Aus_Fehlernummer(errno);
        fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
        if (fd >= 0)
            return fd;
        // Removed meanwhile, or just made by another copy that has not yet
        // given it the folder's rights.
        if ((errno != ENOENT && errno != EACCES) || versuch >= Fehlversuche)
            throw Standardfehler::Aus_Fehlernummer(errno);
        Pause(pause);
    }
}

// True when the lock is taken; false while another holds it.
bool Nehmen(int fd)
{
    struct flock sperre {};
    sperre.l_type = F_WRLCK;
    sperre.l_whence = SEEK_SET;
    // Locks of the open file, not of the process: two threads of one program
    // exclude each other as two programs do.
    if (::fcntl(fd, F_OFD_SETLK, &sperre) == 0)
        return true;
    if (errno == EAGAIN || errno == EACCES || errno == EINTR)
        return false;
    throw Standardfehler::Aus_Fehlernummer(errno);
}

QByteArray Marke_lesen(int fd)
{
    QByteArray marke(Markenlaenge, '\0');
    const ssize_t n = ::pread(fd, marke.data(), size_t(marke.size()), 0);
    marke.truncate(n < 0 ? 0 : qsizetype(n));
    return marke;
}

void Marke_setzen(int fd)
{
    const QByteArray marke = QByteArray::number(qint64(::getpid())) + ' '
                             + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    // A mark that cannot be written only makes waiting copies give up
    // sooner; the append itself is told its own errors.
    (void)::pwrite(fd, marke.leftJustified(Markenlaenge, ' ').constData(), size_t(Markenlaenge), 0);
}

} // namespace

Sperrurteil Sperrbeobachtung::Ansehen(const QByteArray& marke, milliseconds jetzt)
{
    if (m_zuletzt != marke) {
        m_zuletzt = marke;
        m_seit = jetzt;
        return Sperrurteil::Warten;
    }
    return jetzt - m_seit >= m_fristen.haengt ? Sperrurteil::Aufgeben : Sperrurteil::Warten;
}

Protokollsperre::Protokollsperre(const QString& pfad, const Sperrfristen& fristen)
{
    const int fd = Sperrdatei_oeffnen(pfad, fristen.pause);
    try {
        Sperrbeobachtung beobachtung(fristen);
        QElapsedTimer uhr;
        uhr.start();
        while (!Nehmen(fd)) {
            if (beobachtung.Ansehen(Marke_lesen(fd), milliseconds(uhr.elapsed())) == Sperrurteil::Aufgeben)
                throw Standardfehler::Aus_Fehlernummer(EAGAIN);
            Pause(fristen.pause);
        }
        Marke_setzen(fd);
    } catch (...) {
        ::close(fd);
        throw;
    }
    m_fd = fd;
}

Protokollsperre::~Protokollsperre()
{
    // Closing gives the lock back.
    ::close(m_fd);
}
