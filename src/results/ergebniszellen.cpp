/*
 * Lays out the texts of both results grids. The last game and a result table are each first turned
 * into an Ergebnisansicht, which Einzelergebnis_Zellen then puts into cells, so that both look
 * alike whatever their source. The log goes into its grid directly. The row arithmetic here is a
 * contract with the printouts, which read the same cells by the same formulas; a change to one
 * needs the same change in the other.
 */
#include "results/ergebniszellen.h"

#include <algorithm>

namespace {

Raster<Einzel_Spalten> Mit_Kopf(const QString& name, const QString& zeitpunkt, const QString& punkte,
                                const QString& moeglich, const QString& thema)
{
    // The raster has its full number of rows from the start, and cells not written stay empty
    // strings. The head fills rows 0 to 3, the grid's fixed rows.
    Raster<Einzel_Spalten> raster(Einzel_Zeilen);
    raster[0][2] = QStringLiteral("  ") + name + QStringLiteral("--") + zeitpunkt + QStringLiteral("//  ") + punkte
                   + QStringLiteral("  von  ") + moeglich + QStringLiteral(" Pkten");
    raster[1][2] = QStringLiteral("  ") + thema;
    raster[2][3] = QStringLiteral(" Ein-");
    raster[3][1] = QStringLiteral(" w/ f");
    raster[3][3] = QStringLiteral(" gabe");
    raster[3][4] = QStringLiteral(" Pkte.");
    return raster;
}

// The i-th task shown takes the six rows from 6i - 1; the last stays empty.
void Eintragen(Raster<Einzel_Spalten>& raster, int i, const Ergebnisblock& block)
{
    // Task 1 starts at row 5, with its endings in rows 6 to 9 and row 10 empty; row 4 separates it
    // from the head. Task 40 starts at row 239 and its last ending is in row 243, inside the 250
    // rows.
    const int oben = 6 * i - 1;
    raster[oben][0] = QStringLiteral("   ") + block.Platz;
    raster[oben][2] = QStringLiteral("  ") + block.Aussagenanfang;
    // The number label shares its row with the first ending, below the place label.
    raster[oben + 1][0] = QStringLiteral("  ") + block.Nummer;
    for (int k = 0; k < 4; ++k) {
        auto& zeile = raster[oben + 1 + k];
        zeile[1] = QStringLiteral("  ") + block.Loesung[k];
        zeile[2] = QStringLiteral("  ") + block.Aussagenenden[k];
        zeile[3] = QStringLiteral("    ") + block.Wahl[k];
        zeile[4] = block.Richtig[k] ? QStringLiteral("   1") : QStringLiteral("  -1");
    }
}

} // namespace

// Joins two sources: the record gives order, truth values and choices, the task set gives the
// wording. The set must therefore be the one the game was played from, or the texts would not
// belong to the decisions.
Ergebnisansicht Ansicht_letztes_Spiel(const Aufgezeichnetes_Spiel& letztes, const Aufgabensatz& satz)
{
    Ergebnisansicht ansicht{Text(letztes.Spielername), Text(letztes.Zeitpunkt), QString::number(letztes.Punkte),
                            QString::number(letztes.Punkte_moeglich), Text(letztes.Spielthema), {}};
    for (int i = 1; i <= letztes.Anzahl_gestellt; ++i) {
        // i is the place in the game, t the task's number in its set. If task 7 was asked third,
        // the block is labelled with place 3 and number 7, and its values come from row 7 of the
        // record.
        const int t = letztes.Reihenfolge[i];
        const Aufgabe& aufgabe = (letztes.Eigener_Satz ? *letztes.Eigener_Satz : satz).Nr(t);
        Ergebnisblock block{Platz_Text(i), Nummer_Text(t), Text(aufgabe.Aussagenanfang), {}, {}, {}, {}};
        // Record and task count the endings from 1, the block's arrays from 0.
        for (int k = 1; k <= 4; ++k) {
            block.Aussagenenden[k - 1] = Text(Aussagenende(aufgabe, k));
            block.Loesung[k - 1] = letztes.Loesung_wf[t][k];
            block.Wahl[k - 1] = letztes.Wahl_wf[t][k];
            // An ending without a truth value is never right, even if the choice is empty too.
            block.Richtig[k - 1] = !block.Loesung[k - 1].isEmpty() && block.Loesung[k - 1] == block.Wahl[k - 1];
        }
        ansicht.Bloecke.push_back(block);
    }
    return ansicht;
}

