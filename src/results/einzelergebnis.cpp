/*
 * Keeps the last game, turns it into a table of fixed-size records and moves that table to and
 * from a file as raw bytes. Einzelergebnis_erfassen copies the game state, and
 * Einzelergebnis_aufbauen later joins that copy with the texts of a task set. Writing and loading
 * work on the finished table alone and need neither game nor task set. The accessors for endings,
 * solutions and choices let the code loop over k from 1 to 4 although the record has separately
 * named fields.
 */
#include "results/einzelergebnis.h"

#include "data/dateizugriff.h"
#include "data/ganzzahl.h"
#include "data/standardfehler.h"
#include "data/zeitpunkt.h"

#include <cstring>
#include <memory>

// The table is written and read as plain memory; a member that owns memory, such as a QString,
// would put a pointer into the file instead of its text.
static_assert(std::is_trivially_copyable_v<Ergebnistabelle>);

namespace {

template <typename Feld, typename Satz>
Feld& Eines_von_vier(Satz& satz, Feld Satz::*erstes, Feld Satz::*zweites, Feld Satz::*drittes, Feld Satz::*viertes,
                     int k)
{
    // k runs from 1 to 4 and is not checked; k = 3 picks felder[2], the third field.
    Feld Satz::*felder[] = {erstes, zweites, drittes, viertes};
    return satz.*felder[k - 1];
}

} // namespace

Str<100>& Aussagenende(Ergebnissatz& satz, int k)
{
    return Eines_von_vier(satz, &Ergebnissatz::Aussagenende_1, &Ergebnissatz::Aussagenende_2,
                          &Ergebnissatz::Aussagenende_3, &Ergebnissatz::Aussagenende_4, k);
}

const Str<100>& Aussagenende(const Ergebnissatz& satz, int k)
{
    // Casting const away is harmless here, as the other overload only picks a field and the result
    // is const again.
    return Aussagenende(const_cast<Ergebnissatz&>(satz), k);
}

Str<2>& Loesung(Ergebnissatz& satz, int k)
{
    return Eines_von_vier(satz, &Ergebnissatz::Loesung_1, &Ergebnissatz::Loesung_2, &Ergebnissatz::Loesung_3,
                          &Ergebnissatz::Loesung_4, k);
}

const Str<2>& Loesung(const Ergebnissatz& satz, int k)
{
    return Loesung(const_cast<Ergebnissatz&>(satz), k);
}

Str<2>& Wahl(Ergebnissatz& satz, int k)
{
    return Eines_von_vier(satz, &Ergebnissatz::Wahl_1, &Ergebnissatz::Wahl_2, &Ergebnissatz::Wahl_3,
                          &Ergebnissatz::Wahl_4, k);
}

const Str<2>& Wahl(const Ergebnissatz& satz, int k)
{
    return Wahl(const_cast<Ergebnissatz&>(satz), k);
}

QString Platz_Text(int r)
{
    return (r < 10 ? QStringLiteral("  ") : QString()) + QString::number(r) + u'.';
}

QString Nummer_Text(int t)
{
    return (t < 10 ? QStringLiteral("(  ") : QStringLiteral("(")) + QString::number(t) + QStringLiteral(".)");
}

void Einzelergebnis_erfassen(Aufgezeichnetes_Spiel& letztes, const Spielstand& stand, const Aufgabensatz& satz,
                             const QDateTime& jetzt)
{
    letztes.Reihenfolge = stand.Reihenfolge;
    // The head is filled by the function that can also refresh it alone later, so both ways set
    // the same fields. Eigener_Satz is not touched by either.
    Spielkopf_auffrischen(letztes, stand, satz, jetzt);
    letztes.Loesung_wf = stand.Loesung_wf;
    letztes.Wahl_wf = stand.Wahl_wf;
}

void Spielkopf_auffrischen(Aufgezeichnetes_Spiel& letztes, const Spielstand& stand, const Aufgabensatz& satz,
                           const QDateTime& jetzt)
{
    Setzen(letztes.Spielthema, satz.Kopf.Satz_Thema);
    Setzen(letztes.Spielername, stand.Spielername);
    Setzen(letztes.Zeitpunkt, Zeitpunkt_Text(jetzt, QStringLiteral("-")));
    letztes.Punkte = stand.Punkte;
    letztes.Punkte_moeglich = stand.Punkte_moeglich;
    letztes.Anzahl_gestellt = stand.Anzahl_gestellt;
}

void Einzelergebnis_aufbauen(Ergebnistabelle& tabelle, const Aufgezeichnetes_Spiel& letztes, const Aufgabensatz& satz)
{
    // Clears what an earlier, longer game left: with 12 tasks asked, records 13 to 40 must be
    // empty, since all of them go into the file.
    tabelle = Ergebnistabelle{};
    for (int r = 1; r <= letztes.Anzahl_gestellt; ++r) {
        // r is the place in the game, t the task's number in the set. If task 7 was asked first,
        // record 1 takes its texts, solution and choices from index 7, so satz must number its
        // tasks as the recorded game did.
        const int t = letztes.Reihenfolge[r];
        const Aufgabe& aufgabe = satz.Nr(t);
        Ergebnissatz& satz_r = tabelle.Nr(r);
        for (int k = 1; k <= 4; ++k) {
            Setzen(Loesung(satz_r, k), letztes.Loesung_wf[t][k]);
            Setzen(Wahl(satz_r, k), letztes.Wahl_wf[t][k]);
            Setzen(Aussagenende(satz_r, k), Aussagenende(aufgabe, k));
        }
        Setzen(satz_r.Platz_Text, Platz_Text(r));
        Setzen(satz_r.Nummer_Text, Nummer_Text(t));
        Setzen(satz_r.Aussagenanfang, aufgabe.Aussagenanfang);
    }
    Ergebniskopf& kopf = tabelle.Kopf;
    Setzen(kopf.Kopf_Name, letztes.Spielername);
    Setzen(kopf.Kopf_Thema, letztes.Spielthema);
    Setzen(kopf.Kopf_Zeitpunkt, letztes.Zeitpunkt);
    Setzen(kopf.Kopf_Punkte, QString::number(letztes.Punkte));
    // Loading derives the number of tasks from this text: "48" stands for 12 tasks.
    Setzen(kopf.Kopf_Punkte_moeglich, QString::number(letztes.Punkte_moeglich));
}

int Aufgaben_im_Kopf(const Ergebniskopf& kopf)
{
    // Whole-number division drops the remainder: 50 gives 12, and -3 gives 0.
    return Ganzzahl(Text(kopf.Kopf_Punkte_moeglich)) / 4;
}

void Einzelergebnis_schreiben(const Ergebnistabelle& tabelle, const QString& datei)
{
    Datei_schreiben(datei, QByteArray(reinterpret_cast<const char*>(&tabelle), sizeof tabelle));
}

int Einzelergebnis_laden(Ergebnistabelle& tabelle, const QString& datei)
{
    const QByteArray inhalt = Lesedatei(datei).Lesen(sizeof(Ergebnistabelle));
    // Reading goes into a copy and tabelle is assigned only after the check on n, so a throw on
    // the way leaves the caller's table unchanged.
    auto kopie = std::make_unique<Ergebnistabelle>();
    std::memcpy(kopie.get(), inhalt.constData(), sizeof(Ergebnistabelle));
    const int n = Aufgaben_im_Kopf(kopie->Kopf);
    // The table has room for 40 tasks; nothing beyond them may be shown.
    if (n < 0 || n > Max_Aufgaben)
        throw Standardfehler::Beschaedigt(datei);
    tabelle = *kopie;
    return n;
}
