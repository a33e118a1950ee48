// Any bytes as a spreadsheet table to take a task set from: a clear refusal
// whose rows lie in the file, or tasks within the limits, composed and free
// of control characters, that go out as a table and come back the same.
#include "fuzzhilfen.h"

#include "data/tabellendatei.h"
#include "data/zeichensatz.h"
#include "editor/aufgaben_tabelle.h"

#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace {

bool Gleich(const Aufgabentexte& a, const Aufgabentexte& b)
{
    return a.Aussagenanfang == b.Aussagenanfang && a.Aussagenenden == b.Aussagenenden && a.Wahr == b.Wahr;
}

bool Ohne_Steuerzeichen(const QString& text)
{
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

bool Im_Feld(const QString& text)
{
    return !text.isEmpty() && text.size() <= 100 && In_1252_darstellbar(text) && Ohne_Steuerzeichen(text)
           && text == text.normalized(QString::NormalizationForm_C);
}

// No file has more rows than line ends, whichever of CR, LF or CRLF they are.
int Hoechste_Zeile(const QByteArray& bytes)
{
    return int(bytes.count('\r') + bytes.count('\n')) + 1;
}

void Gelesene_Tabelle_pruefen(const QByteArray& bytes)
{
    const Gelesene_Tabelle tabelle = Tabelle_lesen(bytes);
    Muss(!(tabelle.Kein_Text && tabelle.Zeile_nicht_utf8), "eine Datei ist kein Text oder gemischt, nicht beides");
    if (tabelle.Kein_Text || tabelle.Zeile_nicht_utf8)
        Muss(tabelle.Zeilen.empty(), "eine Datei ohne lesbaren Text hat keine Zeilen");
    if (tabelle.Zeile_nicht_utf8)
        Muss(*tabelle.Zeile_nicht_utf8 >= 1 && *tabelle.Zeile_nicht_utf8 <= Hoechste_Zeile(bytes),
             "die Zeile, die kein UTF-8 ist, steht in der Datei");
    int vorige = 0;
    for (const Tabellenzeile& zeile : tabelle.Zeilen) {
        Muss(zeile.Nummer > vorige, "die Zeilen sind aufsteigend nummeriert");
        vorige = zeile.Nummer;
    }
    Muss(vorige <= Hoechste_Zeile(bytes), "keine Zeile hinter dem Ende der Datei");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    Gelesene_Tabelle_pruefen(bytes);
    const Aufgabenimport import = Aufgaben_aus_Tabelle(bytes);
    if (import.Unbenannte_Kopfzeile)
        Muss(Kopfzeilen_Hinweis(*import.Unbenannte_Kopfzeile)
                 .startsWith(QStringLiteral("Die Zeile %1 ").arg(import.Unbenannte_Kopfzeile->Nummer)),
             "der Hinweis nennt die übersprungene Zeile");
    if (!import.Fehler.isEmpty()) {
        Muss(import.Aufgaben.empty(), "eine Ablehnung bringt keine Aufgaben");
        Muss(!Importfehler_Text(QStringLiteral("a.csv"), import.Fehler).isEmpty(), "die Ablehnung hat eine Meldung");
        static const QRegularExpression zeile(QStringLiteral("^Zeile (\\d+)"));
        for (const QString& fehler : import.Fehler)
            if (const QRegularExpressionMatch gefunden = zeile.match(fehler); gefunden.hasMatch())
                Muss(gefunden.captured(1).toInt() <= Hoechste_Zeile(bytes), "jeder genannte Fehler steht in der Datei");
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
