/*
 * Makes a new task set out of the wrongly decided tasks of a results view. Wiederholungssatz
 * filters the blocks, numbers the chosen ones afresh from 1 and writes topic and count into the
 * head last, when the count is known.
 */
#include "results/fehler_wiederholen.h"

#include <QSet>
#include <QStringList>
#include <algorithm>

namespace {

const QString Kennzeichen = QStringLiteral("Wdh: ");

bool Falsch_entschieden(const Ergebnisblock& block)
{
    return std::find(block.Richtig.begin(), block.Richtig.end(), false) != block.Richtig.end();
}

// The beginning and the four endings, which tell one task from another.
QString Texte(const Ergebnisblock& block)
{
    QStringList texte{block.Aussagenanfang};
    for (const QString& ende : block.Aussagenenden)
        texte << ende;
    // The null character keeps the borders between the texts: "ab" and "c" must not look the same
    // as "a" and "bc".
    return texte.join(QChar(0));
}

} // namespace

QString Wiederholungsthema(const QString& thema)
{
    return thema.startsWith(Kennzeichen) ? thema : Kennzeichen + thema;
}

std::unique_ptr<Aufgabensatz> Wiederholungssatz(const Ergebnisansicht& ansicht)
{
    auto satz = std::make_unique<Aufgabensatz>();
    QSet<QString> genommen;
    int n = 0;
    for (const Ergebnisblock& block : ansicht.Bloecke) {
        const QString texte = Texte(block);
        if (!Falsch_entschieden(block) || genommen.contains(texte))
            continue;
        // Only tasks taken are remembered, so one decided rightly at first and wrongly at a later
        // repetition is still included.
        genommen.insert(texte);
        Aufgabe& aufgabe = satz->Nr(++n);
        Setzen(aufgabe.Aussagenanfang, block.Aussagenanfang);
        for (int k = 1; k <= 4; ++k) {
            Setzen(Aussagenende(aufgabe, k), block.Aussagenenden[k - 1]);
            // Padding is ignored; whatever is not "w", an empty value included, becomes false.
            Setze_wahr(aufgabe, k, block.Loesung[k - 1].trimmed() == QStringLiteral("w"));
        }
    }
    Setzen(satz->Kopf.Satz_Thema, Wiederholungsthema(ansicht.Thema));
    Setzen(satz->Kopf.Satz_Anzahl, QString::number(n));
    return satz;
}
