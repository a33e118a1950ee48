/*
 * Turns results into rows of text cells under fixed column titles. The individual results come
 * from an Ergebnisansicht and the log straight from its list; both pass their time text through
 * Datum_und_Uhrzeit, so that date and time get columns of their own. The log's rows also carry a
 * percentage from Prozent_Text. Nothing is kept from one call to the next.
 */
#include "results/ergebnis_tabelle.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>

namespace {

// "(  7.)" stands for task 7; a label of another shape stays as it is.
QString Aufgabennummer(const QString& nummer_text)
{
    // Brackets, point and padding fall away: "( 12.)" gives "12". Being static, the pattern is
    // built once and not again for every row.
    static const QRegularExpression muster(QStringLiteral(R"(^\(\s*(\d+)\.\)$)"));
    const QRegularExpressionMatch treffer = muster.match(nummer_text);
    return treffer.hasMatch() ? treffer.captured(1) : nummer_text.trimmed();
}

} // namespace

std::vector<QStringList> Einzelergebnis_als_Tabelle(const Ergebnisansicht& ansicht)
{
    const auto [datum, uhrzeit] = Datum_und_Uhrzeit(ansicht.Zeitpunkt, QStringLiteral("-"));
    std::vector<QStringList> zeilen{
        {ansicht.Name, ansicht.Thema, datum, uhrzeit, ansicht.Punkte, ansicht.Punkte_moeglich},
        {QStringLiteral("Aufgabe"), QStringLiteral("Aussagenanfang"), QStringLiteral("Aussagenende"),
         QStringLiteral("Lösung"), QStringLiteral("Wahl"), QStringLiteral("Punkte")},
    };
    // Number and beginning are repeated for each of the four endings, so that every row can be
    // read and sorted alone. Three tasks give 2 + 3 * 4 = 14 rows.
    for (const Ergebnisblock& block : ansicht.Bloecke)
        for (int k = 0; k < 4; ++k)
            zeilen.push_back({Aufgabennummer(block.Nummer), block.Aussagenanfang, block.Aussagenenden[k],
                              block.Loesung[k].trimmed(), block.Wahl[k].trimmed(),
                              block.Richtig[k] ? QStringLiteral("1") : QStringLiteral("-1")});
    return zeilen;
}

std::vector<QStringList> Gesamtergebnisse_als_Tabelle(const Gesamtergebnisliste& liste)
{
    std::vector<QStringList> zeilen{{QStringLiteral("Name"), QStringLiteral("Datum"), QStringLiteral("Uhrzeit"),
                                     QStringLiteral("Punkte"), QStringLiteral("mögliche Punkte"),
                                     QStringLiteral("Prozent"), QStringLiteral("Thema")}};
    for (int i = 0; i < liste.Anzahl; ++i) {
        const Gesamtergebnis& e = liste.Eintraege[i];
        const auto [datum, uhrzeit] = Datum_und_Uhrzeit(Text(e.Zeitpunkt), QStringLiteral("--"));
        zeilen.push_back({Text(e.Spielername), datum, uhrzeit, QString::number(qint32(e.Punkte)),
                          QString::number(qint32(e.Punkte_moeglich)), Prozent_Text(e.Punkte, e.Punkte_moeglich),
                          Text(e.Spielthema)});
    }
    return zeilen;
}

std::pair<QString, QString> Datum_und_Uhrzeit(const QString& zeitpunkt, const QString& trenner)
{
    // Searching from the end leaves earlier separators in the date: "3-5-8:30" split at "-" gives
    // "3-5" and "8:30".
    const qsizetype stelle = zeitpunkt.lastIndexOf(trenner);
    if (stelle < 0)
        return {zeitpunkt, QString()};
    return {zeitpunkt.left(stelle), zeitpunkt.mid(stelle + trenner.size())};
}

QString Prozent_Text(int punkte, int punkte_moeglich)
{
    if (punkte_moeglich <= 0)
        return {};
    // Halves to even as everywhere; a damaged log's points may lie far outside int.
    const auto zehntel = static_cast<long long>(std::nearbyint(1000.0 * punkte / punkte_moeglich));
    // The sign is written apart because the whole part may be zero and would lose it: -1 of 200
    // gives -5 tenths and "-0,5". 7 of 12 gives 583 tenths and "58,3".
    return (zehntel < 0 ? QStringLiteral("-") : QString()) + QString::number(std::llabs(zehntel) / 10) + u','
           + QString::number(std::llabs(zehntel) % 10);
}
