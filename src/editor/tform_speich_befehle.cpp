// The editor's commands: the task commands of the second button row, the
// topic, and the file commands of its menu.
#include "editor/tform_speich.h"

#include "data/aufgabensatz_dokument.h"
#include "editor/aufgaben_bearbeiten.h"
#include "editor/aufgaben_tabelle.h"
#include "ui/tabelle_speichern.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>

namespace {

const QString Keine_Aufgaben = QStringLiteral(
    "Es liegen keine Aufgaben mehr vor.\nErzeuge neue Aufgaben oder öffne eine\nandere Aufgaben-Datei.");

} // namespace

void TForm_Speich::Speed_neue_AufgabeClick()
{
    const int n = Anzahl();
    if (!Neue_Aufgabe_beginnen(m_zustand, n, Gezeigte_Nummer())) {
        Information(QStringLiteral("Es können keine weiteren Aufgaben aufgenommen werden.\nDu kannst über 'Datei/ "
                                   "neuen Daten-Satz anlegen'\nin einem neuen Datensatz weitere Aufgaben erzeugen !"));
        return;
    }
    m_dokument.Bearbeitung_begonnen();
    Zustand_zeigen();
    Felder_fuellen({});
    Edit_Aussagenanfang->setFocus();
    ComboBox_Datensatz_Nummer->setCurrentIndex(n); // the first free number, n + 1
}

// A set without tasks has nothing to change: what was typed would be stored
// behind the count of 0 and never be seen.
void TForm_Speich::Speed_Aufgabe_bearbeitenClick()
{
    if (!Bearbeitung_beginnen(m_zustand, Anzahl(), Gezeigte_Nummer())) {
        Information(Keine_Aufgaben);
        return;
    }
    m_dokument.Bearbeitung_begonnen();
    Zustand_zeigen();
}

void TForm_Speich::Speed_Bearbeitung_abbrechenClick()
{
    const int zurueck = Bearbeitung_abbrechen(m_zustand);
    Zustand_zeigen();
    Aufgabe_anzeigen(zurueck);
}

void TForm_Speich::Speed_Daten_aktualisierenClick()
{
    const std::optional<int> zeigen = m_dokument.Aendern(
        [&](Aufgabensatz& satz) { return Aktualisieren(m_zustand, satz, Gezeigte_Nummer(), Felder()); });
    if (!zeigen) {
        Information(QStringLiteral("Mindestens eines der Textfelder ist noch leer.\nBehebe bitte diesen Mangel oder "
                                   "breche die\nBearbeitung ab !"));
        return;
    }
    Zustand_zeigen();
    Aufgabe_anzeigen(*zeigen);
}

void TForm_Speich::Speed_Aufgabe_loeschenClick()
{
    const int t = Gezeigte_Nummer();
    if (!Im_Satz(t, Anzahl())) {
        Information(Keine_Aufgaben);
        return;
    }
    if (m_umgebung.Meldung(this, Umgebung::Symbol::Warnung,
                           QStringLiteral("Willst Du die angezeigte Aufgabe\nwirklich löschen ?"),
                           Umgebung::Knoepfe::Ja_Nein)
        != Umgebung::Antwort::Ja)
        return;
    const int zeigen = m_dokument.Aendern([t](Aufgabensatz& satz) { return Aufgabe_loeschen(satz, t); });
    Aufgabe_anzeigen(zeigen);
}

// Anything but Cancel stores the topic; a cancelled change still counts as unsaved.
void TForm_Speich::But_Thema_aendernClick()
{
    m_dokument.Bearbeitung_begonnen();
    const Dialoge::Thema thema = m_dialoge.Thema_erfragen(std::nullopt);
    if (thema.antwort != Dialoge::Themenantwort::Abgebrochen)
        m_dokument.Aendern([&](Aufgabensatz& satz) { Setzen(satz.Kopf.Satz_Thema, thema.text); });
}

// The search shows the tasks it walks in the fields, which would wipe out
// what the teacher is typing.
void TForm_Speich::But_suchenClick()
{
    if (!In_der_Ansicht())
        return;
    m_dialoge.Suchen();
}

