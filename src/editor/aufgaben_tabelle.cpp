/*
 * Turns the bytes of a spreadsheet table into checked tasks, and a task set back into table rows.
 * Tabelle_lesen splits the bytes into rows; each row's cells are then normalised, tested and
 * either taken over or reported with row and column. Faults are collected over many rows, but a
 * single one empties the task list, so a caller gets a whole set or none. Reading, writing and
 * messages share the column order of Aufgabenspalten: the beginning, four endings, four truth
 * marks.
 */
#include "editor/aufgaben_tabelle.h"

#include "data/dateizugriff.h"
#include "data/tabellendatei.h"
#include "data/zeichensatz.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int Gezeigte_Fehler = 5;
constexpr int Textlaenge = 100;

// Column of the first truth mark.
constexpr int Erstes_Zeichen = 5;

QString Zelle(const Tabellenzeile& zeile, int spalte)
{
    // A row shorter than the table yields empty strings for its missing cells. A missing text is
    // then reported as an empty field, while a missing truth mark reads as false.
    return zeile.Zellen.value(spalte);
}

// A row without texts is no task, whatever its truth cells hold: a sheet
// prepared with marks for more tasks than it has. A blank is a text, as in
// the editor.
bool Leer(const Tabellenzeile& zeile)
{
    for (int spalte = 0; spalte < Erstes_Zeichen; ++spalte)
        if (!Zelle(zeile, spalte).isEmpty())
            return false;
    return true;
}

// A header row that begins with the first column's name.
bool Benannte_Kopfzeile(const Tabellenzeile& zeile)
{
    return Zelle(zeile, 0).trimmed().compare(Aufgabenspalten[0], Qt::CaseInsensitive) == 0;
}

bool Ist_Kopfzeile(const Tabellenzeile& zeile)
{
    if (Benannte_Kopfzeile(zeile))
        return true;
    for (int spalte = Erstes_Zeichen; spalte < Erstes_Zeichen + 4; ++spalte) {
        const QString zelle = Zelle(zeile, spalte);
        // What is tested is whether a mark was recognised, not its value, so "f" rules out a
        // header just as "w" does. One empty or valid cell is enough to make the row a task, whose
        // other marks are then reported as faults.
        if (zelle.trimmed().isEmpty() || Wahrheitszeichen(zelle))
            return false;
    }
    return true;
}

// A text out of a cell, quoted in a message: visible, and not too long.
QString Zitiert(const QString& text)
{
    // A text of 31 characters becomes 29 and the ellipsis, so a quotation holds at most 30.
    const QString kurz = text.size() > 30 ? text.left(29) + u'…' : text;
    return u'„' + Sichtbar(kurz) + u'“';
}

// The closing ": " is what Importfehler_Text looks for to part the place from the fault; no column
// name contains it.
QString Ort(int zeile, int spalte)
{
    return QStringLiteral("Zeile %1, Spalte „%2“: ").arg(zeile).arg(Aufgabenspalten[spalte]);
}

// The first character Windows-1252 cannot hold, with its second half if it
// is one of a surrogate pair; empty when there is none.
QString Fremdes_Zeichen(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!In_1252_darstellbar(text.mid(i, 1)))
            return text.mid(i, text[i].isHighSurrogate() ? 2 : 1);
    return {};
}

// CRLF stands before the single characters, so that the pair matches once and gives one blank, not
// two.
const QRegularExpression Umbruch_oder_Tabulator(QStringLiteral("\r\n|[\r\n\t]"));

// A cell's text as a task takes it. The writer's apostrophe goes first: it
// protects a text beginning with a tab, which then becomes a blank.
QString Zellentext(const QString& zelle)
{
    return Zelle_entschuetzen(zelle)
        .replace(Umbruch_oder_Tabulator, QStringLiteral(" "))
        .normalized(QString::NormalizationForm_C);
}

// The first control character of the text, if it holds one.
std::optional<QChar> Steuerzeichen(const QString& text)
{
    // This category also covers characters such as U+0081. They have a byte in the mapping of
    // zeichensatz.h, so the Windows-1252 test would not stop them.
    for (QChar c : text)
        if (c.category() == QChar::Other_Control)
            return c;
    return std::nullopt;
}

void Text_pruefen(const QString& text, int zeile, int spalte, QStringList& fehler)
{
    if (const QString grund = Textfehler(text); !grund.isEmpty())
        fehler << Ort(zeile, spalte) + grund;
}

