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

namespace {

// An existing plain file, opened with `art` (O_RDONLY, O_RDWR).
int Datei_oeffnen(const QString& pfad, int art)
{
    const QByteArray name = QFile::encodeName(Im_Arbeitsordner(pfad));
    // Non-blocking, so that a named pipe chosen by mistake cannot hang the program.
    const int fd = ::open(name.constData(), art | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw Standardfehler::Aus_Fehlernummer(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int nummer = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        throw Standardfehler::Aus_Fehlernummer(nummer);
    }
    return fd;
}

struct stat Zustand(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throw Standardfehler::Aus_Fehlernummer(errno);
    return info;
}

} // namespace

Lesedatei::Lesedatei(const QString& pfad) : m_fd(Datei_oeffnen(pfad, O_RDONLY)) {}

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
    Lesen(puffer.data(), anzahl);
    return puffer;
}

void Lesedatei::Lesen(char* ziel, qsizetype anzahl)
{
    if (Lesen_in(ziel, anzahl) < anzahl)
        throw Standardfehler::Dateiende();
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
    return Jetziger_Stand().groesse;
}

Lesedatei::Stand Lesedatei::Jetziger_Stand() const
{
    const struct stat info = Zustand(m_fd);
    return {info.st_size, qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

void Lesedatei::Springen(qint64 stelle)
{
    if (::lseek(m_fd, stelle, SEEK_SET) < 0)
        throw Standardfehler::Aus_Fehlernummer(errno);
}

Schreibdatei::Schreibdatei(const QString& pfad) : m_fd(Datei_oeffnen(pfad, O_RDWR)) {}

Schreibdatei::~Schreibdatei()
{
    ::close(m_fd);
}

qint64 Schreibdatei::Groesse() const
{
    return Zustand(m_fd).st_size;
}

void Schreibdatei::Schreiben_ab(qint64 stelle, const QByteArray& bytes)
{
    qsizetype geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const ssize_t n =
            ::pwrite(m_fd, bytes.constData() + geschrieben, size_t(bytes.size() - geschrieben), stelle + geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw Standardfehler::Aus_Fehlernummer(errno);
        geschrieben += n;
    }
}

void Schreibdatei::Kuerzen(qint64 groesse)
{
    if (::ftruncate(m_fd, groesse) != 0)
        throw Standardfehler::Aus_Fehlernummer(errno);
}

void Schreibdatei::Sichern()
{
    if (::fdatasync(m_fd) != 0)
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

void Rechte_des_Ordners_geben(int fd, const QString& pfad)
{
    struct stat ordner {};
    struct stat datei {};
    if (::stat(QFile::encodeName(QFileInfo(pfad).absolutePath()).constData(), &ordner) != 0
        || ::fstat(fd, &datei) != 0)
        return;
    mode_t rechte = datei.st_mode & 07777;
    if (ordner.st_mode & S_IWGRP)
        rechte |= S_IRGRP | S_IWGRP;
    if (ordner.st_mode & S_IWOTH)
        rechte |= S_IROTH | S_IWOTH;
    // Failing, the file keeps the rights it was made with: on a share whose
    // server sets the rights itself, its settings hold anyway.
    (void)::fchmod(fd, rechte);
}

void Datei_schreiben(const QString& name, const QByteArray& inhalt, Neue_Datei neu)
{
    const QString pfad = Im_Arbeitsordner(name);
    const bool gibt_es = QFileInfo::exists(pfad);
    QSaveFile datei(pfad);
    errno = 0;
    // Unbuffered: a write error that only showed when the buffer is flushed at
    // commit would not stop QSaveFile from replacing the old file with a
    // truncated one.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Schreibfehler(pfad, errno);
    if (!gibt_es && neu == Neue_Datei::Wie_der_Ordner) {
        // Before the file appears under its name, so that no other copy finds
        // it without the rights it needs.
        Rechte_des_Ordners_geben(datei.handle(), pfad);
    }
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
