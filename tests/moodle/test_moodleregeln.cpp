/*
 * Checks the exchange of task sets with Moodle in both directions, as Qt tests in which each _data
 * slot fills the table for the slot of the same name. Sets built in memory go through Moodle_Datei
 * and are compared with committed files or read back with Moodle_Datei_lesen; committed question
 * banks go through the reader alone. Kategorien then sorts what was read into categories, each
 * with the tasks taken and the reasons for those refused. The remaining tests feed single strings
 * and small sets to the helpers for HTML, category paths and messages. The slots share no state
 * and can run in any order.
 */
#include "test_moodleregeln.h"

#include "editor/html_text.h"
#include "editor/moodle_export.h"
#include "editor/moodle_import.h"
#include "editorhilfen.h"
#include "moodlehilfen.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

// Table columns need a type known to Qt's meta-type system; this lets addColumn and QFETCH carry
// the enum.
Q_DECLARE_METATYPE(Moodle_Form)

namespace {

// qFatal ends the whole run when the file can't be opened, so a missing file is not mistaken for
// an empty one. A _data slot calls this too, while its table is still being filled.
QByteArray Inhalt(const QString& name)
{
    QFile datei(Moodledatei(name));
    if (!datei.open(QIODevice::ReadOnly))
        qFatal("%s fehlt", qPrintable(name));
    return datei.readAll();
}

// The set the committed export files were written from: the three kinds of
// truths, texts that HTML, XML and GIFT must each escape, and a topic with
// a slash, which the category path doubles.
const QString Vorlagenthema = QStringLiteral("Städte/Flüsse & \"Seen\"");
// The letters give the truth of endings 1 to 4, w for true and f for false. The second task is all
// false, which Multichoice and GIFT cannot hold.
std::vector<Aufgabentexte> Vorlagensatz()
{
    return {
        Aufgabe(QStringLiteral("Größer als 5 € <und> & „so“"),
            {QStringLiteral("ist \"Berlin\""), QStringLiteral("ist 'Köln'"), QStringLiteral("{a} ~ = # : \\"),
                QStringLiteral("[plain] x")},
            "wwww"),
        Aufgabe(QStringLiteral("Keine"),
            {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}, "ffff"),
        Aufgabe(QStringLiteral("Gemischt"),
            {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei"), QStringLiteral("vier")}, "wffw"),
    };
}

} // namespace

// The committed files are what the platform's import documentation asks
// for (see their opening comments); the export must write them byte for byte.
void Test_Moodleregeln::Vorlagen_data()
{
    QTest::addColumn<Moodle_Form>("form");
    QTest::addColumn<QString>("datei");
    QTest::newRow("mtf") << Moodle_Form::Mtf << QStringLiteral("export_mtf.xml");
    QTest::newRow("kprime") << Moodle_Form::Kprime << QStringLiteral("export_kprime.xml");
    QTest::newRow("multichoice") << Moodle_Form::Multichoice << QStringLiteral("export_multichoice.xml");
    QTest::newRow("gift") << Moodle_Form::Gift << QStringLiteral("export_gift.txt");
}

void Test_Moodleregeln::Vorlagen()
{
    QFETCH(Moodle_Form, form);
    QFETCH(QString, datei);
    // The whole set is handed over in every form; leaving out tasks a form cannot hold is the job
    // of Moodle_Datei.
    const QByteArray geschrieben = Moodle_Datei(Vorlagenthema, Vorlagensatz(), form);
    QCOMPARE(QString::fromUtf8(geschrieben), QString::fromUtf8(Inhalt(datei)));
}

// 40 tasks through every pattern of truths, written in each form and read
// back: the same tasks under the topic's category, except those the form
// cannot hold, which are left out.
void Test_Moodleregeln::Hin_und_zurueck_data()
{
    QTest::addColumn<Moodle_Form>("form");
    QTest::addColumn<int>("erwartet");
    // Tasks 1, 17 and 33 are all false.
    QTest::newRow("mtf") << Moodle_Form::Mtf << 40;
    QTest::newRow("kprime") << Moodle_Form::Kprime << 40;
    // Four endings give 2^4 = 16 patterns, so the all-false one comes back every 16 tasks. The
    // choice forms lose those three: 40 - 3 = 37.
    QTest::newRow("multichoice") << Moodle_Form::Multichoice << 37;
    QTest::newRow("gift") << Moodle_Form::Gift << 37;
}

void Test_Moodleregeln::Hin_und_zurueck()
{
    QFETCH(Moodle_Form, form);
    QFETCH(int, erwartet);
    const std::vector<Aufgabentexte> aufgaben = Alle_Muster(40);
    // The numbers in this list count from 1, not from 0.
    const std::vector<int> fehlen = Nicht_darstellbare_Aufgaben(aufgaben, form);
    QCOMPARE(int(aufgaben.size() - fehlen.size()), erwartet);
    // For the other forms the count above has already shown that the list is empty.
    if (erwartet < 40)
        QCOMPARE(fehlen, (std::vector<int>{1, 17, 33}));

    // Writing and reading meet in memory, with no file between them. The full set goes in,
    // including the tasks in fehlen.
    const Gelesene_Moodle_Datei gelesen = Moodle_Datei_lesen(Moodle_Datei(Vorlagenthema, aufgaben, form));
    QCOMPARE(gelesen.Fehler, QString());
    QCOMPARE(int(gelesen.Fragen.size()), erwartet);
    // The number in a name is the task's place in the whole set, not a count of the questions
    // written: with task 1 left out, the first question is 02 and the last is still 40.
    QCOMPARE(gelesen.Fragen.front().Name, Vorlagenthema + (erwartet < 40 ? u" – Aufgabe 02"_qs : u" – Aufgabe 01"_qs));
    QCOMPARE(gelesen.Fragen.back().Name, Vorlagenthema + u" – Aufgabe 40"_qs);
    const std::vector<Moodle_Kategorie> kategorien = Kategorien(gelesen);
    // QCOMPARE leaves the function when it fails, so the index 0 below is reached only if the
    // category exists.
    QCOMPARE(kategorien.size(), size_t(1));
    // The topic has a slash of its own; this holds only if the reader takes the doubled slash as
    // part of one name and not as a step between two.
    QCOMPARE(Kategoriename(kategorien[0].Pfad), Vorlagenthema);
    QCOMPARE(kategorien[0].Nicht_genommen, QStringList());
    // The originals without those in fehlen, in their old order; i + 1 turns the index into a task
    // number.
    std::vector<Aufgabentexte> soll;
    for (size_t i = 0; i < aufgaben.size(); ++i)
        if (std::find(fehlen.begin(), fehlen.end(), int(i + 1)) == fehlen.end())
            soll.push_back(aufgaben[i]);
    QCOMPARE(kategorien[0].Aufgaben, soll);
}

// The true endings share +100 %, the false ones -100 %, in the grades the
// platform offers (thirds to five places).
void Test_Moodleregeln::Anteile_der_Mehrfachauswahl_data()
{
    QTest::addColumn<QString>("wahr");
    QTest::addColumn<QStringList>("anteile");
    // The one true ending takes all 100, and the three false ones share -100: 100 / 3 = 33.33333.
    QTest::newRow("eine wahr") << u"fwff"_qs
                               << QStringList{u"-33.33333"_qs, u"100"_qs, u"-33.33333"_qs, u"-33.33333"_qs};
    QTest::newRow("zwei wahr") << u"wffw"_qs << QStringList{u"50"_qs, u"-50"_qs, u"-50"_qs, u"50"_qs};
    QTest::newRow("drei wahr") << u"wwfw"_qs << QStringList{u"33.33333"_qs, u"33.33333"_qs, u"-100"_qs, u"33.33333"_qs};
    // With no false ending nothing is negative: 100 / 4 = 25 each. There is no all-false row
    // because neither form can hold such a task.
    QTest::newRow("alle wahr") << u"wwww"_qs << QStringList{u"25"_qs, u"25"_qs, u"25"_qs, u"25"_qs};
}

void Test_Moodleregeln::Anteile_der_Mehrfachauswahl()
{
    QFETCH(QString, wahr);
    QFETCH(QStringList, anteile);
    // The byte array from toLatin1 lives until the end of this statement, so the letters must be
    // read during the call.
    const std::vector<Aufgabentexte> aufgaben
        = {Aufgabe(u"A"_qs, {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs}, wahr.toLatin1().constData())};
    static const QRegularExpression xml(QStringLiteral("fraction=\"([^\"]*)\""));
    // MultilineOption lets ^ match at each line start, so an answer's share is found only where ~%
    // opens a line.
    static const QRegularExpression gift(QStringLiteral("^~%([^%]*)%"), QRegularExpression::MultilineOption);
    // Both forms must yield the same shares, so one expected list serves both, each read out with
    // its own pattern.
    for (const auto& [form, muster] :
        {std::pair{Moodle_Form::Multichoice, &xml}, std::pair{Moodle_Form::Gift, &gift}}) {
        QStringList gefunden;
        for (const auto& m : muster->globalMatch(QString::fromUtf8(Moodle_Datei(u"T"_qs, aufgaben, form))))
            gefunden << m.captured(1);
        // Comparing whole lists fixes order and number as well: a further fraction anywhere in the
        // text would fail.
        QCOMPARE(gefunden, anteile);
    }
}

void Test_Moodleregeln::HTML_als_Text_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("text");
    // A paragraph break and a line break each become one space, while <b> leaves none.
    QTest::newRow("Absätze und Umbrüche")
        << u"<p>Die Stadt</p><p>am <b>Fluss</b><br/>liegt</p>"_qs << u"Die Stadt am Fluss liegt"_qs;
    // The decoded <b> has to survive as text, so references must not be resolved before the tags
    // are taken out. Names are case-sensitive: &auml; and &Ouml; differ.
    QTest::newRow("Zeichenverweise") << u"&lt;b&gt; &amp; &quot;x&quot; &apos;y&apos; &euro; &auml;&Ouml;&szlig;"_qs
                                     << u"<b> & \"x\" 'y' € äÖß"_qs;
    // Decimal and hexadecimal numbers both count: 8364 is the euro sign, 0x201E the low opening
    // quote.
    QTest::newRow("Nummern") << u"&#8364; &#x201E;A&#x201c; &#65;"_qs << u"€ „A“ A"_qs;
    // Zero and the lone surrogate D800 are no characters, so they stay as written, like an unknown
    // name.
    QTest::newRow("Unbekannt bleibt") << u"&foo; &#0; &#xD800; & allein"_qs << u"&foo; &#0; &#xD800; & allein"_qs;
    // A no-break space counts as ordinary white space; runs shrink to one space and the ends are
    // trimmed.
    QTest::newRow("Leerraum") << u"  a&nbsp;&nbsp;b \t\r\n c  "_qs << u"a b c"_qs;
    // These go with their contents and leave no space behind. The < inside the script must not be
    // taken for the start of a tag.
    QTest::newRow("Kommentar, Skript, Stil")
        << u"a<!-- <p>x</p> -->b<script>y<z</script>c<style>p{}</style>d"_qs << u"abcd"_qs;
    // A < followed by a space opens no tag, so the text up to the next > is kept.
    QTest::newRow("Kein Tag") << u"1 < 2 und 3 > 2"_qs << u"1 < 2 und 3 > 2"_qs;
    QTest::newRow("Verweis in Tag") << u"<span title=\"&lt;\">x</span>"_qs << u"x"_qs;
}

void Test_Moodleregeln::HTML_als_Text()
{
    QFETCH(QString, html);
    QFETCH(QString, text);
    // The leading :: is needed because the slot of the same name hides the free function inside
    // this class.
    QCOMPARE(::HTML_als_Text(html), text);
}

void Test_Moodleregeln::Nicht_darstellbar_data()
{
    QTest::addColumn<QString>("html");
    // The reason expected for the text; the last two rows expect none.
    QTest::addColumn<QString>("grund");
    const QString bild = u"enthält ein Bild, das Tessaro nicht zeigen kann"_qs;
    const QString formel = u"enthält eine Formel, die Tessaro nicht zeigen kann"_qs;
    // Tag names are matched without regard to case.
    QTest::newRow("Bild") << u"a <IMG src=\"x.png\"> b"_qs << bild;
    // A link to a file stored on the platform gets the same reason as a picture, although it has
    // no img tag.
    QTest::newRow("Datei der Plattform") << u"<a href=\"@@PLUGINFILE@@/x.pdf\">x</a>"_qs << bild;
    QTest::newRow("Video") << u"<video src=\"v\"></video>"_qs << bild;
    QTest::newRow("TeX $$") << u"$$x^2$$"_qs << formel;
    QTest::newRow("TeX \\(") << u"\\(x\\)"_qs << formel;
    QTest::newRow("TeX \\[") << u"\\[x\\]"_qs << formel;
    QTest::newRow("MathML") << u"<math><mi>x</mi></math>"_qs << formel;
    // A single $ and brackets without a backslash are ordinary text, not the marks of a formula.
    QTest::newRow("Text") << u"5 $ und 3 € (netto) [a]"_qs << QString();
    // The whole tag name must match, not just its beginning.
    QTest::newRow("imgx ist kein Bild") << u"<imgx>"_qs << QString();
}

void Test_Moodleregeln::Nicht_darstellbar()
{
    QFETCH(QString, html);
    QFETCH(QString, grund);
    QCOMPARE(Nicht_darstellbar_in(html), grund);
}

// A bank of mixed questions in two categories, as the XML export lays it out.
void Test_Moodleregeln::Fragensammlung_XML()
{
    const Gelesene_Moodle_Datei gelesen = Moodle_Datei_lesen(Inhalt(u"fragensammlung.xml"_qs));
    QCOMPARE(gelesen.Fehler, QString());
    const std::vector<Moodle_Kategorie> kategorien = Kategorien(gelesen);
    QCOMPARE(kategorien.size(), size_t(2));

    // Pfad keeps the path as the file gives it, with the context and "top"; only the helpers for
    // names shorten it.
    QCOMPARE(kategorien[0].Pfad, u"$course$/top/Erdkunde/Europäische Städte"_qs);
    QCOMPARE(kategorien[0].Aufgaben,
        (std::vector<Aufgabentexte>{
            Aufgabe(u"Die Hauptstadt von Frankreich"_qs,
                {u"ist Paris."_qs, u"ist Lyon."_qs, u"ist Marseille."_qs, u"ist Nizza."_qs}, "wfff"),
            Aufgabe(u"An der Donau liegt <lag> „Wien“"_qs,
                {u"Wien & Linz"_qs, u"München (Isar)"_qs, u"Budapest für 5€"_qs, u"Prag „Moldau“"_qs}, "wfwf"),
            Aufgabe(u"Am Rhein liegt"_qs, {u"Köln"_qs, u"Dresden"_qs, u"Basel"_qs, u"Erfurt"_qs}, "wfwf"),
        }));
    // Each refused question appears in file order with its name and one reason. The last one fails
    // on its characters alone: texts must fit Windows-1252, which has no Ω.
    QCOMPARE(kategorien[0].Nicht_genommen,
        (QStringList{
            u"„Rhein“: Fragetyp „Wahr/Falsch“ passt nicht zu Tessaro"_qs,
            u"„Drei Antworten“: hat 3 Antworten; Tessaro braucht genau 4"_qs,
            u"„Stadtplan“: enthält ein Bild, das Tessaro nicht zeigen kann"_qs,
            u"„Fläche“: enthält eine Formel, die Tessaro nicht zeigen kann"_qs,
            u"„Griechisch“: Aussagenanfang: Das Zeichen „Ω“ gibt es in Windows-1252 nicht"_qs,
        }));

    // Kategoriename gives only the last step of the path, here one whose name contains a slash.
    QCOMPARE(Kategoriename(kategorien[1].Pfad), u"Flüsse/Seen"_qs);
    QCOMPARE(kategorien[1].Aufgaben,
        (std::vector<Aufgabentexte>{
            Aufgabe(u"Am Bodensee <liegt>"_qs, {u"Konstanz"_qs, u"Lindau"_qs, u"Bregenz"_qs, u"Zürich"_qs}, "wwwf")}));
    QCOMPARE(kategorien[1].Nicht_genommen, QStringList{u"„Aufsatz“: Fragetyp „Freitext“ passt nicht zu Tessaro"_qs});
}

void Test_Moodleregeln::Fragensammlung_GIFT()
{
    const Gelesene_Moodle_Datei gelesen = Moodle_Datei_lesen(Inhalt(u"fragensammlung.gift.txt"_qs));
    QCOMPARE(gelesen.Fehler, QString());
    const std::vector<Moodle_Kategorie> kategorien = Kategorien(gelesen);
    QCOMPARE(kategorien.size(), size_t(2));
    // Unlike Kategoriename, Kategorie_lesbar shows all steps below the context, joined by " / ".
    QCOMPARE(Kategorie_lesbar(kategorien[0].Pfad), u"Mathematik"_qs);
    // The third task contains GIFT's own control characters, which must arrive as plain text and
    // without their escapes.
    QCOMPARE(kategorien[0].Aufgaben,
        (std::vector<Aufgabentexte>{
            Aufgabe(u"Primzahlen sind"_qs, {u"2"_qs, u"3"_qs, u"4"_qs, u"9"_qs}, "wwff"),
            Aufgabe(u"Die Zahl ½ ist"_qs, {u"ein Bruch"_qs, u"ganz"_qs, u"gerade"_qs, u"negativ"_qs}, "wfff"),
            Aufgabe(u"a = b { c } d ~ e : f # g"_qs, {u"<kein Tag>"_qs, u"1 \\ 2"_qs, u"x"_qs, u"y"_qs}, "fwff"),
            Aufgabe(u"Die Summe 1 + 1 ist"_qs, {u"2"_qs, u"zwei"_qs, u"3"_qs, u"elf"_qs}, "wwff"),
        }));
    QCOMPARE(kategorien[0].Nicht_genommen,
        (QStringList{
            u"„Wahr“: Fragetyp „Wahr/Falsch“ passt nicht zu Tessaro"_qs,
            u"„Kurz“: Fragetyp „Kurzantwort“ passt nicht zu Tessaro"_qs,
            u"„Frei“: Fragetyp „Freitext“ passt nicht zu Tessaro"_qs,
            u"„Nur ein Hinweis ohne Antworten.“: Fragetyp „Beschreibung“ passt nicht zu Tessaro"_qs,
        }));
    QCOMPARE(Kategorie_lesbar(kategorien[1].Pfad), u"Mathematik / Geometrie"_qs);
    // For the second category just the number of tasks and the truths are checked, not the
    // wording.
    QCOMPARE(kategorien[1].Aufgaben.size(), size_t(1));
    QCOMPARE(kategorien[1].Aufgaben[0].Wahr, (std::array<bool, 4>{true, true, false, false}));
}

// A file that cannot be read gives its reason and no questions at all.
void Test_Moodleregeln::Kaputte_Dateien_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    // Only the start of the message is given, so what follows the line number is left open.
    QTest::addColumn<QString>("anfang");
    QTest::newRow("Tags ohne Ende") << Inhalt(u"kaputt.xml"_qs) << u"Die Datei ist kein gültiges XML: Zeile 5"_qs;
    QTest::newRow("DTD mit Entität") << Inhalt(u"dtd.xml"_qs) << u"Die Datei enthält eine Dokumenttyp-Deklaration"_qs;
    // XML knows five entities without a declaration; another name makes the document itself
    // invalid.
    QTest::newRow("nicht angemeldete Entität")
        << QByteArray("<quiz><question type=\"essay\"><name><text>&geheim;</text></name></question></quiz>")
        << u"Die Datei ist kein gültiges XML: Zeile 1"_qs;
    // Well-formed XML with the wrong root element gets a message of its own that names the root.
    QTest::newRow("anderes XML") << QByteArray("<?xml version=\"1.0\"?><html><p>x</p></html>")
                                 << u"Die Datei ist keine Moodle-XML-Datei: Ihr äußeres Element heißt „html“"_qs;
    // The line of the error depends on where byte 4000 falls, so no line number is expected.
    QTest::newRow("abgeschnitten") << Inhalt(u"fragensammlung.xml"_qs).left(4000)
                                   << u"Die Datei ist kein gültiges XML"_qs;
    QByteArray tief = "<quiz><question type=\"multichoice\">";
    for (int i = 0; i < 100; ++i)
        tief += "<a>";
    QTest::newRow("zu tief") << tief << u"Die Datei ist kein gültiges XML: Zeile 1"_qs;
    // F6 DF is "öß" in Latin-1 but not valid UTF-8. The literal is split because the "e" that
    // follows would otherwise be read as another digit of the hex escape.
    QTest::newRow("GIFT nicht UTF-8") << QByteArray("::F::Gr\xF6\xDF"
                                                    "e {~%50%a ~%50%b ~%-50%c ~%-50%d}")
                                      << u"Die Datei ist keine GIFT-Datei in UTF-8"_qs;
}

