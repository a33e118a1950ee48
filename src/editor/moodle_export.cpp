/*
 * Writes a task set as a question file for Moodle, either as XML with one of three question types
 * or as GIFT text. Both writers begin with the category from Kategoriepfad and number the
 * questions by their place in the set, so a task left out leaves a gap in the numbers. Multiple
 * choice in either format leaves out tasks whose endings are all false;
 * Nicht_darstellbare_Aufgaben finds the same tasks, and Nicht_darstellbar_Text puts them into a
 * question for the user.
 */
#include "editor/moodle_export.h"

#include "editor/html_text.h"

#include <QXmlStreamWriter>

#include <algorithm>

namespace {

bool Alle_falsch(const Aufgabentexte& aufgabe)
{
    return std::none_of(aufgabe.Wahr.begin(), aufgabe.Wahr.end(), [](bool w) { return w; });
}

// The share of +100 % or -100 % each of n answers gets, as the platform's
// list of grades writes it: thirds with five decimals.
QString Anteil(int n, bool wahr)
{
    // Indexed by n itself, so the first entry is a filler. Prozent counts the ending it asks for,
    // which keeps n between 1 and 4.
    static const char* const anteile[] = {"", "100", "50", "33.33333", "25"};
    return (wahr ? QString() : QStringLiteral("-")) + QLatin1String(anteile[n]);
}

// The percentage of the ending k of the task in multiple choice: true
// endings share +100 %, false ones -100 %; endings of a kind that is alone
// in the task get the whole.
QString Prozent(const Aufgabentexte& aufgabe, int k)
{
    // With one true ending and three false ones, the true one gets 100 and each false one
    // -33.33333. Ticking everything thus comes to about zero.
    const int wahre = int(std::count(aufgabe.Wahr.begin(), aufgabe.Wahr.end(), true));
    const bool wahr = aufgabe.Wahr[k];
    return Anteil(wahr ? wahre : 4 - wahre, wahr);
}

void Text_element(QXmlStreamWriter& xml, const QString& name, const QString& format, const QString& text)
{
    xml.writeStartElement(name);
    // Without a format the attribute is left out altogether, as for names and the category, which
    // are plain text.
    if (!format.isEmpty())
        xml.writeAttribute(QStringLiteral("format"), format);
    xml.writeTextElement(QStringLiteral("text"), text);
    xml.writeEndElement();
}

void Html_element(QXmlStreamWriter& xml, const QString& name, const QString& text)
{
    // The text is escaped on two levels: Als_HTML turns "<" into "&lt;", and the XML writer turns
    // that into "&amp;lt;". Reading the XML gives back the HTML, which then shows the "<". Leaving
    // out the first step would let a "<" in a task act as a tag.
    Text_element(xml, name, QStringLiteral("html"), Als_HTML(text));
}

// What every question carries, in the order the platform writes it.
void Kopf(QXmlStreamWriter& xml, const QString& thema, int nummer, const Aufgabentexte& aufgabe, const char* typ,
    const char* abzug)
{
    // This element stays open: Zeilenfrage and Auswahlfrage add the parts of their type and close
    // it.
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QLatin1String(typ));
    Text_element(xml, QStringLiteral("name"), {}, Fragename(thema, nummer));
    Html_element(xml, QStringLiteral("questiontext"), aufgabe.Aussagenanfang);
    Html_element(xml, QStringLiteral("generalfeedback"), {});
    xml.writeTextElement(QStringLiteral("defaultgrade"), QStringLiteral("1"));
    xml.writeTextElement(QStringLiteral("penalty"), QLatin1String(abzug));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    xml.writeTextElement(QStringLiteral("idnumber"), {});
}

// The rows and the True and False columns of mtf and kprime; a row's weight
// is 1 in the column of its truth and 0 in the other.
void Zeilen_und_Spalten(QXmlStreamWriter& xml, const Aufgabentexte& aufgabe)
{
    for (int k = 0; k < 4; ++k) {
        xml.writeStartElement(QStringLiteral("row"));
        xml.writeAttribute(QStringLiteral("number"), QString::number(k + 1));
        Html_element(xml, QStringLiteral("optiontext"), aufgabe.Aussagenenden[k]);
        Html_element(xml, QStringLiteral("feedbacktext"), {});
        xml.writeEndElement();
    }
    // The order is tied to the weights below, which take index 0 for the true column.
    const QString spalten[] = {QStringLiteral("Wahr"), QStringLiteral("Falsch")};
    for (int s = 0; s < 2; ++s) {
        xml.writeStartElement(QStringLiteral("column"));
        xml.writeAttribute(QStringLiteral("number"), QString::number(s + 1));
        Text_element(xml, QStringLiteral("responsetext"), QStringLiteral("moodle_auto_format"), spalten[s]);
        xml.writeEndElement();
    }
    for (int k = 0; k < 4; ++k)
        for (int s = 0; s < 2; ++s) {
            xml.writeStartElement(QStringLiteral("weight"));
            xml.writeAttribute(QStringLiteral("rownumber"), QString::number(k + 1));
            xml.writeAttribute(QStringLiteral("columnnumber"), QString::number(s + 1));
            // Both sides agree for a true ending in column 1 and for a false one in column 2. A
            // true ending in row 3 gives 1 at 3/1 and 0 at 3/2.
            xml.writeTextElement(QStringLiteral("value"),
                aufgabe.Wahr[k] == (s == 0) ? QStringLiteral("1.0000000") : QStringLiteral("0.0000000"));
            xml.writeEndElement();
        }
}

