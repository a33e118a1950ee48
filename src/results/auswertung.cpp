/*
 * Gathers the result files of many games into one evaluation per topic, and turns such an
 * evaluation into a table, short texts or a practice set. Klasse_auswerten loads the files one
 * after another into a single table, sets aside those that do not qualify, and counts the others
 * task by task. It then sorts the tasks from the lowest share of right answers upwards; the ranks
 * in Auswertung_als_Tabelle and the choice in Uebungssatz depend on that order. Shares are passed
 * on in thousandths, and a game without possible points has none.
 */
#include "results/auswertung.h"

#include "data/ganzzahl.h"
#include "data/standardfehler.h"
#include "results/einzelergebnis.h"
#include "results/ergebnis_tabelle.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace {

// Thousandths, halves to even.
int Promille(long long zaehler, long long nenner)
{
    // nearbyint follows the current rounding mode, by default halves to even: 1 of 16 is 62.5 and
    // gives 62, 3 of 16 is 187.5 and gives 188. The denominator must not be 0, which the callers
    // test first.
    return static_cast<int>(std::nearbyint(1000.0 * double(zaehler) / double(nenner)));
}

bool Ist_wf(const QByteArray& feld)
{
    const QByteArray wert = feld.trimmed();
    return wert == "w" || wert == "f";
}

// A file that passes the reader's checks but whose tasks asked are not the
// program's: a task without beginning, or a truth value or a choice that is
// neither "w" nor "f". Such a file is foreign, or damaged inside.
bool Sieht_aus_wie_Ergebnis(const Ergebnistabelle& tabelle, int n)
{
    // Records count from 1. With n = 0 there is nothing to object to and the table passes.
    for (int r = 1; r <= n; ++r) {
        const Ergebnissatz& satz = tabelle.Nr(r);
        if (Bytes(satz.Aussagenanfang).isEmpty())
            return false;
        for (int k = 1; k <= 4; ++k)
            if (!Ist_wf(Bytes(Loesung(satz, k))) || !Ist_wf(Bytes(Wahl(satz, k))))
                return false;
    }
    return true;
}

// The task's identity: its beginning and its four endings, byte for byte.
QByteArray Schluessel(const Ergebnissatz& satz)
{
    QByteArray schluessel = Bytes(satz.Aussagenanfang);
    // The zero byte keeps the parts apart: without it "ab" with "c" and "a" with "bc" would be the
    // same task. The order of the endings counts, so the same four in another order make another
    // task.
    for (int k = 1; k <= 4; ++k)
        schluessel += '\0' + Bytes(Aussagenende(satz, k));
    return schluessel;
}

// A topic while the files are read: its tasks found by their identity.
struct Thema_im_Aufbau {
    Themenauswertung auswertung;
    // Holds positions in `Aufgaben`, not pointers, because the vector moves its elements when it
    // grows.
    QHash<QByteArray, int> index;
};

// The header's points, each checked for a whole number as the reader checks the possible points.
struct Kopfpunkte {
    int punkte, moeglich;
};

void Spiel_zaehlen(Thema_im_Aufbau& thema, const Ergebnistabelle& tabelle, int n, Kopfpunkte kopfpunkte,
                   const QString& datei)
{
    for (int r = 1; r <= n; ++r) {
        const Ergebnissatz& satz = tabelle.Nr(r);
        const QByteArray schluessel = Schluessel(satz);
        auto stelle = thema.index.constFind(schluessel);
        if (stelle == thema.index.cend()) {
            Aufgabenauswertung neu;
            neu.Aussagenanfang = Text(satz.Aussagenanfang);
            for (int k = 1; k <= 4; ++k) {
                neu.Aussagenenden[k - 1] = Text(Aussagenende(satz, k));
                // The truth values are not part of the key, so the first file that contains the
                // task decides them for the whole evaluation.
                neu.Wahr[k - 1] = Bytes(Loesung(satz, k)).trimmed() == "w";
            }
            // The size before push_back is the position the new task will get, so the insertion
            // into the index has to come first.
            stelle = thema.index.insert(schluessel, int(thema.auswertung.Aufgaben.size()));
            thema.auswertung.Aufgaben.push_back(std::move(neu));
        }
        // Taken after the possible push_back, which could leave an earlier reference dangling.
        Aufgabenauswertung& aufgabe = thema.auswertung.Aufgaben[*stelle];
        ++aufgabe.Gestellt;
        // An ending is right when choice and truth value agree, so a false one marked "f" counts
        // as much as a true one marked "w". A task adds 0 to 4 right endings each time it is
        // asked.
        for (int k = 1; k <= 4; ++k)
            if (Bytes(Loesung(satz, k)) == Bytes(Wahl(satz, k)))
                ++aufgabe.Richtig_je_Ende[k - 1];
    }
    const Ergebniskopf& kopf = tabelle.Kopf;
    const auto [datum, uhrzeit] = Datum_und_Uhrzeit(Text(kopf.Kopf_Zeitpunkt), QStringLiteral("-"));
    thema.auswertung.Spiele.push_back({QFileInfo(datei).fileName(), Text(kopf.Kopf_Name), datum, uhrzeit,
                                       kopfpunkte.punkte, kopfpunkte.moeglich});
}