// A command that stops before it replaces the set (its dialog cancelled,
// its file refused) leaves the set and its unsaved changes as they were,
// whatever was answered to the save question.
void TForm_Speich::neueDatensatzDateianlegen1Click()
{
    if (!Wache_passieren())
        return;
    const Dialoge::Thema thema = m_dialoge.Thema_erfragen(std::nullopt);
    if (thema.antwort != Dialoge::Themenantwort::Uebernommen)
        return;
    m_dokument.Ersetzen([&](Aufgabensatz& satz) { Aufgabensatz_leeren(satz, thema.text); });
    Aufgabe_anzeigen(1);
}

void TForm_Speich::Dateiffnen1Click()
{
    if (!Wache_passieren())
        return;
    const QString datei = m_umgebung.Datei_oeffnen(this, m_aufgaben_oeffnen);
    if (datei.isEmpty())
        return;
    m_dokument.Laden(datei);
    Aufgabe_anzeigen(1);
}

// Saving asks nothing about unsaved changes: it is how they get saved.
void TForm_Speich::speichern1Click()
{
    if (!In_der_Ansicht())
        return;
    const QString datei = m_umgebung.Datei_speichern(this, SaveDialog1);
    if (datei.isEmpty())
        return;
    m_dokument.Speichern(datei);
    SaveDialog1.Zuletzt_gespeichert = datei;
    Gesichert(m_zustand);
    Zustand_zeigen();
}

// Like a new set: the guard first; the whole file is checked before anything
// changes, and the topic is asked only for a file that is taken. A first row
// skipped as a header by its truth cells alone is named before the topic
// dialog, where the teacher can still cancel. The set
// counts as unsaved until it is saved as a task-set file.
void TForm_Speich::AufgabenausTabelleimportieren1Click()
{
    if (!Wache_passieren())
        return;
    const QString datei = m_umgebung.Datei_oeffnen(this, Tabelle_oeffnen);
    if (datei.isEmpty())
        return;
    const Aufgabenimport import = Aufgabentabelle_lesen(datei);
    if (!import.Fehler.isEmpty()) {
        m_umgebung.Meldung(this, Umgebung::Symbol::Warnung, Importfehler_Text(datei, import.Fehler),
                           Umgebung::Knoepfe::Ok);
        return;
    }
    if (import.Unbenannte_Kopfzeile)
        m_umgebung.Meldung(this, Umgebung::Symbol::Information, Kopfzeilen_Hinweis(*import.Unbenannte_Kopfzeile),
                           Umgebung::Knoepfe::Ok);
    const Dialoge::Thema thema = m_dialoge.Thema_erfragen(QFileInfo(datei).completeBaseName());
    if (thema.antwort != Dialoge::Themenantwort::Uebernommen)
        return;
    m_dokument.Ersetzen([&](Aufgabensatz& satz) { Aufgabensatz_einsetzen(satz, thema.text, import.Aufgaben); });
    Aufgabe_anzeigen(1);
}

void TForm_Speich::Satz_uebernehmen(const Aufgabensatz& neu)
{
    if (!Wache_passieren())
        return;
    const Dialoge::Thema thema = m_dialoge.Thema_erfragen(Text(neu.Kopf.Satz_Thema));
    if (thema.antwort != Dialoge::Themenantwort::Uebernommen)
        return;
    m_dokument.Ersetzen([&](Aufgabensatz& satz) {
        satz = neu;
        Setzen(satz.Kopf.Satz_Thema, thema.text);
    });
    Aufgabe_anzeigen(1);
}

// A task being written is not in the set yet.
void TForm_Speich::AufgabenalsTabelleexportieren1Click()
{
    if (!In_der_Ansicht())
        return;
    Tabelle_speichern(m_umgebung, this, Tabelle_exportieren, Aufgaben_als_Tabelle(m_dokument.Satz()));
}

// After the guard the editor closes at once: the close check would ask the
// save question a second time. Unsaved changes stay unsaved in memory.
void TForm_Speich::beenden1Click()
{
    if (Wache_passieren())
        QDialog::reject();
}
