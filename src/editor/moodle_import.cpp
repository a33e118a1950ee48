/*
 * Turns the bytes of a question file into questions, each holding either a task ready for the
 * editor or the reason it was refused. XML is read one element at a time into a small tree that is
 * then interpreted by question type, while GIFT is cut into blocks at blank lines and taken apart
 * by its special characters. Both ways carry the current category along from entry to entry, and
 * both send the texts of a four-answer question through the same final check. An error that
 * concerns the file as a whole is returned in its own field, with no questions beside it. The rest
 * groups the questions by category and words the messages shown to the teacher.
 */
#include "editor/moodle_import.h"

#include "data/dateizugriff.h"
#include "data/zeichensatz.h"
#include "editor/aufgaben_tabelle.h"
#include "editor/html_text.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <map>

namespace {

// An element of a question with what it holds: far smaller than the file,
// read by the XML reader and then looked through at leisure.
struct Knoten {
    QString Name;
    QXmlStreamAttributes Attribute;
    QString Text;
    // The element holds a vector of its own type, which the language allows since C++17 although
    // the type is still incomplete here. Kind and Alle return pointers into this vector, so they
    // hold only as long as the tree is neither changed nor destroyed.
    std::vector<Knoten> Kinder;

    const Knoten* Kind(QStringView name) const
    {
        for (const Knoten& k : Kinder)
            if (k.Name == name)
                return &k;
        return nullptr;
    }
    std::vector<const Knoten*> Alle(QStringView name) const
    {
        std::vector<const Knoten*> alle;
        for (const Knoten& k : Kinder)
            if (k.Name == name)
                alle.push_back(&k);
        return alle;
    }
    // The empty namespace means that plain attributes are found. A missing attribute gives an
    // empty string, which callers cannot tell from an attribute that is present but empty.
    QString Attribut(QStringView name) const { return Attribute.value(QString(), name.toString()).toString(); }
    QString Kindtext(QStringView name) const
    {
        const Knoten* k = Kind(name);
        return k ? k->Text : QString();
    }
};

// Questions are a few levels deep; a file nested far deeper is no question
// bank, and is refused before it exhausts the stack.
constexpr int Groesste_Tiefe = 64;

const QString Keine_DTD
    = QStringLiteral("Die Datei enthält eine Dokumenttyp-Deklaration (DTD). Moodle schreibt keine;\n"
                     "Tessaro liest solche Dateien nicht.");

// Reads the element the reader stands on, up to its end tag.
void Knoten_lesen(QXmlStreamReader& xml, Knoten& knoten, int tiefe)
{
    // Name and attributes must be taken before the first readNext, because the reader then moves
    // on and forgets the start tag.
    knoten.Name = xml.name().toString();
    knoten.Attribute = xml.attributes();
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            // The element directly under the root is read with depth 1, so 64 levels are accepted
            // and a start tag one level deeper raises the error. After raiseError the reader
            // reports atEnd, which ends the loops of all outer calls as well.
            if (tiefe >= Groesste_Tiefe) {
                xml.raiseError(QStringLiteral("Die Elemente sind zu tief verschachtelt."));
                return;
            }
            knoten.Kinder.emplace_back();
            // The child is filled in place. The reference stays valid during the recursion, since
            // the inner call adds to the child's own list and not to this one.
            Knoten_lesen(xml, knoten.Kinder.back(), tiefe + 1);
            break;
        case QXmlStreamReader::Characters:
            // Text is appended because the reader may deliver it in several pieces, for instance
            // when a comment or a CDATA section lies between them. The white space between child
            // elements is collected here too.
            knoten.Text += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            return;
        default:
            break;
        }
    }
}

QString Zitiert(const QString& text)
{
    // At most 60 characters remain: a text of 61 is cut to its first 59 and an ellipsis.
    const QString kurz = text.size() > 60 ? text.left(59) + u'…' : text;
    return u'„' + Sichtbar(kurz) + u'“';
}