const QString Nicht_lesbar = QStringLiteral("beschädigt oder keine Ergebnis-Datei");

// A file that cannot be opened says why; one whose content the reader
// refuses is damaged or foreign, which the teacher cannot tell apart either.
QString Grund(const Standardfehler& fehler)
{
    switch (fehler.art()) {
    case Standardfehler::Art::Dateiende:
    case Standardfehler::Art::Kein_Integer:
    case Standardfehler::Art::Beschaedigt:
        return Nicht_lesbar;
    default:
        return fehler.Meldungstext();
    }
}

// Compares shares a/b and c/d without rounding.
bool Weniger_richtig(const Aufgabenauswertung& a, const Aufgabenauswertung& b)
{
    // Multiplies crosswise in 64 bits; the 4 endings per asking are on both sides and drop out.
    // With 6 right in 2 askings against 10 in 3, 6 * 3 = 18 is less than 10 * 2 = 20, so the first
    // comes first. Both counts must be above 0, which holds because a new task is counted at once.
    const long long links = 1LL * a.Richtig() * b.Gestellt;
    const long long rechts = 1LL * b.Richtig() * a.Gestellt;
    if (links != rechts)
        return links < rechts;
    // At equal shares the task asked more often comes first, as its share rests on more answers.
    return a.Gestellt > b.Gestellt;
}

} // namespace

int Aufgabenauswertung::Richtig() const
{
    return Richtig_je_Ende[0] + Richtig_je_Ende[1] + Richtig_je_Ende[2] + Richtig_je_Ende[3];
}

int Aufgabenauswertung::Anteil_Promille() const
{
    // Each asking has four endings to judge: 6 right ones in 2 askings are 6 of 8, or 750.
    return Gestellt > 0 ? Promille(Richtig(), 4LL * Gestellt) : 0;
}

int Aufgabenauswertung::Ende_Promille(int k) const
{
    // Here k runs from 0 to 3, while the functions on the records count the endings from 1 to 4.
    return Gestellt > 0 ? Promille(Richtig_je_Ende[k], Gestellt) : 0;
}

Klassenauswertung Klasse_auswerten(const QStringList& dateien)
{
    // The map keeps the topics in the byte order of their names, which later decides between
    // topics with equally many games.
    std::map<QByteArray, Thema_im_Aufbau> themen;
    Klassenauswertung klasse;
    // One table, reused for every file: 22 KB that need not sit on the stack.
    auto tabelle = std::make_unique<Ergebnistabelle>();
    for (const QString& datei : dateien) {
        int n = 0;
        Kopfpunkte kopfpunkte{};
        try {
            n = Einzelergebnis_laden(*tabelle, datei);
            // Converted inside the try, so a header whose points are not whole numbers puts the
            // file among the skipped ones like a failed load.
            kopfpunkte = {Ganzzahl(Text(tabelle->Kopf.Kopf_Punkte)), Ganzzahl(Text(tabelle->Kopf.Kopf_Punkte_moeglich))};
        } catch (const Standardfehler& fehler) {
            klasse.Uebersprungen.push_back({datei, Grund(fehler)});
            continue;
        }
        // All tests come before the first count, so a skipped file leaves no half-counted game
        // behind. The topic's entry is made after them too, and no topic without games can arise.
        if (!Sieht_aus_wie_Ergebnis(*tabelle, n)) {
            klasse.Uebersprungen.push_back({datei, Nicht_lesbar});
            continue;
        }
        Thema_im_Aufbau& thema = themen[Bytes(tabelle->Kopf.Kopf_Thema)];
        // An empty list of games marks a topic just created; Spiel_zaehlen adds a game at each
        // call, so the name is set once.
        if (thema.auswertung.Spiele.empty())
            thema.auswertung.Thema = Text(tabelle->Kopf.Kopf_Thema);
        Spiel_zaehlen(thema, *tabelle, n, kopfpunkte, datei);
    }
    for (auto& [schluessel, thema] : themen) {
        // Sorting makes the positions in `index` worthless, so it has to wait until the last file
        // is counted.
        std::stable_sort(thema.auswertung.Aufgaben.begin(), thema.auswertung.Aufgaben.end(), Weniger_richtig);
        klasse.Themen.push_back(std::move(thema.auswertung));
    }
    // The topic with the most games comes first; the stable sort leaves equal ones in the order of
    // the map.
    std::stable_sort(klasse.Themen.begin(), klasse.Themen.end(), [](const auto& a, const auto& b) {
        return a.Spiele.size() > b.Spiele.size();
    });
    return klasse;
}

