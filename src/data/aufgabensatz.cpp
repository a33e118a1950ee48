#include "data/aufgabensatz.h"

#include "data/dateizugriff.h"
#include "data/ganzzahl.h"
#include "data/standardfehler.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// One record of the older layout: five str[60] and the truth set.
struct Aufgabe_alt {
    Str<60> Texte[5];
    unsigned char Wahrheitswerte[32];
};
static_assert(sizeof(Aufgabe_alt) == 337);
static_assert(offsetof(Aufgabe_alt, Wahrheitswerte) == 305);

int Anzahl_pruefen(const QString& text, const QString& datei)
{
    const int n = Anzahl_aus_Text(text);
    if (n > Max_Aufgaben)
        throw Standardfehler::Beschaedigt(datei);
    return n;
}

template <typename Satz>
void Einlesen(Satz& ziel, const QByteArray& bytes)
{
    static_assert(std::is_trivially_copyable_v<Satz>);
    std::memcpy(&ziel, bytes.constData(), sizeof(Satz));
}

// A damaged length byte may claim more than its field holds; it is cut to the
// field, so that the next save does not write it on.
template <int N>
void Laenge_begrenzen(Str<N>& s)
{
    s.laenge = static_cast<unsigned char>(std::min<int>(s.laenge, N));
}

void Laengen_begrenzen(Aufgabe& aufgabe)
{
    Laenge_begrenzen(aufgabe.Aussagenanfang);
    for (int k = 1; k <= 4; ++k)
        Laenge_begrenzen(Aussagenende(aufgabe, k));
}

// One reading of the file in one layout, into a copy of the set.
struct Versuch {
    std::unique_ptr<Aufgabensatz> kopie;
    int n = 0;
    bool anzahl_gelesen = false; // how far a failed reading came
    std::optional<Standardfehler> fehler;
};

// Current layout: header, then the first n task records.
void Aktuell_lesen(Versuch& v, Lesedatei& file, const QString& datei)
{
    Aufgabensatz& kopie = *v.kopie;
    Einlesen(kopie.Kopf, file.Lesen(sizeof(Satzkopf)));
    v.n = Anzahl_pruefen(Text(kopie.Kopf.Satz_Anzahl), datei);
    v.anzahl_gelesen = true;
    for (int t = 1; t <= v.n; ++t)
        Einlesen(kopie.Nr(t), file.Lesen(sizeof(Aufgabe)));
    Laenge_begrenzen(kopie.Kopf.Satz_Thema);
    Laenge_begrenzen(kopie.Kopf.Satz_Anzahl);
    for (int t = 1; t <= v.n; ++t)
        Laengen_begrenzen(kopie.Nr(t));
}

// Each str[60] goes whole into the str[100] at the same place of the record;
// the rest of that field is cleared, so no byte of the set read before is
// carried into it.
void Umsetzen(Aufgabe& ziel, const Aufgabe_alt& alt)
{
    for (int k = 0; k <= 4; ++k) {
        Str<100>& feld = k == 0 ? ziel.Aussagenanfang : Aussagenende(ziel, k);
        feld = Str<100>{};
        Setzen(feld, alt.Texte[k]);
    }
    std::memcpy(ziel.Wahrheitswerte, alt.Wahrheitswerte, sizeof ziel.Wahrheitswerte);
}

// Older layout: the count is the header's second text.
void Alt_lesen(Versuch& v, Lesedatei& file, const QString& datei)
{
    Aufgabensatz& kopie = *v.kopie;
    Aufgabe_alt alt[Max_Aufgaben + 1];
    Einlesen(alt[0], file.Lesen(sizeof(Aufgabe_alt)));
    v.n = Anzahl_pruefen(Text(alt[0].Texte[1]), datei);
    v.anzahl_gelesen = true;
    for (int t = 1; t <= v.n; ++t)
        Einlesen(alt[t], file.Lesen(sizeof(Aufgabe_alt)));

    // The header record has the shape of a task record and is converted as one.
    Aufgabe kopf;
    std::memcpy(&kopf, &kopie.Kopf, sizeof kopf);
    Umsetzen(kopf, alt[0]);
    std::memcpy(&kopie.Kopf, &kopf, sizeof kopf);
    for (int t = 1; t <= v.n; ++t)
        Umsetzen(kopie.Nr(t), alt[t]);
}

