#include "data/aufgabensatz.h"

#include "data/dateizugriff.h"
#include "data/ganzzahl.h"
#include "data/standardfehler.h"

#include <cstring>
#include <memory>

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

// Current layout: header, then the first n task records. Returns n.
int Aktuell_lesen(Aufgabensatz& kopie, const QString& datei)
{
    Lesedatei file(datei);
    Einlesen(kopie.Kopf, file.Lesen(sizeof(Satzkopf)));
    const int n = Anzahl_pruefen(Text(kopie.Kopf.Satz_Anzahl), datei);
    for (int t = 1; t <= n; ++t)
        Einlesen(kopie.Nr(t), file.Lesen(sizeof(Aufgabe)));
    return n;
}

void Umsetzen(Aufgabe& ziel, const Aufgabe_alt& alt)
{
    Setzen(ziel.Aussagenanfang, alt.Texte[0]);
    for (int k = 1; k <= 4; ++k)
        Setzen(Aussagenende(ziel, k), alt.Texte[k]);
    std::memcpy(ziel.Wahrheitswerte, alt.Wahrheitswerte, sizeof ziel.Wahrheitswerte);
}

// Older layout: each str[60] goes into the str[100] at the same place of the
// record; the count is the header's second text.
int Alt_lesen(Aufgabensatz& kopie, const QString& datei)
{
    Lesedatei file(datei);
    Aufgabe_alt alt[Max_Aufgaben + 1];
    Einlesen(alt[0], file.Lesen(sizeof(Aufgabe_alt)));
    const int n = Anzahl_pruefen(Text(alt[0].Texte[1]), datei);
    for (int t = 1; t <= n; ++t)
        Einlesen(alt[t], file.Lesen(sizeof(Aufgabe_alt)));

    // The header record has the shape of a task record and is converted as one.
    Aufgabe kopf;
    std::memcpy(&kopf, &kopie.Kopf, sizeof kopf);
    Umsetzen(kopf, alt[0]);
    std::memcpy(&kopie.Kopf, &kopf, sizeof kopf);
    for (int t = 1; t <= n; ++t)
        Umsetzen(kopie.Nr(t), alt[t]);
    return n;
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
    // Read into a copy so that a file neither layout can read leaves the set whole.
    auto kopie = std::make_unique<Aufgabensatz>(satz);
    int n = 0;
    try {
        n = Aktuell_lesen(*kopie, datei);
    } catch (const Standardfehler&) {
        kopie = std::make_unique<Aufgabensatz>(satz);
        n = Alt_lesen(*kopie, datei);
    }
    // Slots behind the new count keep what they held.
    satz.Kopf = kopie->Kopf;
    for (int t = 1; t <= n; ++t)
        satz.Nr(t) = kopie->Nr(t);
}

void Aufgabensatz_schreiben(const Aufgabensatz& satz, const QString& datei)
{
    Datei_schreiben(datei, QByteArray(reinterpret_cast<const char*>(&satz), sizeof satz));
}
