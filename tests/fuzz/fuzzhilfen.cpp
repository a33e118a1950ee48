/*
 * Gives the fuzzing targets files in one temporary folder, which the first call of Pfad creates
 * and later calls share until Aufraeumen removes it. Failures abort the process.
 */
#include "fuzzhilfen.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// The run's own folder, made for its first file.
QString ordner;

} // namespace

QString Pfad(const QString& name)
{
    if (ordner.isEmpty()) {
        QByteArray vorlage = QDir::tempPath().toLocal8Bit() + "/tessaro_fuzz_XXXXXX";
        // mkdtemp replaces the X characters in place, so the array holds the real folder name
        // afterwards.
        if (!::mkdtemp(vorlage.data()))
            std::abort();
        ordner = QString::fromLocal8Bit(vorlage);
    }
    return ordner + u'/' + name;
}

void Aufraeumen()
{
    if (!ordner.isEmpty())
        QDir(ordner).removeRecursively();
}

QString Als_Datei(const QString& name, const uint8_t* daten, size_t groesse)
{
    const QString pfad = Pfad(name);
    QFile datei(pfad);
    // Targets reuse the same name for each input, so leftovers of a longer one must go.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || datei.write(reinterpret_cast<const char*>(daten), qint64(groesse)) != qint64(groesse))
        std::abort();
    return pfad;
}

void Muss(bool gilt, const char* was)
{
    if (!gilt) {
        std::fprintf(stderr, "Invariante verletzt: %s\n", was);
        std::abort();
    }
}