// The plain text of an element that holds a text in a format (a question
// text, a row, an answer), and why it cannot be shown, if it cannot.
QString Klartext(const Knoten* element, QString& grund)
{
    // A missing element counts as an empty text and gives no reason here; the judgement is left to
    // the field check in Aufgabe_pruefen.
    if (!element)
        return {};
    const QString roh = element->Kindtext(u"text");
    // The caller passes the same reason through all texts of a question, so the first one found is
    // kept and later texts do not overwrite it.
    if (grund.isEmpty()) {
        // Pictures come along as files inside the element.
        grund = element->Kind(u"file") ? QStringLiteral("enthält ein Bild, das Tessaro nicht zeigen kann")
                                       : Nicht_darstellbar_in(roh);
    }
    // Only the format "plain_text" skips the HTML conversion; a missing or different format is
    // read as HTML.
    return element->Attribut(u"format") == u"plain_text" ? Als_eine_Zeile(roh) : HTML_als_Text(roh);
}

// The task, or why its texts do not fit the editor's fields.
void Aufgabe_pruefen(Moodle_Frage& frage, Aufgabentexte aufgabe, const QString& grund)
{
    // A reason found while the texts were read goes before the field checks.
    if (!grund.isEmpty()) {
        frage.Grund = grund;
        return;
    }
    // Field 0 is the beginning of the statement and fields 1 to 4 are the endings, in the same
    // order as the column names in Aufgabenspalten, which the message uses.
    for (int feld = 0; feld < 5; ++feld) {
        QString& text = feld == 0 ? aufgabe.Aussagenanfang : aufgabe.Aussagenenden[feld - 1];
        // Composing comes before the check, so that a letter followed by a combining mark, such as
        // u and U+0308, is checked and stored as the single character ü.
        text = text.normalized(QString::NormalizationForm_C);
        if (const QString fehler = Textfehler(text); !fehler.isEmpty()) {
            // One line of the list, like the other reasons: without its full stop.
            frage.Grund = Aufgabenspalten[feld] + QStringLiteral(": ") + fehler.chopped(fehler.endsWith(u'.') ? 1 : 0);
            return;
        }
    }
    // The task is set only after all five texts have passed. Kategorien relies on this, taking a
    // question without a task as refused and showing its reason.
    frage.Aufgabe = aufgabe;
}

QString Fragetyp(const QString& typ)
{
    static const std::map<QString, QString> namen = {
        {QStringLiteral("truefalse"), QStringLiteral("Wahr/Falsch")},
        {QStringLiteral("shortanswer"), QStringLiteral("Kurzantwort")},
        {QStringLiteral("essay"), QStringLiteral("Freitext")},
        {QStringLiteral("numerical"), QStringLiteral("Numerisch")},
        {QStringLiteral("match"), QStringLiteral("Zuordnung")},
        {QStringLiteral("description"), QStringLiteral("Beschreibung")},
        {QStringLiteral("multianswer"), QStringLiteral("Lückentext")},
        {QStringLiteral("calculated"), QStringLiteral("Berechnet")},
    };
    // A type without an entry is quoted under the name the file gives it.
    const auto name = namen.find(typ);
    return QStringLiteral("Fragetyp %1 passt nicht zu Tessaro").arg(Zitiert(name == namen.end() ? typ : name->second));
}

QString Anzahl_falsch(int anzahl, const char* was)
{
    return QStringLiteral("hat %1 %2; Tessaro braucht genau 4").arg(anzahl).arg(QLatin1String(was));
}

