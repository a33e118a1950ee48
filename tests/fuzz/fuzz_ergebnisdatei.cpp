// Any bytes as a result file, read by the real reader and shown in the grid's cells.
#include "fuzzhilfen.h"

#include "data/standardfehler.h"
#include "results/einzelergebnis.h"
#include "results/ergebniszellen.h"

#include <cstring>
#include <memory>

// A failed load must leave the table as it was, and a successful one must make it a byte copy of
// the file's beginning.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static const auto vorher = [] {
        auto tabelle = std::make_unique<Ergebnistabelle>();
        // A nonzero pattern makes a partial write by a failed load show up, even where it writes
        // zeros.
        std::memset(tabelle.get(), 0xA5, sizeof *tabelle);
        return tabelle;
    }();
    const QString datei = Als_Datei(QStringLiteral("ergebnis.ERG"), daten, groesse);
    auto tabelle = std::make_unique<Ergebnistabelle>(*vorher);
    int n = 0;
    try {
        n = Einzelergebnis_laden(*tabelle, datei);
    } catch (const Standardfehler&) {
        Muss(Gleiche_Bytes(*tabelle, *vorher), "ein misslungenes Lesen lässt die Tabelle, wie sie war");
        return 0;
    }
    Muss(n >= 0 && n <= Max_Aufgaben, "die Zahl der Aufgaben liegt in 0 bis 40");
    // This reads sizeof *tabelle bytes of the input, so it relies on the loader having thrown for
    // anything shorter.
    Muss(std::memcmp(tabelle.get(), daten, sizeof *tabelle) == 0, "die Tabelle ist das Abbild der Datei");
    const Raster<Einzel_Spalten> zellen = Ergebnistabelle_Zellen(*tabelle);
    Muss(zellen.size() == size_t(Einzel_Zeilen), "das Raster hat seine Zeilen");
    return 0;
}
