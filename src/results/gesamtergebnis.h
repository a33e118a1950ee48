#pragma once

#include "data/aufgabensatz.h"
#include "data/str.h"
#include "game/spielstand.h"
#include "results/protokollsperre.h"

#include <QDateTime>
#include <QtEndian>
#include <array>
#include <cstddef>
#include <functional>

// One entry of the total-results log, byte for byte as it lies in the file.
// The reserved bytes mean nothing: a new entry has zeros there, a copied one
// keeps what it had.
struct Gesamtergebnis {
    Str<20> Spielername;
    Str<20> Zeitpunkt;
    unsigned char Reserviert_1[2];
    qint32_le Punkte;
    qint32_le Punkte_moeglich;
    Str<100> Spielthema;
    unsigned char Reserviert_2[3];
};
static_assert(sizeof(Gesamtergebnis) == 156);
static_assert(offsetof(Gesamtergebnis, Zeitpunkt) == 21);
static_assert(offsetof(Gesamtergebnis, Punkte) == 44);
static_assert(offsetof(Gesamtergebnis, Punkte_moeglich) == 48);
static_assert(offsetof(Gesamtergebnis, Spielthema) == 52);
static_assert(offsetof(Gesamtergebnis, Reserviert_2) == 153);

constexpr int Max_Gesamtergebnisse = 20;

// The log's entries as last read, oldest first.
struct Gesamtergebnisliste {
    std::array<Gesamtergebnis, Max_Gesamtergebnisse> Eintraege{};
    int Anzahl = 0;
};

// The log lies in the working folder.
inline const QString Gesamtprotokoll = QStringLiteral("Erg_Gesa.GES");

// The entry for the game that has just ended.
Gesamtergebnis Neuer_Eintrag(const Spielstand& stand, const Aufgabensatz& satz, const QDateTime& jetzt);

// Where an append may be stopped, so that a test can end the program there
// as a crash would.
enum class Anhaengeschritt {
    Gesperrt,    // the lock is taken, nothing is written yet
    Geschrieben, // a copy that appends in place has written, not yet shortened
};
using Anhaengehalt = std::function<void(Anhaengeschritt)>;

// Adds the entry behind the newest 19 of the log, which thus keeps at most 20.
// Several programs may share the working folder: the whole read and write
// holds a lock beside the log (Protokollsperre, which waits for the other
// copies). A copy that may replace the log replaces it as a whole, so an
// interrupted append leaves the old log. A copy that may write the log but
// not replace it (another user's log in a class folder, where nobody may
// replace another's files) appends in place, so that the log then holds up to
// 40 entries, of which the newest 20 count; once full, the newest 19 and the
// new one are written to its front, where no reader looks while it is that
// long, and the log is then cut to them. Interrupted at any moment, the log
// thus reads as whole entries, and every append that returned is in it.
// Errors throw Standardfehler and leave the log's newest 20 unchanged.
void Gesamtergebnis_anhaengen(const Gesamtergebnis& neu, const QString& datei = Gesamtprotokoll,
                              const Sperrfristen& fristen = {}, const Anhaengehalt& halt = {});

// Reads the whole entries of the log, the newest 20 at most, into the list; a
// log that another copy changes meanwhile is read again.
// A missing log leaves the list as it was, and so does an error, which throws
// Standardfehler. The log is only read, so a write-protected one can be shown.
void Gesamtergebnisse_lesen(Gesamtergebnisliste& liste, const QString& datei = Gesamtprotokoll);