void Test_Moodleregeln::Kaputte_Dateien()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, anfang);
    const Gelesene_Moodle_Datei gelesen = Moodle_Datei_lesen(inhalt);
    QVERIFY2(gelesen.Fehler.startsWith(anfang), qPrintable(gelesen.Fehler));
    QVERIFY(gelesen.Fragen.empty());
}

void Test_Moodleregeln::Kategorienamen_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("lesbar");
    // The context and "top" fall away; a single slash separates steps and a double one stands for
    // a slash in a name. That leaves "Erdkunde" and "Flüsse/Seen", the last being the name.
    QTest::newRow("Moodle") << u"$course$/top/Erdkunde/Flüsse//Seen"_qs << u"Flüsse/Seen"_qs
                            << u"Erdkunde / Flüsse/Seen"_qs;
    // Kategoriepfad and Kategoriename must undo each other, even for a topic with a slash.
    QTest::newRow("Tessaro") << Kategoriepfad(u"A/B"_qs) << u"A/B"_qs << u"Tessaro / A/B"_qs;
    // A set without a topic goes into the category "Tessaro", which is proposed back.
    QTest::newRow("ohne Thema") << Kategoriepfad(QString()) << u"Tessaro"_qs << u"Tessaro"_qs;
    QTest::newRow("nur Kontext") << u"$course$/top"_qs << QString() << QString();
    QTest::newRow("keine") << QString() << QString() << QString();
    // Only the "top" directly after the context is dropped.
    QTest::newRow("top tiefer ist ein Name") << u"$course$/top/top"_qs << u"top"_qs << u"top"_qs;
}