// Multiple choice: four answers, true where the grade is positive.
void Auswahlfrage(const Knoten& frage, Moodle_Frage& gelesen)
{
    const std::vector<const Knoten*> antworten = frage.Alle(u"answer");
    if (antworten.size() != 4) {
        gelesen.Grund = Anzahl_falsch(int(antworten.size()), "Antworten");
        return;
    }
    QString grund;
    Aufgabentexte aufgabe;
    aufgabe.Aussagenanfang = Klartext(frage.Kind(u"questiontext"), grund);
    for (int k = 0; k < 4; ++k) {
        aufgabe.Aussagenenden[k] = Klartext(antworten[k], grund);
        // A grade that is missing or no number converts to 0 and so makes the answer false.
        // "33.33333" gives true, "0" and "-100" give false.
        aufgabe.Wahr[k] = antworten[k]->Attribut(u"fraction").trimmed().toDouble() > 0;
    }
    Aufgabe_pruefen(gelesen, aufgabe, grund);
}

// mtf and kprime: four rows, each with its weight in the True column (1) or
// the False column (2), as the plug-ins number them.
void Zeilenfrage(const Knoten& frage, Moodle_Frage& gelesen)
{
    const std::vector<const Knoten*> zeilen = frage.Alle(u"row");
    if (zeilen.size() != 4) {
        gelesen.Grund = Anzahl_falsch(int(zeilen.size()), "Zeilen");
        return;
    }
    const std::vector<const Knoten*> spalten = frage.Alle(u"column");
    if (spalten.size() != 2) {
        gelesen.Grund = QStringLiteral("hat %1 Spalten statt „Wahr“ und „Falsch“").arg(spalten.size());
        return;
    }
    QString grund;
    Aufgabentexte aufgabe;
    aufgabe.Aussagenanfang = Klartext(frage.Kind(u"questiontext"), grund);
    // Rows are placed by the number they carry and not by their position, because the weights
    // refer to that number. A row numbered 3 fills Aussagenenden[2] even if it comes first in the
    // file; without a readable number its position counts.
    std::array<int, 4> nummer{};
    for (int k = 0; k < 4; ++k) {
        bool ok = false;
        nummer[k] = zeilen[k]->Attribut(u"number").toInt(&ok);
        if (!ok)
            nummer[k] = k + 1;
        if (nummer[k] < 1 || nummer[k] > 4) {
            gelesen.Grund = QStringLiteral("hat eine Zeile mit der Nummer %1").arg(nummer[k]);
            return;
        }
        aufgabe.Aussagenenden[nummer[k] - 1] = Klartext(zeilen[k]->Kind(u"optiontext"), grund);
    }
    // Counts the columns with a positive weight for each row; exactly one makes the row clearly
    // true or false.
    std::array<int, 4> loesungen{};
    for (const Knoten* gewicht : frage.Alle(u"weight")) {
        const int zeile = gewicht->Attribut(u"rownumber").toInt();
        const int spalte = gewicht->Attribut(u"columnnumber").toInt();
        // Files may list a weight for both columns of a row, the wrong one with 0, so entries
        // without a positive value are passed over. Unreadable row or column numbers convert to 0
        // and drop out by the range test.
        if (zeile < 1 || zeile > 4 || (spalte != 1 && spalte != 2)
            || gewicht->Kindtext(u"value").trimmed().toDouble() <= 0)
            continue;
        // A positive weight with row number 2 and column number 1 sets Wahr[1] to true and raises
        // loesungen[1] to 1.
        aufgabe.Wahr[zeile - 1] = spalte == 1;
        ++loesungen[zeile - 1];
    }
    for (int k = 0; k < 4; ++k)
        if (loesungen[k] != 1) {
            // Reached with a count of 0, where no column scores, or of 2 and more, where both do
            // or one is listed twice. This reason wins over one found in the texts.
            gelesen.Grund = QStringLiteral("Zeile %1 ist nicht eindeutig wahr oder falsch").arg(k + 1);
            return;
        }
    Aufgabe_pruefen(gelesen, aufgabe, grund);
}