QStringList Ergebnisdateien_im_Ordner(const QString& ordner)
{
    QStringList dateien;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        // Compared without regard to case, so a name ending in ".ERG" is found as well.
        if (datei.endsWith(QStringLiteral(".erg"), Qt::CaseInsensitive))
            dateien << datei;
    }
    // The directory iterator promises no order. Sorting fixes the order in which the games are
    // read and listed.
    dateien.sort();
    return dateien;
}

std::optional<int> Spiel_Promille(const Spielzeile& spiel)
{
    // No value instead of 0, so that a game without possible points does not look like one with
    // everything wrong.
    if (spiel.Punkte_moeglich <= 0)
        return std::nullopt;
    return Promille(spiel.Punkte, spiel.Punkte_moeglich);
}

std::optional<int> Mittelwert_Promille(const std::vector<Spielzeile>& spiele)
{
    double summe = 0;
    int anzahl = 0;
    for (const Spielzeile& spiel : spiele)
        if (spiel.Punkte_moeglich > 0) {
            // Averages the shares of the games, not their points, so a short game weighs as much
            // as a long one: 10 of 20 and 40 of 40 give 750, where 50 of 60 would give 833.
            // Rounding happens once, at the end.
            summe += double(spiel.Punkte) / spiel.Punkte_moeglich;
            ++anzahl;
        }
    if (anzahl == 0)
        return std::nullopt;
    return static_cast<int>(std::nearbyint(1000.0 * summe / anzahl));
}

std::optional<int> Median_Promille(const std::vector<Spielzeile>& spiele)
{
    std::vector<double> anteile;
    for (const Spielzeile& spiel : spiele)
        if (spiel.Punkte_moeglich > 0)
            anteile.push_back(double(spiel.Punkte) / spiel.Punkte_moeglich);
    if (anteile.empty())
        return std::nullopt;
    std::sort(anteile.begin(), anteile.end());
    const std::size_t mitte = anteile.size() / 2;
    // With an even number the two middle shares are averaged: for 0.2, 0.4, 0.6 and 1.0 `mitte` is
    // 2, and positions 1 and 2 give 0.5, so 500.
    const double median = anteile.size() % 2 ? anteile[mitte] : (anteile[mitte - 1] + anteile[mitte]) / 2;
    return static_cast<int>(std::nearbyint(1000.0 * median));
}

QString Promille_als_Prozent(int promille)
{
    return Prozent_Text(promille, 1000);
}

namespace {

QString Prozent_oder_leer(const std::optional<int>& promille)
{
    return promille ? Promille_als_Prozent(*promille) : QString();
}

} // namespace

std::vector<QStringList> Auswertung_als_Tabelle(const Themenauswertung& thema)
{
    // The rows differ in length: a line on the topic, the tasks under their headings, an empty
    // row, then the games under theirs. Headings and cells are matched by position alone, so a new
    // column has to be added to both.
    std::vector<QStringList> zeilen{
        {QStringLiteral("Thema"), thema.Thema, QStringLiteral("Spiele"), QString::number(thema.Spiele.size()),
         QStringLiteral("Mittelwert Prozent"), Prozent_oder_leer(Mittelwert_Promille(thema.Spiele)),
         QStringLiteral("Median Prozent"), Prozent_oder_leer(Median_Promille(thema.Spiele))},
        {QStringLiteral("Rang"), QStringLiteral("Aussagenanfang"), QStringLiteral("gestellt"),
         QStringLiteral("richtig Prozent"), QStringLiteral("Ende 1 Prozent"), QStringLiteral("Ende 2 Prozent"),
         QStringLiteral("Ende 3 Prozent"), QStringLiteral("Ende 4 Prozent"), QStringLiteral("Aussagenende 1"),
         QStringLiteral("Aussagenende 2"), QStringLiteral("Aussagenende 3"), QStringLiteral("Aussagenende 4")},
    };
    int rang = 0;
    for (const Aufgabenauswertung& a : thema.Aufgaben) {
        // The rank is the place in the sorted list, so tasks with equal shares still get different
        // ranks.
        QStringList zeile{QString::number(++rang), a.Aussagenanfang, QString::number(a.Gestellt),
                          Promille_als_Prozent(a.Anteil_Promille())};
        for (int k = 0; k < 4; ++k)
            zeile << Promille_als_Prozent(a.Ende_Promille(k));
        for (int k = 0; k < 4; ++k)
            zeile << a.Aussagenenden[k];
        zeilen.push_back(zeile);
    }
    zeilen.push_back({});
    zeilen.push_back({QStringLiteral("Name"), QStringLiteral("Datum"), QStringLiteral("Uhrzeit"),
                      QStringLiteral("Punkte"), QStringLiteral("mögliche Punkte"), QStringLiteral("Prozent"),
                      QStringLiteral("Datei")});
    for (const Spielzeile& s : thema.Spiele)
        zeilen.push_back({s.Name, s.Datum, s.Uhrzeit, QString::number(s.Punkte), QString::number(s.Punkte_moeglich),
                          Prozent_oder_leer(Spiel_Promille(s)), s.Datei});
    return zeilen;
}

