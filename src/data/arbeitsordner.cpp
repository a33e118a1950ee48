/*
 * Keeps one folder path for the whole process and resolves relative paths against it.
 */
#include "data/arbeitsordner.h"

#include <QDir>

namespace {

QString& Fester_Ordner()
{
    static QString ordner;
    return ordner;
}

} // namespace

void Arbeitsordner_festlegen(const QString& ordner)
{
    // QDir reads an empty path as the current folder, so empty is stored unchanged.
    Fester_Ordner() = ordner.isEmpty() ? QString() : QDir(ordner).absolutePath();
}

QString Arbeitsordner()
{
    return Fester_Ordner();
}

QString Im_Arbeitsordner(const QString& pfad)
{
    if (Fester_Ordner().isEmpty() || QDir::isAbsolutePath(pfad))
        return pfad;
    return QDir(Fester_Ordner()).filePath(pfad);
}
