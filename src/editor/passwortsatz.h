#pragma once

#include "data/str.h"

#include <QByteArray>
#include <QString>
#include <cstddef>

class Standardfehler;

// The one record of the password file: a 100-character field and a length.
// Tessaro writes the field as an Argon2id hash string, zero-padded; a record
// of the older kind keeps the password's characters at positions 5, 10, 15, …
// between filler letters, and still opens the editor with that password.
struct Passwortsatz {
    Str<100> Zeichenfeld;
    unsigned char Passwortlaenge;
};
static_assert(sizeof(Passwortsatz) == 102);
static_assert(offsetof(Passwortsatz, Passwortlaenge) == 101);

// The password file lies in the working folder.
inline const QString Passwortdatei = QStringLiteral("P_3.SIC");

// The password of the file that comes with the program. The user's guide
// names it, and pupils read the guide too.
inline const QString Mitgeliefertes_Passwort = QStringLiteral("TESSARO");

// The work the hash takes: its passes over memory and the memory in bytes.
struct Hashaufwand {
    unsigned long long Durchlaeufe;
    std::size_t Speicher;
};

// What every password Tessaro stores costs to hash: enough to make guessing
// slow, little enough that the gate answers at once. Its hash string must fit
// the 100 characters of the field.
extern const Hashaufwand Passwort_Aufwand;

// A password as the prompt delivers it: every letter in its capital, as the
// whole text's upper-casing gives it ("ß" becomes "SS").
QString Wie_eingegeben(const QString& passwort);

// A record that holds the hash of the password as the prompt delivers it.
// Two records of the same password differ in their random salt.
Passwortsatz Passwortsatz_aufbauen(const QString& passwort, const Hashaufwand& aufwand = Passwort_Aufwand);

// The bytes of a salt.
constexpr std::size_t Salzlaenge = 16;

// The same with the salt given: the same record at every call. Only for the
// password file that comes with the program, whose password everybody knows
// and which every build of one version must make alike.
Passwortsatz Passwortsatz_mit_Salz(const QString& passwort, const QByteArray& salz,
                                   const Hashaufwand& aufwand = Passwort_Aufwand);

// True when the prompt's text is the password of the record, compared exactly.
bool Passwort_stimmt(const Passwortsatz& satz, const QString& eingabe);

// What the change dialog does with its two fields, compared exactly.
enum class Passwortaenderung { Speichern, Kein_Passwort, Nicht_bestaetigt };
Passwortaenderung Passwortaenderung_pruefen(const QString& neu, const QString& bestaetigt);

// Record 0 of a password file's bytes; fewer than a record throw Dateiende.
Passwortsatz Passwortsatz_aus(const QByteArray& bytes);

// Replaces the password file as a whole; a failed write leaves the old one.
void Passwortsatz_schreiben(const Passwortsatz& satz, const QString& datei = Passwortdatei);

// Whether the password file was refused because it belongs to another
// account. In a shared class folder the file is its owner's, the teacher's,
// and nobody else may replace it; any other refusal (a write-protected folder
// or medium) is no matter of ownership.
bool Nur_der_Eigentuemer_darf_aendern(const Standardfehler& fehler, const QString& datei = Passwortdatei);