QString Themen_Text(const Themenauswertung& thema)
{
    const auto n = thema.Spiele.size();
    // arg works on the literal before the topic is joined to it, so a "%1" within the topic's name
    // stays as it is.
    return thema.Thema + QStringLiteral(" (%1 %2)").arg(n).arg(n == 1 ? QStringLiteral("Spiel") : QStringLiteral("Spiele"));
}

QString Uebersprungen_Text(const std::vector<Uebersprungene_Datei>& uebersprungen)
{
    QString text = uebersprungen.size() == 1 ? QStringLiteral("Diese Datei wurde nicht ausgewertet:")
                                              : QStringLiteral("Diese %1 Dateien wurden nicht ausgewertet:")
                                                    .arg(uebersprungen.size());
    // A message box must fit the screen: a folder of many foreign files is named in part.
    const std::size_t genannt = std::min(uebersprungen.size(), Hoechstens_genannt);
    for (std::size_t i = 0; i < genannt; ++i)
        text += u'\n' + QFileInfo(uebersprungen[i].Datei).fileName() + QStringLiteral(": ") + uebersprungen[i].Grund;
    // With 3 files more than Hoechstens_genannt the last line reads "… und 3 weitere".
    if (uebersprungen.size() > genannt)
        text += QStringLiteral("\n… und %1 weitere").arg(uebersprungen.size() - genannt);
    return text;
}

QString Uebungsthema(const QString& thema)
{
    // The cut applies to the joined text: the prefix takes 7 characters, so at most 93 of the
    // topic remain.
    return (QStringLiteral("Übung: ") + thema).left(100);
}

std::optional<Aufgabensatz> Uebungssatz(const Themenauswertung& thema, int schwelle_prozent)
{
    auto satz = std::make_optional<Aufgabensatz>();
    int n = 0;
    // The tasks are sorted most-missed first: the first not below the
    // threshold ends the set.
    for (const Aufgabenauswertung& a : thema.Aufgaben) {
        // Compares whole numbers instead of rounded percentages. At a threshold of 60 and 5
        // askings the right side is 4 * 60 * 5 = 1200: a task with 11 right endings is taken with
        // 1100, one with 12 reaches the threshold and ends the set. A full set ends it as well,
        // before Nr could be called with a number above Max_Aufgaben.
        if (n == Max_Aufgaben || 100LL * a.Richtig() >= 4LL * schwelle_prozent * a.Gestellt)
            break;
        // Raised before use, because the tasks of a set count from 1; afterwards n is also the
        // number of tasks taken.
        Aufgabe& aufgabe = satz->Nr(++n);
        Setzen(aufgabe.Aussagenanfang, a.Aussagenanfang);
        for (int k = 1; k <= 4; ++k) {
            Setzen(Aussagenende(aufgabe, k), a.Aussagenenden[k - 1]);
            Setze_wahr(aufgabe, k, a.Wahr[k - 1]);
        }
    }
    // When no task lies below the threshold the caller gets no value rather than a set without
    // tasks.
    if (n == 0)
        return std::nullopt;
    // The header is filled last, since the count is known only after the loop.
    Setzen(satz->Kopf.Satz_Thema, Uebungsthema(thema.Thema));
    Setzen(satz->Kopf.Satz_Anzahl, QString::number(n));
    return satz;
}
