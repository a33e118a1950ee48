// The editor's exchange with the learning platform: the task set written as
// a question file for it, and a set taken from one of its question files.
#include "editor/tform_speich.h"

#include "data/aufgabensatz_dokument.h"
#include "data/dateizugriff.h"
#include "editor/aufgaben_bearbeiten.h"
#include "editor/moodle_export.h"
#include "editor/moodle_import.h"
#include "ui/auswahldialog.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// In the order of Moodle_Form.
const std::vector<Auswahl_Eintrag> Moodle_Formen = {
    {QStringLiteral("Multiple True/False (Moodle-XML)"),
        QStringLiteral("Vier Zeilen mit Wahr/Falsch, jede Zeile zählt; braucht das Plugin „mtf“.")},
    {QStringLiteral("Kprime (Moodle-XML)"),
        QStringLiteral("Vier Aussagen, je wahr oder falsch, nach Kprime bewertet; braucht das Plugin „kprime“.")},
    {QStringLiteral("Mehrfachauswahl (Moodle-XML)"),
        QStringLiteral("Moodles eigene Multiple-Choice-Frage; Aufgaben ohne wahres Ende gehen nicht.")},
    {QStringLiteral("Mehrfachauswahl (GIFT-Textformat)"),
        QStringLiteral("Dieselbe Frage als Textdatei im GIFT-Format; Aufgaben ohne wahres Ende gehen nicht.")},
};

} // namespace

// A task being written is not in the set yet. The teacher chooses the form;
// the tasks it cannot hold are named before the file is chosen, and the
// teacher writes the others or nothing.
void TForm_Speich::AufgabenfuerMoodleexportieren1Click()
{
    if (!In_der_Ansicht())
        return;
    const std::vector<Aufgabentexte> aufgaben = Aufgaben_des_Satzes(m_dokument.Satz());
    if (aufgaben.empty()) {
        Information(QStringLiteral("Der Aufgabensatz enthält keine Aufgaben."));
        return;
    }
    const std::optional<int> wahl = Auswahl_treffen(m_umgebung, this, QStringLiteral("Form_Moodle_Form"),
        QStringLiteral("Für Moodle exportieren"),
        QStringLiteral("In welcher Form sollen die Aufgaben nach Moodle gehen?"), Moodle_Formen);
    if (!wahl)
        return;
    const auto form = Moodle_Form(*wahl);
    const std::vector<int> fehlen = Nicht_darstellbare_Aufgaben(aufgaben, form);
    if (fehlen.size() == aufgaben.size()) {
        Information(QStringLiteral("Keine Aufgabe hat ein wahres Aussagenende: Moodles Mehrfachauswahl\n"
                                   "kann keine davon aufnehmen. Wähle „Multiple True/False“ oder „Kprime“."));
        return;
    }
    if (!fehlen.empty()
        && m_umgebung.Meldung(this, Umgebung::Symbol::Warnung, Nicht_darstellbar_Text(fehlen, int(aufgaben.size())),
               Umgebung::Knoepfe::Ja_Nein)
            != Umgebung::Antwort::Ja)
        return;
    Umgebung::Dateidialog& dialog = form == Moodle_Form::Gift ? Gift_exportieren : Moodle_exportieren;
    const QString datei = m_umgebung.Datei_speichern(this, dialog);
    if (datei.isEmpty())
        return;
    Datei_schreiben(datei, Moodle_Datei(Text(m_dokument.Satz().Kopf.Satz_Thema), aufgaben, form));
    dialog.Zuletzt_gespeichert = datei;
}

// Like the table import: the guard first, the whole file read before
// anything changes; the category (of several), the questions not taken and
// a category of more than a set holds are decided by the teacher, and the
// topic is asked last, proposed from the category's name. The set counts as
// unsaved until it is saved as a task-set file.
void TForm_Speich::AufgabenausMoodleimportieren1Click()
{
    if (!Wache_passieren())
        return;
    const QString datei = m_umgebung.Datei_oeffnen(this, Moodle_oeffnen);
    if (datei.isEmpty())
        return;
    const Gelesene_Moodle_Datei gelesen = Moodle_Datei_oeffnen(datei);
    std::vector<Moodle_Kategorie> kategorien = Kategorien(gelesen);
    std::erase_if(kategorien, [](const Moodle_Kategorie& k) { return k.Aufgaben.empty(); });
    if (kategorien.empty()) {
        m_umgebung.Meldung(this, Umgebung::Symbol::Warnung, Keine_passende_Text(datei, gelesen), Umgebung::Knoepfe::Ok);
        return;
    }
    size_t gewaehlt = 0;
    if (kategorien.size() > 1) {
        std::vector<Auswahl_Eintrag> eintraege;
        for (const Moodle_Kategorie& k : kategorien) {
            const QString name = Kategorie_lesbar(k.Pfad);
            eintraege.push_back({name.isEmpty() ? QStringLiteral("(ohne Kategorie)") : name,
                Passende_Fragen(qsizetype(k.Aufgaben.size()))
                    + QStringLiteral(", %1 andere").arg(k.Nicht_genommen.size())});
        }
        const std::optional<int> wahl = Auswahl_treffen(m_umgebung, this, QStringLiteral("Form_Moodle_Kategorie"),
            QStringLiteral("Kategorie wählen"),
            QStringLiteral("Die Datei enthält Fragen aus mehreren Kategorien.\n"
                           "Welche Kategorie soll der neue Aufgabensatz werden?"),
            eintraege);
        if (!wahl)
            return;
        gewaehlt = size_t(*wahl);
    }
    const Moodle_Kategorie& kategorie = kategorien[gewaehlt];
    if (!kategorie.Nicht_genommen.isEmpty()
        && m_umgebung.Meldung(
               this, Umgebung::Symbol::Warnung, Nicht_genommen_Text(datei, kategorie), Umgebung::Knoepfe::Ja_Nein)
            != Umgebung::Antwort::Ja)
        return;
    if (kategorie.Aufgaben.size() > size_t(Max_Aufgaben)
        && m_umgebung.Meldung(this, Umgebung::Symbol::Warnung, Zu_viele_Text(kategorie), Umgebung::Knoepfe::Ja_Nein)
            != Umgebung::Antwort::Ja)
        return;
    const std::vector<Aufgabentexte> aufgaben(kategorie.Aufgaben.begin(),
        kategorie.Aufgaben.begin() + std::min<size_t>(kategorie.Aufgaben.size(), Max_Aufgaben));
    const QString name = Kategoriename(kategorie.Pfad);
    const Dialoge::Thema thema = m_dialoge.Thema_erfragen(name.isEmpty() ? QFileInfo(datei).completeBaseName() : name);
    if (thema.antwort != Dialoge::Themenantwort::Uebernommen)
        return;
    m_dokument.Ersetzen([&](Aufgabensatz& satz) { Aufgabensatz_einsetzen(satz, thema.text, aufgaben); });
    Aufgabe_anzeigen(1);
}
