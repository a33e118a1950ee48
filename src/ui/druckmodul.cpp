/*
 * Loads the print module from its shared library on first demand and remembers its function table
 * by file path, so that later calls skip the disk.
 */
#include "ui/druckmodul.h"

#include "data/standardfehler.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>

#include <cerrno>

// The # operator does not expand its argument; the second macro expands TESSARO_DRUCKMODUL_EINTRAG
// to the symbol's name first.
#define TESSARO_DRUCKMODUL_TEXT(name) #name
#define TESSARO_DRUCKMODUL_NAME(name) TESSARO_DRUCKMODUL_TEXT(name)

const Druckmodul& Druckmodul_laden(const QString& datei)
{
    // A module once loaded is never unloaded: printers made by it live on in
    // the print dialogs' settings.
    static QHash<QString, const Druckmodul*> geladen;
    if (const Druckmodul* modul = geladen.value(datei))
        return *modul;
    if (!QFileInfo::exists(datei))
        throw Standardfehler::Aus_Fehlernummer(ENOENT);
    // Leaving the scope destroys this object but does not unload the library, so the table stays
    // valid.
    QLibrary bibliothek(datei);
    using Eintrag = const Druckmodul* (*)();
    const auto eintrag = reinterpret_cast<Eintrag>(bibliothek.resolve(TESSARO_DRUCKMODUL_NAME(TESSARO_DRUCKMODUL_EINTRAG)));
    if (!eintrag)
        throw Standardfehler::Beschaedigt(datei);
    const Druckmodul* modul = eintrag();
    geladen.insert(datei, modul);
    return *modul;
}

const Druckmodul& Druckmodul_des_Programms()
{
    return Druckmodul_laden(QCoreApplication::applicationDirPath() + QStringLiteral("/tessaro_drucken.so"));
}