// Goes through all nine cells even after a fault, so that one import reports everything wrong with
// the row. A task with faults is still returned; Aufgaben_aus_Tabelle discards it with the others.
Aufgabentexte Aufgabe_pruefen(const Tabellenzeile& zeile, QStringList& fehler)
{
    Aufgabentexte aufgabe;
    for (int spalte = 0; spalte < Erstes_Zeichen; ++spalte) {
        const QString text = Zellentext(Zelle(zeile, spalte));
        Text_pruefen(text, zeile.Nummer, spalte, fehler);
        (spalte == 0 ? aufgabe.Aussagenanfang : aufgabe.Aussagenenden[spalte - 1]) = text;
    }
    for (int k = 0; k < 4; ++k) {
        const int spalte = Erstes_Zeichen + k;
        const QString zelle = Zelle(zeile, spalte);
        if (const std::optional<bool> wahr = Wahrheitszeichen(zelle))
            aufgabe.Wahr[k] = *wahr;
        else
            fehler << Ort(zeile.Nummer, spalte)
                          + QStringLiteral("%1 ist keine Wahrheitsangabe\n(erlaubt: w/f, wahr/falsch, x/leer, 1/0, "
                                           "ja/nein).")
                                .arg(Zitiert(zelle.trimmed()));
    }
    return aufgabe;
}

} // namespace

QString Textfehler(const QString& text)
{
    // Only the first reason is given. A control character is named by its code, since a quotation
    // would show it as "?".
    if (const std::optional<QChar> steuer = Steuerzeichen(text))
        return QStringLiteral("Das Feld enthält ein Steuerzeichen (Zeichencode %1).").arg(steuer->unicode());
    if (const QString fremd = Fremdes_Zeichen(text); !fremd.isEmpty())
        return QStringLiteral("Das Zeichen %1 gibt es in Windows-1252 nicht.").arg(Zitiert(fremd));
    // By now every character is known to fit Windows-1252, so the size in UTF-16 units equals the
    // number of characters.
    if (text.size() > Textlaenge)
        return QStringLiteral("Der Text hat %1 Zeichen; erlaubt sind höchstens %2.").arg(text.size()).arg(Textlaenge);
    if (text.isEmpty())
        return QStringLiteral("Das Feld ist leer.");
    return {};
}

std::optional<bool> Wahrheitszeichen(const QString& zelle)
{
    const QString zeichen = zelle.trimmed().toLower();
    for (const char* wahr : {"w", "wahr", "x", "1", "ja"})
        if (zeichen == QLatin1String(wahr))
            return true;
    // The empty entry makes a blank cell false, so marking just the true endings with "x" is
    // enough.
    for (const char* falsch : {"f", "falsch", "", "0", "nein"})
        if (zeichen == QLatin1String(falsch))
            return false;
    return std::nullopt;
}

Aufgabenimport Aufgaben_aus_Tabelle(const QByteArray& inhalt)
{
    Aufgabenimport import;
    const Gelesene_Tabelle tabelle = Tabelle_lesen(inhalt);
    if (tabelle.Kein_Text) {
        import.Fehler << QStringLiteral("Die Datei ist keine CSV-Tabelle in UTF-8, UTF-16 oder Windows-1252.");
        return import;
    }
    if (tabelle.Zeile_nicht_utf8) {
        import.Fehler << QStringLiteral("Zeile %1: Die Datei ist in UTF-8 geschrieben, aber diese Zeile enthält Bytes,\n"
                                        "die kein UTF-8 sind: die Datei ist beschädigt oder mischt zwei Zeichensätze.\n"
                                        "Speichere die Tabelle noch einmal als CSV in UTF-8.")
                             .arg(*tabelle.Zeile_nicht_utf8);
        return import;
    }
    bool erste = true;
    for (const Tabellenzeile& zeile : tabelle.Zeilen) {
        if (Leer(zeile))
            continue;
        const bool kopf = erste && Ist_Kopfzeile(zeile);
        // Cleared at the first row with texts, header or not. Empty rows above a header therefore
        // do no harm, while a header further down is checked as a task.
        erste = false;
        if (kopf) {
            if (!Benannte_Kopfzeile(zeile))
                import.Unbenannte_Kopfzeile = zeile;
            continue;
        }
        // Tested after empty rows and the header are skipped, so neither counts towards the limit.
        // Faults found in earlier rows stay in the list.
        if (int(import.Aufgaben.size()) == Max_Aufgaben) {
            import.Fehler << QStringLiteral("Zeile %1: Hier beginnt die %2. Aufgabe; ein Aufgabensatz hat höchstens %3.")
                                 .arg(zeile.Nummer)
                                 .arg(Max_Aufgaben + 1)
                                 .arg(Max_Aufgaben);
            break;
        }
        import.Aufgaben.push_back(Aufgabe_pruefen(zeile, import.Fehler));
    }
    // A quoting fault takes the place of the message about missing tasks, as such a table need not
    // be empty. Faulty rows are in the list too, so an empty list means that no task row was met.
    if (tabelle.Fehlerhafte_Zeile)
        import.Fehler << QStringLiteral("Zeile %1: Die Anführungszeichen stehen nicht nach den Regeln für CSV-Dateien.")
                             .arg(*tabelle.Fehlerhafte_Zeile);
    else if (import.Aufgaben.empty())
        import.Fehler << QStringLiteral("Die Datei enthält keine Aufgaben.");
    // The faults and an unnamed header row are kept; just the tasks go.
    if (!import.Fehler.isEmpty())
        import.Aufgaben.clear();
    return import;
}