void Frage_deuten(const Knoten& frage, QString& kategorie, Gelesene_Moodle_Datei& datei)
{
    const QString typ = frage.Attribut(u"type");
    // A category entry is no question of its own: it changes the caller's category, which then
    // holds for the questions after it until the next such entry. An entry without a category
    // element leaves the old one in force.
    if (typ == u"category") {
        if (const Knoten* k = frage.Kind(u"category"))
            kategorie = k->Kindtext(u"text").trimmed();
        return;
    }
    Moodle_Frage gelesen;
    gelesen.Kategorie = kategorie;
    if (const Knoten* name = frage.Kind(u"name"))
        gelesen.Name = Als_eine_Zeile(name->Kindtext(u"text"));
    if (typ == u"multichoice")
        Auswahlfrage(frage, gelesen);
    else if (typ == u"mtf" || typ == u"kprime")
        Zeilenfrage(frage, gelesen);
    else
        gelesen.Grund = Fragetyp(typ);
    // Refused questions are added as well, so that the messages can name them with their reason.
    datei.Fragen.push_back(gelesen);
}

// Characters GIFT escapes with a backslash stand in for themselves while
// the question is taken apart; these private-use characters hold their places.
const QString Gift_reserviert = QStringLiteral(":#={}~n");
// A reserved character is held by this value plus its position in Gift_reserviert, so "\{" becomes
// U+E003. Gift_vorher and Gift_nachher must use the same string in the same order.
constexpr char16_t Platzhalter = 0xE000;

QString Gift_vorher(const QString& text)
{
    QString ergebnis;
    // One pass from left to right keeps pairs apart: in "\\{" the two backslashes become one, and
    // the brace after them still opens the answers.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar n = text[i + 1];
            if (n == u'\\') {
                ergebnis += u'\\';
                ++i;
                continue;
            }
            if (const qsizetype stelle = Gift_reserviert.indexOf(n); stelle >= 0) {
                ergebnis += QChar(char16_t(Platzhalter + stelle));
                ++i;
                continue;
            }
        }
        // A backslash before a character that is not reserved, or at the very end, stays in the
        // text as it is.
        ergebnis += c;
    }
    return ergebnis;
}

QString Gift_nachher(QString text)
{
    for (qsizetype stelle = 0; stelle < Gift_reserviert.size(); ++stelle) {
        // The last reserved character, "n", stands for a line break, the others for themselves.
        // This may run only on pieces already cut out, or the restored characters would be taken
        // for syntax.
        const QChar zeichen = Gift_reserviert[stelle] == u'n' ? QChar(u'\n') : Gift_reserviert[stelle];
        text.replace(QChar(char16_t(Platzhalter + stelle)), zeichen);
    }
    return text;
}

// A GIFT text with its format ("[html]" and the like before it), as plain
// text, and why it cannot be shown.
QString Gift_klartext(QString text, const QString& vorgabe, QString* format, QString& grund)
{
    text = text.trimmed();
    QString art = vorgabe;
    if (text.startsWith(u'[')) {
        const qsizetype ende = text.indexOf(u']');
        const QString name = ende > 0 ? text.mid(1, ende - 1) : QString();
        // Only these four names count as a format; other text in square brackets belongs to the
        // question and stays.
        if (name == u"html" || name == u"moodle" || name == u"plain" || name == u"markdown") {
            art = name;
            text = text.mid(ende + 1);
        }
    }
    // The format found in the question text is handed back, so that the caller can use it as the
    // default for the answers.
    if (format)
        *format = art;
    text = Gift_nachher(text).trimmed();
    if (grund.isEmpty())
        grund = Nicht_darstellbar_in(text);
    return art == u"plain" ? Als_eine_Zeile(text) : HTML_als_Text(text);
}