Versuch Lesen_als(const Aufgabensatz& satz, Lesedatei& file, const QString& datei,
                  void (*lesen)(Versuch&, Lesedatei&, const QString&))
{
    Versuch v;
    v.kopie = std::make_unique<Aufgabensatz>(satz);
    try {
        file.Springen(0);
        lesen(v, file, datei);
    } catch (const Standardfehler& fehler) {
        v.fehler = fehler;
    }
    return v;
}

// Slots behind the new count keep what they held.
void Uebernehmen(Aufgabensatz& satz, const Aufgabensatz& kopie, int n)
{
    satz.Kopf = kopie.Kopf;
    for (int t = 1; t <= n; ++t)
        satz.Nr(t) = kopie.Nr(t);
}

} // namespace

int Anzahl(const Aufgabensatz& satz)
{
    return Anzahl_aus_Text(Text(satz.Kopf.Satz_Anzahl));
}

Str<100>& Aussagenende(Aufgabe& aufgabe, int k)
{
    Str<100>* enden[] = {&aufgabe.Aussagenende_1, &aufgabe.Aussagenende_2,
                         &aufgabe.Aussagenende_3, &aufgabe.Aussagenende_4};
    return *enden[k - 1];
}

const Str<100>& Aussagenende(const Aufgabe& aufgabe, int k)
{
    return Aussagenende(const_cast<Aufgabe&>(aufgabe), k);
}

bool Ist_wahr(const Aufgabe& aufgabe, int k)
{
    return aufgabe.Wahrheitswerte[k / 8] & (1u << (k % 8));
}

void Setze_wahr(Aufgabe& aufgabe, int k, bool wahr)
{
    const auto maske = static_cast<unsigned char>(1u << (k % 8));
    if (wahr)
        aufgabe.Wahrheitswerte[k / 8] |= maske;
    else
        aufgabe.Wahrheitswerte[k / 8] &= static_cast<unsigned char>(~maske);
}

void Aufgabensatz_laden(Aufgabensatz& satz, const QString& datei)
{
    Lesedatei file(datei);
    // Below 22,017 bytes no size is a whole number of records of both layouts:
    // a file of whole older records that is no file of whole current records
    // is one of the older layout, whatever its header happens to hold.
    const qint64 groesse = file.Groesse();
    const bool nur_alt = groesse % sizeof(Aufgabe_alt) == 0 && groesse % sizeof(Aufgabe) != 0;

    // Read into a copy so that a file neither layout can read leaves the set whole.
    Versuch aktuell;
    if (!nur_alt) {
        aktuell = Lesen_als(satz, file, datei, Aktuell_lesen);
        if (!aktuell.fehler)
            return Uebernehmen(satz, *aktuell.kopie, aktuell.n);
    }
    Versuch alt = Lesen_als(satz, file, datei, Alt_lesen);
    if (!alt.fehler)
        return Uebernehmen(satz, *alt.kopie, alt.n);

    // Neither layout reads it: the error told is that of the reading which
    // came as far as its count, as a cut file or a count above 40 does in
    // its own layout; the current layout's when both or neither did.
    throw nur_alt || (alt.anzahl_gelesen && !aktuell.anzahl_gelesen) ? *alt.fehler : *aktuell.fehler;
}

void Aufgabensatz_schreiben(const Aufgabensatz& satz, const QString& datei)
{
    Datei_schreiben(datei, QByteArray(reinterpret_cast<const char*>(&satz), sizeof satz));
}
