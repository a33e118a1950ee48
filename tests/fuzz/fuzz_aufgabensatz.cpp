// Any bytes as a task-set file, read by the real reader in both layouts.
#include "fuzzhilfen.h"

#include "data/aufgabensatz.h"
#include "data/standardfehler.h"

#include <memory>

namespace {

// A set whose every byte is known: the sample set over a pattern.
Aufgabensatz Vorher()
{
    Aufgabensatz satz;
    auto* bytes = reinterpret_cast<unsigned char*>(&satz);
    for (size_t i = 0; i < sizeof satz; ++i)
        bytes[i] = static_cast<unsigned char>(0xA0 + i % 7);
    Beispielsatz_laden(satz);
    return satz;
}

template <int N>
bool Passt(const Str<N>& s)
{
    return s.laenge <= N;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static const auto vorher = std::make_unique<Aufgabensatz>(Vorher());
    const QString datei = Als_Datei(QStringLiteral("satz.AUS"), daten, groesse);
    auto satz = std::make_unique<Aufgabensatz>(*vorher);
    try {
        Aufgabensatz_laden(*satz, datei);
    } catch (const Standardfehler&) {
        Muss(Gleiche_Bytes(*satz, *vorher), "ein misslungenes Laden lässt den Satz, wie er war");
        return 0;
    }

    const int n = Anzahl(*satz);
    Muss(n >= 0 && n <= Max_Aufgaben, "die Anzahl liegt in 0 bis 40");
    Muss(Passt(satz->Kopf.Satz_Thema) && Passt(satz->Kopf.Satz_Anzahl), "der Kopf hält seine Längen");
    for (int t = 1; t <= n; ++t) {
        const Aufgabe& a = satz->Nr(t);
        Muss(Passt(a.Aussagenanfang), "jeder Text hält seine Länge");
        for (int k = 1; k <= 4; ++k)
            Muss(Passt(Aussagenende(a, k)), "jeder Text hält seine Länge");
    }

    // Written back and read again, the set is byte for byte the same.
    const QString zurueck = Pfad(QStringLiteral("zurueck.AUS"));
    Aufgabensatz_schreiben(*satz, zurueck);
    auto wieder = std::make_unique<Aufgabensatz>(*satz);
    Aufgabensatz_laden(*wieder, zurueck);
    Muss(Gleiche_Bytes(*wieder, *satz), "geschrieben und wieder gelesen ist der Satz derselbe");
    return 0;
}