// Needs no task set, since the table carries its own texts and labels; this is what lets a loaded
// result file be shown alone.
Ergebnisansicht Ansicht_Ergebnistabelle(const Ergebnistabelle& tabelle)
{
    const Ergebniskopf& kopf = tabelle.Kopf;
    Ergebnisansicht ansicht{Text(kopf.Kopf_Name), Text(kopf.Kopf_Zeitpunkt), Text(kopf.Kopf_Punkte),
                            Text(kopf.Kopf_Punkte_moeglich), Text(kopf.Kopf_Thema), {}};
    // A table is only ever built or read with 0 to 40 tasks; the clamp keeps
    // the view inside the table's records whatever its header says.
    const int n = std::clamp(Aufgaben_im_Kopf(kopf), 0, Max_Aufgaben);
    for (int i = 1; i <= n; ++i) {
        const Ergebnissatz& satz = tabelle.Nr(i);
        Ergebnisblock block{Text(satz.Platz_Text), Text(satz.Nummer_Text), Text(satz.Aussagenanfang), {}, {}, {}, {}};
        for (int k = 1; k <= 4; ++k) {
            block.Aussagenenden[k - 1] = Text(Aussagenende(satz, k));
            block.Loesung[k - 1] = Text(Loesung(satz, k));
            block.Wahl[k - 1] = Text(Wahl(satz, k));
            // Unlike in Ansicht_letztes_Spiel, there is no test for an empty truth value, so two
            // equal empty fields count as right.
            block.Richtig[k - 1] = Bytes(Loesung(satz, k)) == Bytes(Wahl(satz, k));
        }
        ansicht.Bloecke.push_back(block);
    }
    return ansicht;
}

Raster<Einzel_Spalten> Einzelergebnis_Zellen(const Ergebnisansicht& ansicht)
{
    Raster<Einzel_Spalten> raster =
        Mit_Kopf(ansicht.Name, ansicht.Zeitpunkt, ansicht.Punkte, ansicht.Punkte_moeglich, ansicht.Thema);
    // Rows are not checked against the raster's size here, so a view must not bring more tasks
    // than its rows hold.
    for (int i = 1; i <= int(ansicht.Bloecke.size()); ++i)
        Eintragen(raster, i, ansicht.Bloecke[i - 1]);
    return raster;
}

Raster<Einzel_Spalten> Einzelergebnis_Zellen(const Aufgezeichnetes_Spiel& letztes, const Aufgabensatz& satz)
{
    return Einzelergebnis_Zellen(Ansicht_letztes_Spiel(letztes, satz));
}

Raster<Einzel_Spalten> Ergebnistabelle_Zellen(const Ergebnistabelle& tabelle)
{
    return Einzelergebnis_Zellen(Ansicht_Ergebnistabelle(tabelle));
}

Raster<Gesamt_Spalten> Gesamtergebnisse_Zellen(const Gesamtergebnisliste& liste)
{
    // 60 rows at three per entry hold 20 entries: entry 1 takes rows 0 and 1, entry 20 rows 57 and
    // 58, each followed by an empty row.
    Raster<Gesamt_Spalten> raster(Gesamt_Zeilen);
    for (int i = 1; i <= liste.Anzahl; ++i) {
        const Gesamtergebnis& e = liste.Eintraege[i - 1];
        const int oben = 3 * (i - 1);
        // Two spaces fewer make up for the second digit, which lines the numbers up on the right
        // in a font whose digits are two spaces wide.
        raster[oben][0] = (i <= 9 ? QStringLiteral("     ") : QStringLiteral("   ")) + QString::number(i);
        raster[oben][1] = QStringLiteral("  ") + Text(e.Spielername) + QStringLiteral("       erreichte am   ")
                          + Text(e.Zeitpunkt) + QStringLiteral("  Uhr") + QStringLiteral("      ")
                          + QString::number(qint32(e.Punkte)) + QStringLiteral("  von  ")
                          + QString::number(qint32(e.Punkte_moeglich)) + QStringLiteral("  Punkten");
        raster[oben + 1][1] = QStringLiteral("  zum Thema        ") + Text(e.Spielthema) + u'.';
    }
    return raster;
}
