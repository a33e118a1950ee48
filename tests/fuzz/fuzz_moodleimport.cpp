// Any bytes as a question file of the learning platform: a refusal without
// questions, or questions each either taken as a task that fits the editor's
// fields or named with its reason; the tasks of each category go out in
// every form that holds them and come back the same.
#include "fuzzhilfen.h"

#include "data/zeichensatz.h"
#include "editor/moodle_export.h"
#include "editor/moodle_import.h"

#include <algorithm>

namespace {

bool Gleich(const Aufgabentexte& a, const Aufgabentexte& b)
{
    return a.Aussagenanfang == b.Aussagenanfang && a.Aussagenenden == b.Aussagenenden && a.Wahr == b.Wahr;
}

bool Im_Feld(const QString& text)
{
    // Each character of code page 1252 is one UTF-16 unit, so 100 units here also mean 100 bytes
    // once encoded.
    return !text.isEmpty() && text.size() <= 100 && In_1252_darstellbar(text)
        && std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; })
        && text == text.normalized(QString::NormalizationForm_C) && text == text.trimmed()
        && !text.contains(QStringLiteral("  "));
}

// Writes the tasks in one form, reads them back and expects those the form can hold, in their old
// order.
void Hin_und_zurueck(const std::vector<Aufgabentexte>& aufgaben, Moodle_Form form)
{
    std::vector<Aufgabentexte> soll;
    const std::vector<int> fehlen = Nicht_darstellbare_Aufgaben(aufgaben, form);
    // The positions in fehlen count from 1, hence i + 1: with three tasks and fehlen = {2}, soll
    // keeps the first and the third.
    for (size_t i = 0; i < aufgaben.size(); ++i)
        if (std::find(fehlen.begin(), fehlen.end(), int(i + 1)) == fehlen.end())
            soll.push_back(aufgaben[i]);
    // The writer gets the full list, not soll, so it has to leave out by itself just the tasks
    // named in fehlen.
    const Gelesene_Moodle_Datei wieder = Moodle_Datei_lesen(Moodle_Datei(QStringLiteral("T/x"), aufgaben, form));
    // The equal sizes checked here are what allow indexing wieder.Fragen by soll's positions
    // below.
    Muss(wieder.Fehler.isEmpty() && wieder.Fragen.size() == soll.size(), "die geschriebene Datei wird gelesen");
    for (size_t i = 0; i < soll.size(); ++i)
        Muss(wieder.Fragen[i].Aufgabe && Gleich(*wieder.Fragen[i].Aufgabe, soll[i]),
            "geschrieben und wieder gelesen dieselben Aufgaben");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const Gelesene_Moodle_Datei gelesen = Moodle_Datei_lesen(bytes);
    if (!gelesen.Fehler.isEmpty()) {
        Muss(gelesen.Fragen.empty(), "eine Ablehnung bringt keine Fragen");
        return 0;
    }
    size_t genommen = 0;
    for (const Moodle_Frage& frage : gelesen.Fragen) {
        // Comparing the two flags rules out both a task that also carries a reason and a question
        // with neither.
        Muss(frage.Aufgabe.has_value() == frage.Grund.isEmpty(), "jede Frage ist genommen oder hat einen Grund");
        if (!frage.Aufgabe)
            continue;
        ++genommen;
        Muss(Im_Feld(frage.Aufgabe->Aussagenanfang), "jeder Text passt in sein Feld");
        for (const QString& ende : frage.Aufgabe->Aussagenenden)
            Muss(Im_Feld(ende), "jeder Text passt in sein Feld");
    }
    size_t gezaehlt = 0, abgelehnt = 0;
    for (const Moodle_Kategorie& kategorie : Kategorien(gelesen)) {
        gezaehlt += kategorie.Aufgaben.size();
        abgelehnt += size_t(kategorie.Nicht_genommen.size());
        // A category whose questions were all refused still counts in abgelehnt above, but has
        // nothing to write out.
        if (kategorie.Aufgaben.empty())
            continue;
        Muss(!Nicht_genommen_Text(QStringLiteral("a.xml"), kategorie).isEmpty(), "die Liste hat eine Meldung");
        for (Moodle_Form form : {Moodle_Form::Mtf, Moodle_Form::Kprime, Moodle_Form::Multichoice, Moodle_Form::Gift})
            Hin_und_zurueck(kategorie.Aufgaben, form);
    }
    // A question missing from the categories or standing in two breaks these sums: of 5 questions
    // with 3 taken, gezaehlt must be 3 and abgelehnt 2.
    Muss(gezaehlt == genommen && gezaehlt + abgelehnt == gelesen.Fragen.size(), "jede Frage steht in einer Kategorie");
    // This also covers a file that was read without an error but holds no questions at all.
    if (genommen == 0)
        Muss(!Keine_passende_Text(QStringLiteral("a.xml"), gelesen).isEmpty(), "die Ablehnung hat eine Meldung");
    return 0;
}
