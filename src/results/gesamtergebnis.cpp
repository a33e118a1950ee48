#include "results/gesamtergebnis.h"

#include "data/arbeitsordner.h"
#include "data/dateizugriff.h"
#include "data/standardfehler.h"
#include "data/zeitpunkt.h"

#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

constexpr qsizetype Laenge = sizeof(Gesamtergebnis);
constexpr qsizetype Hoechstens = Max_Gesamtergebnisse * Laenge;
// What a log appended to in place grows to before it is cut to its newest 20.
constexpr qsizetype Hoechstens_am_Ort = 2 * Hoechstens;

// Read again when another copy changed the log during the reading, at most
// this many times.
constexpr int Leseversuche = 5;

// The newest whole records of the log, at most 20, or nothing for a missing
// log. Only they are read, however large the file.
std::optional<QByteArray> Ganze_Eintraege(const QString& datei)
{
    try {
        Lesedatei file(datei);
        for (int versuch = 1;; ++versuch) {
            // A copy that appends in place may cut the log while it is read,
            // or write its front after a long reading: its length or time
            // then tells.
            const Lesedatei::Stand vorher = file.Jetziger_Stand();
            const qint64 ganz_bis = vorher.groesse - vorher.groesse % Laenge;
            const qint64 ab = std::max<qint64>(0, ganz_bis - Hoechstens);
            file.Springen(ab);
            try {
                QByteArray gelesen = file.Lesen(ganz_bis - ab);
                if (versuch == Leseversuche || file.Jetziger_Stand() == vorher)
                    return gelesen;
            } catch (const Standardfehler& fehler) {
                if (fehler.art() != Standardfehler::Art::Dateiende || versuch == Leseversuche)
                    throw;
            }
            QThread::msleep(10);
        }
    } catch (const Standardfehler& fehler) {
        if (fehler.art() == Standardfehler::Art::Nicht_gefunden && fehler.nummer() == ENOENT)
            return std::nullopt;
        throw;
    }
}

QByteArray Bytes(const Gesamtergebnis& eintrag)
{
    return QByteArray(reinterpret_cast<const char*>(&eintrag), Laenge);
}

// For a copy that may write the log but not replace it; see
// Gesamtergebnis_anhaengen. `neueste` is what the log is to read as after
// the append: its newest 19 entries, read under the same lock, and the new one.
void Am_Ort_anhaengen(const QString& datei, const QByteArray& neueste, const Anhaengehalt& halt)
{
    Schreibdatei file(datei);
    const qint64 groesse = file.Groesse();
    const qint64 ganz = groesse - groesse % Laenge;
    if (ganz + Laenge <= Hoechstens_am_Ort) {
        // Over the torn rest of an append that was interrupted, if any.
        file.Schreiben_ab(ganz, neueste.right(Laenge));
        halt(Anhaengeschritt::Geschrieben);
        file.Sichern();
        return;
    }
    // Readers take the newest 20 from the end, which is at least 40 entries
    // away: the front may be written meanwhile.
    file.Schreiben_ab(0, neueste);
    file.Sichern();
    halt(Anhaengeschritt::Geschrieben);
    file.Kuerzen(Hoechstens);
    file.Sichern();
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

void Gesamtergebnis_anhaengen(const Gesamtergebnis& neu, const QString& name, const Sperrfristen& fristen,
                              const Anhaengehalt& halt)
{
    const Anhaengehalt weiter = halt ? halt : [](Anhaengeschritt) {};
    // The lock lies beside the log, in the working folder as the log itself.
    const QString datei = Im_Arbeitsordner(name);
    const Protokollsperre sperre(datei + QStringLiteral(".lock"), fristen);
    weiter(Anhaengeschritt::Gesperrt);

    QByteArray inhalt = Ganze_Eintraege(datei).value_or(QByteArray());
    if (inhalt.size() == Hoechstens)
        inhalt.remove(0, Laenge);
    inhalt.append(Bytes(neu));
    try {
        Datei_schreiben(datei, inhalt, Neue_Datei::Wie_der_Ordner);
    } catch (const Standardfehler& fehler) {
        // Refused to replace: another user's log in a folder where nobody may
        // replace another's files, or a folder that takes no new files.
        if (fehler.art() != Standardfehler::Art::Zugriff_verweigert || !QFileInfo::exists(datei))
            throw;
        Am_Ort_anhaengen(datei, inhalt, weiter);
    }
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
