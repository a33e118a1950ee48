/*
 * Sets and reads owner, group and mode through the system calls, because the tests need files of
 * several accounts. Giving a file to another owner takes root's rights; a failure to do so ends
 * the run.
 */
#include "klassenordner.h"

#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Name(const QString& pfad)
{
    return QFile::encodeName(pfad);
}

} // namespace

void Als_Klassenordner(const QString& ordner)
{
    // The mode comes second because chown can clear the setgid bit.
    if (::chown(Name(ordner).constData(), 0, Klasse) != 0 || ::chmod(Name(ordner).constData(), 03775) != 0)
        qFatal("Klassenordner %s nicht eingerichtet", qPrintable(ordner));
}

Besitz Besitz_von(const QString& pfad)
{
    struct stat info {};
    // An unreadable path yields ids of -1 and mode 0 instead of ending the run.
    if (::stat(Name(pfad).constData(), &info) != 0)
        return {uid_t(-1), gid_t(-1), 0};
    return {info.st_uid, info.st_gid, info.st_mode & 07777};
}

char* toString(const Besitz& besitz)
{
    // The mode is padded to four octal digits, so 0644 reads "0644".
    return QTest::toString(
        QStringLiteral("%1:%2 %3").arg(besitz.nutzer).arg(besitz.gruppe).arg(besitz.modus, 4, 8, QChar(u'0')));
}

void Uebergeben(const QString& pfad, uid_t nutzer, mode_t modus)
{
    if (::chown(Name(pfad).constData(), nutzer, Klasse) != 0 || ::chmod(Name(pfad).constData(), modus) != 0)
        qFatal("%s nicht übergeben", qPrintable(pfad));
}
