#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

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
    // The same into the caller's memory, which a reader in blocks keeps from
    // one block to the next.
    void Lesen(char* ziel, qsizetype anzahl);
    // Whatever is left, at most `hoechstens` bytes. Read, never mapped: a
    // file that another machine shortens on a shared folder gives what it
    // still holds, where a mapping would end the process at a missing page.
    QByteArray Rest_lesen(qsizetype hoechstens);

    qint64 Groesse() const;
    // Its length and the time of its last change, to see whether another
    // program wrote it meanwhile.
    struct Stand {
        qint64 groesse = 0;
        qint64 geaendert_ns = 0;
        bool operator==(const Stand&) const = default;
    };
    Stand Jetziger_Stand() const;
    // Moves to a position counted from the start of the file.
    void Springen(qint64 stelle);

private:
    qsizetype Lesen_in(char* ziel, qsizetype anzahl);
    int m_fd;
};

// An existing file opened for changes in place, for a program that may write
// it but not replace it. Errors throw Standardfehler.
class Schreibdatei {
public:
    explicit Schreibdatei(const QString& pfad);
    ~Schreibdatei();
    Schreibdatei(const Schreibdatei&) = delete;
    Schreibdatei& operator=(const Schreibdatei&) = delete;

    qint64 Groesse() const;
    void Schreiben_ab(qint64 stelle, const QByteArray& bytes);
    void Kuerzen(qint64 groesse);
    // Returns once what was written lies on the disk.
    void Sichern();

private:
    int m_fd;
};

// Who may read and write a file the program makes anew. A file that is
// replaced keeps the rights of the old one.
enum class Neue_Datei {
    // as the user's umask says: task sets, result files, the password file
    Wie_die_Maske,
    // also whoever may write the folder, the group of a class folder above
    // all, whatever the umask of the one who made it: the log and its lock,
    // which every copy sharing the folder writes
    Wie_der_Ordner,
};

// Gives the open file `fd`, just made at `pfad`, read and write for the
// group, and for everyone else, where they may write its folder
// (Neue_Datei::Wie_der_Ordner). A share that refuses leaves it as it is.
void Rechte_des_Ordners_geben(int fd, const QString& pfad);

// Replaces the file's content as a whole: a failed or interrupted write leaves
// the old file as it was. Errors throw Standardfehler.
void Datei_schreiben(const QString& pfad, const QByteArray& inhalt, Neue_Datei neu = Neue_Datei::Wie_die_Maske);
