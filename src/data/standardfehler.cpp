/*
 * Builds the program's input/output and conversion errors. The static functions pick the kind, and
 * the private constructor forms the German message at once, so that what() only hands out finished
 * bytes.
 */
#include "data/standardfehler.h"

#include "data/zeichensatz.h"

#include <cerrno>

// m_what must stay the last member declared: members are initialised in that order, and
// Meldungstext reads the other three.
Standardfehler::Standardfehler(Art art, int nummer, const QString& text)
    : m_art(art), m_nummer(nummer), m_text(text), m_what(Meldungstext().toUtf8())
{
}

Standardfehler Standardfehler::Dateiende()
{
    return Standardfehler(Art::Dateiende, 0, {});
}

Standardfehler Standardfehler::Kein_Integer(const QString& text)
{
    return Standardfehler(Art::Kein_Integer, 0, text);
}

Standardfehler Standardfehler::Beschaedigt(const QString& datei)
{
    return Standardfehler(Art::Beschaedigt, 0, datei);
}

Standardfehler Standardfehler::Aus_Fehlernummer(int nummer)
{
    switch (nummer) {
    case ENOENT:
    case ENOTDIR:
        return Standardfehler(Art::Nicht_gefunden, nummer, {});
    case EACCES:
    case EPERM:
    case EROFS:
        return Standardfehler(Art::Zugriff_verweigert, nummer, {});
    // Other numbers stay visible in the message: EISDIR, thrown for a folder, gives "E/A-Fehler
    // 21" on Linux.
    default:
        return Standardfehler(Art::EA_Fehler, nummer, {});
    }
}

QString Standardfehler::Meldungstext() const
{
    switch (m_art) {
    case Art::Dateiende:
        return QStringLiteral("Versuch hinter dem Dateiende zu lesen");
    case Art::Zugriff_verweigert:
        return QStringLiteral("Dateizugriff verweigert");
    case Art::Nicht_gefunden:
        return QStringLiteral("Datei nicht gefunden");
    case Art::EA_Fehler:
        return QStringLiteral("E/A-Fehler %1").arg(m_nummer);
    case Art::Kein_Integer:
        // Sichtbar keeps control characters in the text from breaking up the message.
        return QStringLiteral("'%1' ist kein gültiger Integerwert").arg(Sichtbar(m_text));
    case Art::Beschaedigt:
        return QStringLiteral("Die Datei\n%1\nist beschädigt und kann nicht gelesen werden.").arg(Sichtbar(m_text));
    }
    return {};
}

const char* Standardfehler::what() const noexcept
{
    return m_what.constData();
}