Aufgabenimport Aufgabentabelle_lesen(const QString& datei)
{
    // Asks for one byte more than is allowed: if it arrives, the file is too large, and the rest
    // need not be read.
    const QByteArray inhalt = Lesedatei(datei).Rest_lesen(Groesste_Tabellendatei + 1);
    if (inhalt.size() > Groesste_Tabellendatei) {
        Aufgabenimport import;
        import.Fehler << QStringLiteral("Die Datei ist größer als 1 MB und damit keine Aufgabentabelle.");
        return import;
    }
    return Aufgaben_aus_Tabelle(inhalt);
}

QString Importfehler_Text(const QString& datei, const QStringList& fehler)
{
    QString text = QStringLiteral("Die Tabelle\n%1\nwurde nicht übernommen; der Aufgabensatz bleibt, wie er war.\n")
                       .arg(Sichtbar(datei));
    // The box does not wrap its lines: where a fault is placed stands on a
    // line of its own, and what is wrong below it, indented.
    const QString einzug = QStringLiteral("\n    ");
    for (const QString& f : fehler.mid(0, Gezeigte_Fehler)) {
        // "Zeile 3, Spalte „Aussagenende 1“: Das Feld ist leer." is split behind its colon, and
        // line breaks within the fault get the same indent. A message without a row, such as the
        // one about size, stays as it is.
        const qsizetype doppelpunkt = f.indexOf(QStringLiteral(": "));
        if (f.startsWith(QStringLiteral("Zeile ")) && doppelpunkt > 0)
            text += u'\n' + f.left(doppelpunkt + 1) + einzug + f.mid(doppelpunkt + 2).replace(u'\n', einzug);
        else
            text += u'\n' + f;
    }
    // Seven faults show five and "2 weitere"; with five or fewer the difference is not positive
    // and nothing is added.
    if (const qsizetype weitere = fehler.size() - Gezeigte_Fehler; weitere == 1)
        text += QStringLiteral("\n… und ein weiterer Fehler.");
    else if (weitere > 1)
        text += QStringLiteral("\n… und %1 weitere Fehler.").arg(weitere);
    return text;
}

QString Kopfzeilen_Hinweis(const Tabellenzeile& zeile)
{
    QStringList zeichen;
    for (int spalte = Erstes_Zeichen; spalte < Erstes_Zeichen + 4; ++spalte)
        zeichen << Zitiert(Zelle(zeile, spalte).trimmed());
    // The texts are filled in by a single arg call, which replaces its places in one pass. A cell
    // that holds "%5" is thus shown as written; with chained calls the next argument would land in
    // it.
    return QStringLiteral("Die Zeile %1 der Tabelle wird nicht als Aufgabe übernommen, sondern\n"
                          "als Kopfzeile übersprungen, weil in ihren Spalten „%2“\n"
                          "bis „%3“ keine Wahrheitsangabe steht:\n\n"
                          "    %4 … %5\n\n"
                          "Ist sie eine Aufgabe, dann brich im nächsten Fenster ab und\n"
                          "berichtige ihre Wahrheitsangaben (w/f, wahr/falsch, x/leer, 1/0, ja/nein).")
        .arg(zeile.Nummer)
        .arg(Aufgabenspalten[Erstes_Zeichen], Aufgabenspalten[Erstes_Zeichen + 3], Zitiert(Zellentext(Zelle(zeile, 0))),
             zeichen.join(QStringLiteral(", ")));
}

std::vector<QStringList> Aufgaben_als_Tabelle(const Aufgabensatz& satz)
{
    std::vector<QStringList> zeilen;
    // The first name makes Benannte_Kopfzeile recognise this row when the table is read back.
    zeilen.emplace_back(Aufgabenspalten.begin(), Aufgabenspalten.end());
    for (const Aufgabentexte& aufgabe : Aufgaben_des_Satzes(satz)) {
        QStringList zeile{aufgabe.Aussagenanfang};
        for (const QString& ende : aufgabe.Aussagenenden)
            zeile << ende;
        for (bool wahr : aufgabe.Wahr)
            zeile << (wahr ? QStringLiteral("w") : QStringLiteral("f"));
        zeilen.push_back(zeile);
    }
    return zeilen;
}