QString Gift_typ(const QString& antworten)
{
    // The order of the tests decides. A "~" makes multiple choice even if "=" or "->" also occur,
    // and only what is left can be true/false or a short answer. Escaped characters are still
    // placeholders here, so an escaped "~" does not count.
    if (antworten.isEmpty())
        return QStringLiteral("essay");
    if (antworten.startsWith(u'#'))
        return QStringLiteral("numerical");
    if (antworten.contains(u'~'))
        return QStringLiteral("multichoice");
    if (antworten.contains(u'=') && antworten.contains(QStringLiteral("->")))
        return QStringLiteral("match");
    // Feedback after "#" is cut off first, so that "T#richtig" is still recognised as true/false.
    const QString ohne_rueckmeldung = antworten.section(u'#', 0, 0).trimmed();
    for (const char* tf : {"T", "TRUE", "F", "FALSE"})
        if (ohne_rueckmeldung == QLatin1String(tf))
            return QStringLiteral("truefalse");
    return QStringLiteral("shortanswer");
}

void Gift_frage(const QStringList& zeilen, QString& kategorie, Gelesene_Moodle_Datei& datei)
{
    // Escapes are replaced before anything is searched for, so the braces, colons and other signs
    // found below are syntax. A block of comment lines alone is empty after trimming and yields no
    // question.
    QString text = Gift_vorher(zeilen.join(u'\n').trimmed());
    if (text.isEmpty())
        return;
    if (text.startsWith(QStringLiteral("$CATEGORY:"))) {
        kategorie = Gift_nachher(text.mid(10)).trimmed();
        return;
    }
    Moodle_Frage frage;
    frage.Kategorie = kategorie;
    if (text.startsWith(QStringLiteral("::"))) {
        text = text.mid(2);
        // Without a second "::" the opening pair is dropped and the rest is read as the question's
        // text.
        if (const qsizetype ende = text.indexOf(QStringLiteral("::")); ende >= 0) {
            frage.Name = Als_eine_Zeile(Gift_nachher(text.left(ende)));
            text = text.mid(ende + 2).trimmed();
        }
    }
    // Both positions refer to the text after the name has been cut off; the name itself may
    // therefore contain braces.
    const qsizetype anfang = text.indexOf(u'{'), ende = text.indexOf(u'}');
    // A question without a name is named by the beginning of its text.
    if (frage.Name.isEmpty())
        frage.Name = Als_eine_Zeile(Gift_nachher(anfang < 0 ? text : text.left(anfang))).left(60);
    if (anfang < 0 && ende < 0)
        frage.Grund = Fragetyp(QStringLiteral("description"));
    else if (anfang < 0 || ende < anfang)
        frage.Grund = QStringLiteral("Die geschweiften Klammern { } stehen nicht richtig");
    if (!frage.Grund.isEmpty()) {
        datei.Fragen.push_back(frage);
        return;
    }
    QString antworten = text.mid(anfang + 1, ende - anfang - 1).trimmed();
    // A blank stands where the answers stood, unless they close the question.
    const QString fragetext = text.endsWith(u'}') ? text.left(anfang) + text.mid(ende + 1)
                                                  : text.left(anfang) + QStringLiteral("_____") + text.mid(ende + 1);
    // General feedback after "####" has to go before the type is determined, since its signs could
    // otherwise be taken for those of answers.
    if (const qsizetype rueckmeldung = antworten.lastIndexOf(QStringLiteral("####")); rueckmeldung >= 0)
        antworten = antworten.left(rueckmeldung).trimmed();

    const QString typ = Gift_typ(antworten);
    if (typ != u"multichoice") {
        frage.Grund = Fragetyp(typ);
        datei.Fragen.push_back(frage);
        return;
    }
    // Putting "~" before each "=" lets one split find right and wrong answers alike, while the "="
    // stays as the mark of a right one. "=Rom~Paris" becomes "~=Rom~Paris" and splits into an
    // empty piece, "=Rom" and "Paris"; the empty first piece is then removed.
    QStringList teile = antworten.replace(u'=', QStringLiteral("~=")).split(u'~');
    if (!teile.isEmpty() && teile.first().trimmed().isEmpty())
        teile.removeFirst();
    if (teile.size() != 4) {
        frage.Grund = Anzahl_falsch(int(teile.size()), "Antworten");
        datei.Fragen.push_back(frage);
        return;
    }
    // Matches a weight in percent at the start of an answer. "%100%" fits too, with two digits, no
    // point and a further digit.
    static const QRegularExpression gewicht(QStringLiteral("^%-*[0-9]{1,2}\\.?[0-9]*%"));
    QString grund, format;
    Aufgabentexte aufgabe;
    aufgabe.Aussagenanfang = Gift_klartext(fragetext, QStringLiteral("moodle"), &format, grund);
    for (int k = 0; k < 4; ++k) {
        QString antwort = teile[k].trimmed();
        if (antwort.startsWith(u'=')) {
            aufgabe.Wahr[k] = true;
            antwort = antwort.mid(1);
        } else if (const QRegularExpressionMatch m = gewicht.match(antwort); m.hasMatch()) {
            // The percent signs at both ends are cut off before converting: "%50%" gives 50 and
            // true, "%-33.3%" gives -33.3 and false.
            aufgabe.Wahr[k] = m.captured().mid(1, m.capturedLength() - 2).toDouble() > 0;
            antwort = antwort.mid(m.capturedLength());
        }
        // The answer's own feedback begins at the first "#". An escaped "#" is still a placeholder
        // at this point and stays in the answer.
        aufgabe.Aussagenenden[k] = Gift_klartext(antwort.section(u'#', 0, 0), format, nullptr, grund);
    }
    Aufgabe_pruefen(frage, aufgabe, grund);
    datei.Fragen.push_back(frage);
}

