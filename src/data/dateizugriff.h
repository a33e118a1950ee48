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
    // Whatever is left, at most `hoechstens` bytes.
    QByteArray Rest_lesen(qsizetype hoechstens);

    qint64 Groesse() const;
    // Moves to a position counted from the start of the file.
    void Springen(qint64 stelle);

private:
    friend class Dateiabbild;
    qsizetype Lesen_in(char* ziel, qsizetype anzahl);
    int m_fd;
};

// A file's first `hoechstens` bytes mapped into memory instead of copied, for
// a large file read once: the system brings in its pages many at a time,
// where a copy would be faulted in page by page. Opened as Lesedatei opens.
class Dateiabbild {
public:
    Dateiabbild(const QString& pfad, qsizetype hoechstens);
    ~Dateiabbild();
    Dateiabbild(const Dateiabbild&) = delete;
    Dateiabbild& operator=(const Dateiabbild&) = delete;

    // The bytes without a copy, valid while this lives.
    QByteArray Inhalt() const;

private:
    void* m_anfang = nullptr;
    qsizetype m_laenge = 0;
};

// Replaces the file's content as a whole: a failed or interrupted write leaves
// the old file as it was. Errors throw Standardfehler.
void Datei_schreiben(const QString& pfad, const QByteArray& inhalt);