void Test_Moodleregeln::Kategorienamen()
{
    QFETCH(QString, pfad);
    QFETCH(QString, name);
    QFETCH(QString, lesbar);
    QCOMPARE(Kategoriename(pfad), name);
    QCOMPARE(Kategorie_lesbar(pfad), lesbar);
}

void Test_Moodleregeln::Meldungen()
{
    // The first line states the problem and the end asks the question; 40 - 1 leaves 39 tasks.
    QCOMPARE(Nicht_darstellbar_Text({3}, 40).section(u'\n', 0, 0), u"Die Aufgabe 3 hat nur falsche Aussagenenden."_qs);
    QVERIFY(
        Nicht_darstellbar_Text({3}, 40).endsWith(u"Sollen die übrigen 39 Aufgaben ohne sie geschrieben werden?"_qs));
    QCOMPARE(Nicht_darstellbar_Text({1, 17, 33}, 40).section(u'\n', 0, 0),
        u"Die Aufgaben 1, 17 und 33 haben nur falsche Aussagenenden."_qs);
    // One task remains of two, so the question turns to the singular.
    QVERIFY(Nicht_darstellbar_Text({1}, 2).endsWith(u"Soll die übrige Aufgabe ohne sie geschrieben werden?"_qs));

    // 45 tasks exceed the 40 a set can hold. The path has no "top", and its readable form still
    // drops only the context.
    Moodle_Kategorie viele{u"$course$/Tessaro/Zahlen"_qs, Alle_Muster(45), {}};
    QCOMPARE(Zu_viele_Text(viele),
        u"Die Kategorie „Tessaro / Zahlen“ enthält 45 passende Fragen; ein Aufgabensatz hat "
        "höchstens 40.\n\nSollen die ersten 40 Fragen übernommen werden?"_qs);
    // Reasons F0 to F13. The message lists twelve, up to F11, and sums up the rest as 14 - 12 = 2.
    for (int i = 0; i < 14; ++i)
        viele.Nicht_genommen << u"„F%1“: Grund"_qs.arg(i);
    const QString liste = Nicht_genommen_Text(u"a.xml"_qs, viele);
    QVERIFY(liste.contains(u"enthält 45 passende Fragen. Diese 14 Fragen kann"_qs));
    QVERIFY(
        liste.contains(u"„F11“: Grund\n    … und 2 weitere Fragen.\n\nSollen die 45 passenden Fragen übernommen"_qs));
    QVERIFY(!liste.contains(u"„F12“"_qs));
    // One fitting and one refused question bring out the singular in each sentence.
    const Moodle_Kategorie eine{QString(), {Alle_Muster(2)[1]}, {u"„F“: Grund"_qs}};
    QCOMPARE(Nicht_genommen_Text(u"a.xml"_qs, eine),
        u"Die Datei in\na.xml\nenthält 1 passende Frage. Diese Frage kann "
        "Tessaro nicht übernehmen:\n\n    „F“: Grund\n\n"
        "Soll die passende Frage übernommen werden?"_qs);
}
