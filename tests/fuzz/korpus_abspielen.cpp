// Plays a fuzzing target's corpus without libFuzzer: every file of the folder
// given goes once through the target's entry point, so that every regression
// input runs in every test build. A broken invariant aborts, as it does while
// fuzzing; a folder without inputs fails too.
#include "fuzzhilfen.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse);

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s KORPUSORDNER\n", argv[0]);
        return 2;
    }
    const QDir korpus(QFile::decodeName(argv[1]));
    const QStringList dateien = korpus.entryList(QDir::Files, QDir::Name);
    if (dateien.isEmpty()) {
        std::fprintf(stderr, "Keine Eingaben in %s\n", argv[1]);
        return 1;
    }
    for (const QString& name : dateien) {
        QFile datei(korpus.filePath(name));
        if (!datei.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s nicht lesbar\n", qPrintable(datei.fileName()));
            return 1;
        }
        const QByteArray eingabe = datei.readAll();
        std::printf("%s\n", qPrintable(name));
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(eingabe.constData()), size_t(eingabe.size()));
    }
    Aufraeumen();
    return 0;
}
