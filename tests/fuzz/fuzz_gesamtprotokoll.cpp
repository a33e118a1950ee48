// Any bytes as the total-results log: read, shown in the grid's cells, and
// appended to.
#include "fuzzhilfen.h"

#include "data/standardfehler.h"
#include "results/ergebniszellen.h"
#include "results/gesamtergebnis.h"

#include <QFile>

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    constexpr size_t Laenge = sizeof(Gesamtergebnis);
    const QString datei = Als_Datei(QStringLiteral("Erg_Gesa.GES"), daten, groesse);

    Gesamtergebnisliste liste;
    liste.Anzahl = 3;
    std::memset(liste.Eintraege.data(), 0x5A, sizeof liste.Eintraege);
    Gesamtergebnisse_lesen(liste, datei);
    // The newest whole records, at most 20, just as they stand in the file.
    const size_t ganze = groesse / Laenge;
    const size_t gelesen = std::min<size_t>(ganze, Max_Gesamtergebnisse);
    Muss(size_t(liste.Anzahl) == gelesen, "gelesen werden die ganzen Einträge, höchstens 20");
    Muss(std::memcmp(liste.Eintraege.data(), daten + (ganze - gelesen) * Laenge, gelesen * Laenge) == 0,
         "die Einträge sind die neuesten der Datei");
    Muss(Gesamtergebnisse_Zellen(liste).size() == size_t(Gesamt_Zeilen), "das Raster hat seine Zeilen");

    // Appending keeps the newest 19 whole entries and adds the new one last.
    Gesamtergebnis neu{};
    Setzen(neu.Spielername, QStringLiteral("Neu"));
    Gesamtergebnis_anhaengen(neu, datei);
    QFile danach(datei);
    Muss(danach.open(QIODevice::ReadOnly), "das Protokoll bleibt lesbar");
    const QByteArray inhalt = danach.readAll();
    const size_t behalten = std::min<size_t>(ganze, Max_Gesamtergebnisse - 1);
    Muss(size_t(inhalt.size()) == (behalten + 1) * Laenge, "das Protokoll hält ganze Einträge, höchstens 20");
    Muss(std::memcmp(inhalt.constData(), daten + (ganze - behalten) * Laenge, behalten * Laenge) == 0,
         "die alten Einträge bleiben Byte für Byte");
    Muss(std::memcmp(inhalt.constData() + behalten * Laenge, &neu, Laenge) == 0, "der neue Eintrag steht zuletzt");
    return 0;
}
