#include "data/dateizugriff.h"

#include "data/arbeitsordner.h"
#include "data/standardfehler.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Lesedatei::Lesedatei(const QString& pfad)
{
    const QByteArray name = QFile::encodeName(Im_Arbeitsordner(pfad));
    // Non-blocking, so that a named pipe chosen by mistake cannot hang the program.
    m_fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0)
        throw Standardfehler::Aus_Fehlernummer(errno);
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int nummer = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(m_fd);
        throw Standardfehler::Aus_Fehlernummer(nummer);
    }
}

Lesedatei::~Lesedatei()
{
    ::close(m_fd);
}

qsizetype Lesedatei::Lesen_in(char* ziel, qsizetype anzahl)
{
    qsizetype gelesen = 0;
    while (gelesen < anzahl) {
        const ssize_t n = ::read(m_fd, ziel + gelesen, size_t(anzahl - gelesen));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw Standardfehler::Aus_Fehlernummer(errno);
        if (n == 0)
            break;
        gelesen += n;
    }
    return gelesen;
}

QByteArray Lesedatei::Lesen(qsizetype anzahl)
{
    QByteArray puffer(anzahl, Qt::Uninitialized);
    if (Lesen_in(puffer.data(), anzahl) < anzahl)
        throw Standardfehler::Dateiende();
    return puffer;
}

QByteArray Lesedatei::Rest_lesen(qsizetype hoechstens)
{
    // One buffer of the size the file has now, one byte more to see its end
    // in the same read, and blocks after it should the file grow meanwhile:
    // a large file is read in one go, and a generous limit costs no memory.
    constexpr qsizetype Block = 64 * 1024;
    const qint64 stelle = ::lseek(m_fd, 0, SEEK_CUR);
    if (stelle < 0)
        throw Standardfehler::Aus_Fehlernummer(errno);
    const qint64 bekannt = std::max<qint64>(Groesse() - stelle, 0);
    QByteArray puffer;
    while (puffer.size() < hoechstens) {
        const qsizetype vorher = puffer.size();
        const qsizetype mehr =
            qsizetype(std::min<qint64>(hoechstens - vorher, std::max<qint64>(Block, bekannt - vorher + 1)));
        puffer.resize(vorher + mehr);
        const qsizetype gelesen = Lesen_in(puffer.data() + vorher, mehr);
        puffer.truncate(vorher + gelesen);
        if (gelesen < mehr)
            break;
    }
    return puffer;
}

qint64 Lesedatei::Groesse() const
{
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        throw Standardfehler::Aus_Fehlernummer(errno);
    return info.st_size;
}

void Lesedatei::Springen(qint64 stelle)
{
    if (::lseek(m_fd, stelle, SEEK_SET) < 0)
        throw Standardfehler::Aus_Fehlernummer(errno);
}

namespace {

Standardfehler Schreibfehler(const QString& pfad, int nummer)
{
    if (nummer != 0)
        return Standardfehler::Aus_Fehlernummer(nummer);
    // QSaveFile refuses an existing write-protected file without a system call.
    const QFileInfo info(pfad);
    if (info.exists() && !info.isWritable())
        return Standardfehler::Aus_Fehlernummer(EACCES);
    if (!info.dir().exists())
        return Standardfehler::Aus_Fehlernummer(ENOENT);
    return Standardfehler::Aus_Fehlernummer(EIO);
}

} // namespace

void Datei_schreiben(const QString& name, const QByteArray& inhalt)
{
    const QString pfad = Im_Arbeitsordner(name);
    QSaveFile datei(pfad);
    errno = 0;
    // Unbuffered: a write error that only showed when the buffer is flushed at
    // commit would not stop QSaveFile from replacing the old file with a
    // truncated one.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Schreibfehler(pfad, errno);
    errno = 0;
    if (datei.write(inhalt) != inhalt.size()) {
        const int nummer = errno;
        datei.cancelWriting();
        throw Schreibfehler(pfad, nummer);
    }
    errno = 0;
    if (!datei.commit())
        throw Schreibfehler(pfad, errno);
}
