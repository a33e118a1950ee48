#pragma once

#include <QString>
#include <exception>

// An input/output error or a failed conversion of a text to a number. It ends
// the user action at the failing step; one handler per action shows its
// standard German message, and the program goes on.
class Standardfehler : public std::exception {
public:
    enum class Art { Dateiende, Zugriff_verweigert, Nicht_gefunden, EA_Fehler, Kein_Integer, Beschaedigt };

    static Standardfehler Dateiende();
    static Standardfehler Kein_Integer(const QString& text);
    // A file whose content no reader of this program can take.
    static Standardfehler Beschaedigt(const QString& datei);
    // Maps an operating-system error number to its message.
    static Standardfehler Aus_Fehlernummer(int nummer);

    Art art() const { return m_art; }
    int nummer() const { return m_nummer; }
    QString Meldungstext() const;
    const char* what() const noexcept override;

private:
    Standardfehler(Art art, int nummer, const QString& text);
    Art m_art;
    int m_nummer;
    QString m_text;
    QByteArray m_what;
};