QString Kein_Name(const QString& name)
{
    return name.isEmpty() ? QStringLiteral("(ohne Namen)") : name;
}

} // namespace

Gelesene_Moodle_Datei Moodle_XML_lesen(const QByteArray& inhalt)
{
    Gelesene_Moodle_Datei datei;
    QXmlStreamReader xml(inhalt);
    while (!xml.atEnd() && !xml.isStartElement()) {
        // A document type declaration can only come before the root element, so looking for it
        // here stops the reading before any content is interpreted.
        if (xml.readNext() == QXmlStreamReader::DTD) {
            datei.Fehler = Keine_DTD;
            return datei;
        }
    }
    if (xml.isStartElement() && xml.name() != u"quiz") {
        datei.Fehler
            = QStringLiteral("Die Datei ist keine Moodle-XML-Datei: Ihr äußeres Element heißt %1, nicht „quiz“.")
                  .arg(Zitiert(xml.name().toString()));
        return datei;
    }
    QString kategorie;
    while (!xml.atEnd()) {
        // Knoten_lesen consumes an element up to its end tag, so the start tags met here are
        // direct children of the root. Only one such tree is held at a time.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        Knoten element;
        Knoten_lesen(xml, element, 1);
        // After an error the element may be incomplete, so it is not interpreted.
        if (element.Name == u"question" && !xml.hasError())
            Frage_deuten(element, kategorie, datei);
    }
    if (xml.hasError()) {
        // Questions read before the error are discarded, so a damaged file is never taken in part.
        // Elements nested too deeply end up here too, through the error Knoten_lesen raises.
        datei.Fragen.clear();
        datei.Fehler = QStringLiteral("Die Datei ist kein gültiges XML: Zeile %1, Spalte %2:\n%3")
                           .arg(xml.lineNumber())
                           .arg(xml.columnNumber())
                           .arg(xml.errorString());
    }
    return datei;
}

