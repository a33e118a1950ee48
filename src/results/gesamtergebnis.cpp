#include "results/gesamtergebnis.h"

#include "data/arbeitsordner.h"
#include "data/dateizugriff.h"
#include "data/standardfehler.h"
#include "results/zeitpunkt.h"

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

constexpr qsizetype Laenge = sizeof(Gesamtergebnis);
constexpr qsizetype Hoechstens = Max_Gesamtergebnisse * Laenge;

// The newest whole records of the log, at most 20, or nothing for a missing
// log. Only they are read, however large the file.
std::optional<QByteArray> Ganze_Eintraege(const QString& datei)
{
    try {
        Lesedatei file(datei);
        const qint64 ganz_bis = file.Groesse() - file.Groesse() % Laenge;
        const qint64 ab = std::max<qint64>(0, ganz_bis - Hoechstens);
        file.Springen(ab);
        return file.Lesen(ganz_bis - ab);
    } catch (const Standardfehler& fehler) {
        if (fehler.art() == Standardfehler::Art::Nicht_gefunden && fehler.nummer() == ENOENT)
            return std::nullopt;
        throw;
    }
}

} // namespace

Gesamtergebnis Neuer_Eintrag(const Spielstand& stand, const Aufgabensatz& satz, const QDateTime& jetzt)
{
    Gesamtergebnis eintrag{};
    Setzen(eintrag.Spielername, stand.Spielername);
    Setzen(eintrag.Zeitpunkt, Zeitpunkt_Text(jetzt, QStringLiteral("--")));
    eintrag.Punkte = stand.Punkte;
    eintrag.Punkte_moeglich = stand.Punkte_moeglich;
    Setzen(eintrag.Spielthema, satz.Kopf.Satz_Thema);
    return eintrag;
}

void Gesamtergebnis_anhaengen(const Gesamtergebnis& neu, const QString& name, const Sperrfristen& fristen)
{
    // The lock lies beside the log, in the working folder as the log itself.
    const QString datei = Im_Arbeitsordner(name);
    const Protokollsperre sperre(datei + QStringLiteral(".lock"), fristen);

    QByteArray inhalt = Ganze_Eintraege(datei).value_or(QByteArray());
    if (inhalt.size() == Hoechstens)
        inhalt.remove(0, Laenge);
    inhalt.append(reinterpret_cast<const char*>(&neu), Laenge);
    Datei_schreiben(datei, inhalt);
}

void Gesamtergebnisse_lesen(Gesamtergebnisliste& liste, const QString& datei)
{
    const std::optional<QByteArray> inhalt = Ganze_Eintraege(datei);
    if (!inhalt)
        return;
    Gesamtergebnisliste neu;
    neu.Anzahl = int(inhalt->size() / Laenge);
    std::memcpy(neu.Eintraege.data(), inhalt->constData(), inhalt->size());
    liste = neu;
}
