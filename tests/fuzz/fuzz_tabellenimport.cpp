// Any bytes as a spreadsheet table to take a task set from: a clear refusal,
// or tasks within the limits that go out as a table and come back the same.
#include "fuzzhilfen.h"

#include "data/tabellendatei.h"
#include "editor/aufgaben_tabelle.h"

#include <memory>

namespace {

bool Gleich(const Aufgabentexte& a, const Aufgabentexte& b)
{
    return a.Aussagenanfang == b.Aussagenanfang && a.Aussagenenden == b.Aussagenenden && a.Wahr == b.Wahr;
}

bool Im_Feld(const QString& text)
{
    return !text.isEmpty() && text.size() <= 100 && In_1252_darstellbar(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const Aufgabenimport import =
        Aufgaben_aus_Tabelle(QByteArray(reinterpret_cast<const char*>(daten), qsizetype(groesse)));
    if (!import.Fehler.isEmpty()) {
        Muss(import.Aufgaben.empty(), "eine Ablehnung bringt keine Aufgaben");
        Muss(!Importfehler_Text(QStringLiteral("a.csv"), import.Fehler).isEmpty(), "die Ablehnung hat eine Meldung");
        return 0;
    }
    const int n = int(import.Aufgaben.size());
    Muss(n >= 1 && n <= Max_Aufgaben, "1 bis 40 Aufgaben");
    for (const Aufgabentexte& a : import.Aufgaben) {
        Muss(Im_Feld(a.Aussagenanfang), "jeder Text passt in sein Feld");
        for (const QString& ende : a.Aussagenenden)
            Muss(Im_Feld(ende), "jeder Text passt in sein Feld");
    }

    // Taken into a set, written as a table and read back: the same tasks.
    auto satz = std::make_unique<Aufgabensatz>();
    Aufgabensatz_einsetzen(*satz, Str<100>{}, import.Aufgaben);
    Muss(Anzahl(*satz) == n, "der Satz zählt die Aufgaben");
    const Aufgabenimport wieder = Aufgaben_aus_Tabelle(Tabelle_schreiben(Aufgaben_als_Tabelle(*satz)));
    Muss(wieder.Fehler.isEmpty() && int(wieder.Aufgaben.size()) == n, "die geschriebene Tabelle wird angenommen");
    for (int t = 0; t < n; ++t)
        Muss(Gleich(wieder.Aufgaben[t], import.Aufgaben[t]), "geschrieben und wieder gelesen dieselben Aufgaben");
    return 0;
}