void Zeilenfrage(
    QXmlStreamWriter& xml, const QString& thema, int nummer, const Aufgabentexte& aufgabe, Moodle_Form form)
{
    const bool mtf = form == Moodle_Form::Mtf;
    Kopf(xml, thema, nummer, aufgabe, mtf ? "mtf" : "kprime", "0");
    // mtf scores each row on its own; kprime keeps its own scoring.
    Text_element(
        xml, QStringLiteral("scoringmethod"), {}, mtf ? QStringLiteral("subpoints") : QStringLiteral("kprime"));
    // The endings keep their order, as in Tessaro.
    xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("false"));
    // These two numbers must match the loops in Zeilen_und_Spalten, which write four rows and two
    // columns.
    xml.writeTextElement(QStringLiteral("numberofrows"), QStringLiteral("4"));
    xml.writeTextElement(QStringLiteral("numberofcolumns"), QStringLiteral("2"));
    if (mtf)
        xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("none"));
    Zeilen_und_Spalten(xml, aufgabe);
    xml.writeEndElement();
}

void Auswahlfrage(QXmlStreamWriter& xml, const QString& thema, int nummer, const Aufgabentexte& aufgabe)
{
    Kopf(xml, thema, nummer, aufgabe, "multichoice", "0.3333333");
    // Several endings may be ticked, and their percentages add up.
    xml.writeTextElement(QStringLiteral("single"), QStringLiteral("false"));
    xml.writeTextElement(QStringLiteral("shuffleanswers"), QStringLiteral("false"));
    xml.writeTextElement(QStringLiteral("answernumbering"), QStringLiteral("abc"));
    for (const char* rueckmeldung : {"correctfeedback", "partiallycorrectfeedback", "incorrectfeedback"})
        Html_element(xml, QLatin1String(rueckmeldung), {});
    for (int k = 0; k < 4; ++k) {
        // Written by hand, since an answer carries its fraction besides the format, which
        // Text_element does not provide for. The ending still has to go through Als_HTML.
        xml.writeStartElement(QStringLiteral("answer"));
        xml.writeAttribute(QStringLiteral("fraction"), Prozent(aufgabe, k));
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
        xml.writeTextElement(QStringLiteral("text"), Als_HTML(aufgabe.Aussagenenden[k]));
        Html_element(xml, QStringLiteral("feedback"), {});
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

QByteArray Xml_datei(const QString& thema, const std::vector<Aufgabentexte>& aufgaben, Moodle_Form form)
{
    QByteArray datei;
    QXmlStreamWriter xml(&datei);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    // Moodle reads the category as a question of its own kind. It applies to the questions that
    // follow, so it must come first.
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    Text_element(xml, QStringLiteral("category"), {}, Kategoriepfad(thema));
    xml.writeEndElement();
    for (size_t i = 0; i < aufgaben.size(); ++i) {
        // The row types judge each ending as true or false, so they also take tasks without a true
        // ending.
        if (form != Moodle_Form::Multichoice)
            Zeilenfrage(xml, thema, int(i + 1), aufgaben[i], form);
        else if (!Alle_falsch(aufgaben[i]))
            Auswahlfrage(xml, thema, int(i + 1), aufgaben[i]);
    }
    // Also closes the quiz element, which is still open here.
    xml.writeEndDocument();
    return datei;
}

// GIFT's reserved characters behind a backslash.
QString Gift_geschuetzt(const QString& text)
{
    QString gift;
    for (QChar c : text) {
        // The backslash is in the list as well. Each character of the source is visited once, so
        // an added backslash is not escaped again: "a=b" becomes "a\=b".
        if (QStringLiteral("\\~=#{}:").contains(c))
            gift += u'\\';
        gift += c;
    }
    return gift;
}

// A text as HTML in GIFT. A text that begins with "[" would be read as a
// format name: its bracket is written as a character reference.
QString Gift_text(const QString& text)
{
    // The order of the three steps matters. Replaced before Als_HTML, the reference would have its
    // "&" escaped and show as text; and its "#" is reserved in GIFT, so the backslashes come last:
    // "[x]" ends as "&\#91;x]".
    QString html = Als_HTML(text);
    if (html.startsWith(u'['))
        html.replace(0, 1, QStringLiteral("&#91;"));
    return Gift_geschuetzt(html);
}

QByteArray Gift_datei(const QString& thema, const std::vector<Aufgabentexte>& aufgaben)
{
    // The category line is taken as it stands, without escapes.
    QString datei = QStringLiteral("// Tessaro\n\n$CATEGORY: ") + Kategoriepfad(thema) + QStringLiteral("\n\n");
    for (size_t i = 0; i < aufgaben.size(); ++i) {
        const Aufgabentexte& aufgabe = aufgaben[i];
        if (Alle_falsch(aufgabe))
            continue;
        // The name between the colons is plain text, so it gets the backslashes but no HTML
        // entities; "[html]" applies to the question text behind it.
        datei += QStringLiteral("::") + Gift_geschuetzt(Fragename(thema, int(i + 1))) + QStringLiteral("::[html]")
            + Gift_text(aufgabe.Aussagenanfang) + QStringLiteral(" {\n");
        // True endings also begin with "~" and differ by the sign of their percentage: with two of
        // each kind the lines start with "~%50%" and "~%-50%".
        for (int k = 0; k < 4; ++k)
            datei += QStringLiteral("~%") + Prozent(aufgabe, k) + u'%' + Gift_text(aufgabe.Aussagenenden[k]) + u'\n';
        datei += QStringLiteral("}\n\n");
    }
    return datei.toUtf8();
}

} // namespace

std::vector<int> Nicht_darstellbare_Aufgaben(const std::vector<Aufgabentexte>& aufgaben, Moodle_Form form)
{
    std::vector<int> nummern;
    // These forms must stay the ones for which Xml_datei and Gift_datei skip tasks, or the user
    // would be told of the wrong ones. The numbers count from 1, as in the question names.
    if (form == Moodle_Form::Multichoice || form == Moodle_Form::Gift)
        for (size_t i = 0; i < aufgaben.size(); ++i)
            if (Alle_falsch(aufgaben[i]))
                nummern.push_back(int(i + 1));
    return nummern;
}

QByteArray Moodle_Datei(const QString& thema, const std::vector<Aufgabentexte>& aufgaben, Moodle_Form form)
{
    return form == Moodle_Form::Gift ? Gift_datei(thema, aufgaben) : Xml_datei(thema, aufgaben, form);
}

// A set without a topic names its questions by number alone and keeps them
// in the category "Tessaro".
QString Fragename(const QString& thema, int nummer)
{
    // Padded to two digits, so that "Aufgabe 07" sorts before "Aufgabe 12".
    const QString aufgabe = QStringLiteral("Aufgabe %1").arg(nummer, 2, 10, QChar(u'0'));
    return thema.trimmed().isEmpty() ? aufgabe : thema + QStringLiteral(" – ") + aufgabe;
}

QString Kategoriepfad(const QString& thema)
{
    const QString pfad = QStringLiteral("$course$/Tessaro");
    // A single "/" separates levels in a category path and a double one stands for the character
    // itself: "Ein/Aus" becomes "$course$/Tessaro/Ein//Aus", one category below Tessaro. The copy
    // is needed because replace changes the string it is called on.
    return thema.trimmed().isEmpty() ? pfad : pfad + u'/' + QString(thema).replace(u'/', QStringLiteral("//"));
}

QString Nicht_darstellbar_Text(const std::vector<int>& nummern, int anzahl)
{
    QStringList liste;
    for (int n : nummern)
        liste << QString::number(n);
    // Needs at least one number, since the plural branch takes the last entry. The numbers 2, 5
    // and 9 give "Die Aufgaben 2, 5 und 9 haben".
    const QString welche = liste.size() == 1
        ? QStringLiteral("Die Aufgabe %1 hat").arg(liste.first())
        : QStringLiteral("Die Aufgaben %1 und %2 haben")
              .arg(liste.mid(0, liste.size() - 1).join(QStringLiteral(", ")), liste.last());
    const qsizetype uebrig = anzahl - qsizetype(nummern.size());
    // The second place completes the verb as well: "Soll" stays for one remaining task, and the
    // "en" makes it "Sollen" for several.
    return QStringLiteral("%1 nur falsche Aussagenenden.\n"
                          "Moodles Mehrfachauswahl nimmt keine Frage ohne richtige Antwort an;\n"
                          "„Multiple True/False“ und „Kprime“ können solche Aufgaben aufnehmen.\n\n"
                          "Soll%2 ohne sie geschrieben werden?")
        .arg(welche,
            uebrig == 1 ? QStringLiteral(" die übrige Aufgabe")
                        : QStringLiteral("en die übrigen %1 Aufgaben").arg(uebrig));
}
