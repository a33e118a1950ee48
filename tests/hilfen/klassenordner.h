#pragma once

#include <QString>
#include <sys/types.h>

// The accounts of a class as an administrator sets them up: a group for the
// class, the teacher and two pupils in it. Numeric ids no account of the
// machine has, so that no user need be created.
constexpr gid_t Klasse = 61000;
constexpr uid_t Lehrerin = 61001;
constexpr uid_t Schueler_1 = 61002;
constexpr uid_t Schueler_2 = 61003;

// Makes the folder the class's: root's, of the class's group, mode 3775. The
// setgid bit gives new files the class's group; the sticky bit lets every
// member create files and nobody delete or rename another member's file.
void Als_Klassenordner(const QString& ordner);

// Owner, group and mode bits of a file (of a link's target).
struct Besitz {
    uid_t nutzer;
    gid_t gruppe;
    mode_t modus;
    bool operator==(const Besitz&) const = default;
};
Besitz Besitz_von(const QString& pfad);
char* toString(const Besitz& besitz);

// Gives the file to an account of the class with the mode, as chown and
// chmod do.
void Uebergeben(const QString& pfad, uid_t nutzer, mode_t modus);
