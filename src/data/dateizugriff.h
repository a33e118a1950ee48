#pragma once

#include <QByteArray>
#include <QString>

// Paths are taken as Im_Arbeitsordner (arbeitsordner.h) gives them: a relative
// one names a file in the working folder, whatever the current folder is.

// A file opened for reading only, so that write-protected files and files on
// read-only media can be read. Errors throw Standardfehler.
class Lesedatei {
public:
    explicit Lesedatei(const QString& pfad);
    ~Lesedatei();
    Lesedatei(const Lesedatei&) = delete;
    Lesedatei& operator=(const Lesedatei&) = delete;

    // Exactly `anzahl` bytes from the current position; fewer left in the
    // file throw Dateiende.
    QByteArray Lesen(qsizetype anzahl);
    // Whatever is left, at most `hoechstens` bytes. Read, never mapped: a
    // file that another machine shortens on a shared folder gives what it
    // still holds, where a mapping would end the process at a missing page.
    QByteArray Rest_lesen(qsizetype hoechstens);

    qint64 Groesse() const;
    // Moves to a position counted from the start of the file.
    void Springen(qint64 stelle);

private:
    qsizetype Lesen_in(char* ziel, qsizetype anzahl);
    int m_fd;
};

// Replaces the file's content as a whole: a failed or interrupted write leaves
// the old file as it was. Errors throw Standardfehler.
void Datei_schreiben(const QString& pfad, const QByteArray& inhalt);