Gelesene_Moodle_Datei Gift_lesen(const QByteArray& inhalt)
{
    Gelesene_Moodle_Datei datei;
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The result must be a QString and not auto: decode returns an object that does its work on
    // conversion, and hasError would otherwise be asked too early.
    const QString text = utf8.decode(inhalt);
    if (utf8.hasError()) {
        datei.Fehler
            = QStringLiteral("Die Datei ist keine GIFT-Datei in UTF-8 (Moodle schreibt und liest GIFT nur so).");
        return datei;
    }
    QString kategorie;
    QStringList zeilen;
    for (const QString& zeile : text.split(u'\n')) {
        // Trimming also removes the carriage return of Windows line ends, so that a blank line
        // there is recognised as blank.
        const QString z = zeile.trimmed();
        if (z.isEmpty()) {
            Gift_frage(zeilen, kategorie, datei);
            zeilen.clear();
        } else {
            // A comment line is kept as a space and does not end the block, so a question may go
            // on after it.
            zeilen << (z.startsWith(QStringLiteral("//")) ? QStringLiteral(" ") : z);
        }
    }
    // The last question needs no blank line after it. If nothing is left over, Gift_frage returns
    // without adding a question.
    Gift_frage(zeilen, kategorie, datei);
    return datei;
}

Gelesene_Moodle_Datei Moodle_Datei_lesen(const QByteArray& datei)
{
    // The shortened copy serves only to tell the formats apart; the chosen reader gets the bytes
    // unchanged.
    const QByteArray rest = datei.startsWith("\xEF\xBB\xBF") ? datei.mid(3) : datei;
    return rest.trimmed().startsWith('<') ? Moodle_XML_lesen(datei) : Gift_lesen(datei);
}

Gelesene_Moodle_Datei Moodle_Datei_oeffnen(const QString& pfad)
{
    // One byte more than the limit is asked for, so that a file of exactly the permitted size can
    // be told from a larger one.
    const QByteArray inhalt = Lesedatei(pfad).Rest_lesen(Groesste_Moodle_Datei + 1);
    if (inhalt.size() > Groesste_Moodle_Datei) {
        Gelesene_Moodle_Datei datei;
        datei.Fehler = QStringLiteral("Die Datei ist größer als 32 MB und damit keine Fragensammlung.");
        return datei;
    }
    return Moodle_Datei_lesen(inhalt);
}

std::vector<Moodle_Kategorie> Kategorien(const Gelesene_Moodle_Datei& datei)
{
    std::vector<Moodle_Kategorie> kategorien;
    for (const Moodle_Frage& frage : datei.Fragen) {
        // Questions of the same path are joined even if other categories lie between them in the
        // file. Questions before the first category form a group with an empty path.
        auto k = std::find_if(
            kategorien.begin(), kategorien.end(), [&](const Moodle_Kategorie& k) { return k.Pfad == frage.Kategorie; });
        // Inserting may move the whole vector, so the iterator has to be taken from the result.
        if (k == kategorien.end())
            k = kategorien.insert(k, Moodle_Kategorie{frage.Kategorie, {}, {}});
        if (frage.Aufgabe)
            k->Aufgaben.push_back(*frage.Aufgabe);
        else
            k->Nicht_genommen << Zitiert(Kein_Name(frage.Name)) + QStringLiteral(": ") + frage.Grund;
    }
    return kategorien;
}

namespace {

QStringList Namen(const QString& pfad)
{
    QStringList namen;
    bool oben = true; // the platform's own "top" may stand first
    // Doubled slashes are hidden behind a placeholder before the split and come back as single
    // ones. "$course$/top/Tessaro/A//B" gives the names "Tessaro" and "A/B".
    for (const QString& teil : QString(pfad).replace(QStringLiteral("//"), QChar(Platzhalter)).split(u'/')) {
        const QString name = teil.trimmed().replace(QChar(Platzhalter), QStringLiteral("/"));
        const bool kontext = name.size() > 1 && name.startsWith(u'$') && name.endsWith(u'$');
        if (name.isEmpty() || kontext)
            continue;
        if (!(oben && name == u"top"))
            namen << name;
        // Contexts and empty parts skip this line, so "top" is still recognised after "$course$".
        // Further down the path it is an ordinary name and is kept.
        oben = false;
    }
    return namen;
}

QString Liste(const QStringList& eintraege)
{
    constexpr int Gezeigt = 12;
    QString text;
    for (const QString& e : eintraege.mid(0, Gezeigt))
        text += QStringLiteral("\n    ") + e;
    // With 12 entries or fewer nothing is added; 13 give the singular and 14 give "2 weitere
    // Fragen".
    if (const qsizetype weitere = eintraege.size() - Gezeigt; weitere == 1)
        text += QStringLiteral("\n    … und eine weitere Frage.");
    else if (weitere > 1)
        text += QStringLiteral("\n    … und %1 weitere Fragen.").arg(weitere);
    return text;
}

QString Kategorie_genannt(const Moodle_Kategorie& kategorie)
{
    const QString lesbar = Kategorie_lesbar(kategorie.Pfad);
    return lesbar.isEmpty() ? QStringLiteral("Die Datei") : QStringLiteral("Die Kategorie ") + Zitiert(lesbar);
}

} // namespace

QString Kategoriename(const QString& pfad)
{
    const QStringList namen = Namen(pfad);
    return namen.isEmpty() ? QString() : namen.last();
}

QString Kategorie_lesbar(const QString& pfad)
{
    return Namen(pfad).join(QStringLiteral(" / "));
}

QString Passende_Fragen(qsizetype anzahl)
{
    return anzahl == 1 ? QStringLiteral("1 passende Frage") : QStringLiteral("%1 passende Fragen").arg(anzahl);
}

QString Nicht_genommen_Text(const QString& datei, const Moodle_Kategorie& kategorie)
{
    const qsizetype passend = qsizetype(kategorie.Aufgaben.size()), andere = kategorie.Nicht_genommen.size();
    // All values go into a single arg call, which fills the places in one pass, so a "%1" inside a
    // file or category name is not replaced. The sixth value carries the verb's ending too: "Soll
    // die passende Frage" or "Sollen die 3 passenden Fragen".
    return QStringLiteral("%1 in\n%2\nenthält %3. %4 kann Tessaro nicht übernehmen:\n%5\n\n"
                          "Soll%6 übernommen werden?")
        .arg(Kategorie_genannt(kategorie), Sichtbar(datei), Passende_Fragen(passend),
            andere == 1 ? QStringLiteral("Diese Frage") : QStringLiteral("Diese %1 Fragen").arg(andere),
            Liste(kategorie.Nicht_genommen),
            passend == 1 ? QStringLiteral(" die passende Frage")
                         : QStringLiteral("en die %1 passenden Fragen").arg(passend));
}

QString Zu_viele_Text(const Moodle_Kategorie& kategorie)
{
    return QStringLiteral("%1 enthält %2 passende Fragen; ein Aufgabensatz hat höchstens %3.\n\n"
                          "Sollen die ersten %3 Fragen übernommen werden?")
        .arg(Kategorie_genannt(kategorie))
        .arg(kategorie.Aufgaben.size())
        .arg(Max_Aufgaben);
}

// Meant for a file in which no question has a task, as the last sentence says so without checking.
// An error of the file goes first, then the case of no questions at all, and only then the list of
// reasons.
QString Keine_passende_Text(const QString& datei, const Gelesene_Moodle_Datei& gelesen)
{
    QString text = QStringLiteral("Die Datei\n%1\nwurde nicht übernommen; der Aufgabensatz bleibt, wie er war.\n\n")
                       .arg(Sichtbar(datei));
    if (!gelesen.Fehler.isEmpty())
        return text + gelesen.Fehler;
    if (gelesen.Fragen.empty())
        return text + QStringLiteral("Sie enthält keine Fragen.");
    QStringList alle;
    // Kategorien already words each refusal with its name, so its lists are reused. The questions
    // therefore appear grouped by category, not strictly in the order of the file.
    for (const Moodle_Kategorie& k : Kategorien(gelesen))
        alle << k.Nicht_genommen;
    return text + QStringLiteral("Keine ihrer Fragen hat genau vier Aussagen, die wahr oder falsch sind:")
        + Liste(alle);
}
