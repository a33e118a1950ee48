#pragma once

#include "data/str.h"
#include "editor/editorzustand.h"
#include "ui/umgebung.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class Aufgabensatz_Dokument;
struct Aufgabensatz;
struct Aufgabentexte;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class Ankreuzkaestchen;

// The editing level: shows one task of the set at a time, walks through the
// tasks, creates, changes and deletes them, names the topic, and opens and
// saves task-set files. It works on the one task set the game plays.
class TForm_Speich : public QDialog {
    Q_OBJECT
public:
    // The windows the editor opens, which the program makes on first use.
    struct Dialoge {
        // The topic dialog, with a proposal in its field or what was typed
        // last: how it was closed, and the topic typed.
        enum class Themenantwort { Uebernommen, Geschlossen, Abgebrochen };
        struct Thema {
            Themenantwort antwort;
            Str<100> text;
        };
        std::function<Thema(const std::optional<QString>& vorschlag)> Thema_erfragen;
        std::function<void()> Suchen;
        // The print settings, then the printout or its preview.
        std::function<void()> Drucken;
        std::function<void()> Seitenansicht;
        std::function<void()> Passwort_aendern;
    };

    // The open dialog for task sets is the main window's too, so that both
    // open where the last file was.
    TForm_Speich(QWidget* eltern, Umgebung& umgebung, Aufgabensatz_Dokument& dokument,
                 Umgebung::Dateidialog& aufgaben_oeffnen, Dialoge dialoge);

    // Selects task t and fills the fields and tick boxes from it; when t is
    // none of the set's tasks, no entry is selected and the fields are empty.
    void Aufgabe_anzeigen(int t);
    void Felder_freigeben(bool frei);
    // The number of the task shown, c; 0 when the selector shows no entry.
    int Gezeigte_Nummer() const;
    // The place of the search window: over the caption, the menu and the
    // upper buttons, ending 2 pixels above the task number; in screen
    // coordinates, frame included.
    QRect Platz_fuer_die_Suche() const;

    // Whether a task is being entered or changed, and which.
    const Editorzustand& Zustand() const { return m_zustand; }

    // How the editor is scaled to the screen; the search window, which lies
    // over it, is scaled alike.
    const Fensterskalierung& Skalierung() const { return m_skalierung; }

    // The editing level was entered with the password that comes with the
    // program, which the user's guide names: as soon as the editor shows, it
    // recommends changing it, once in a run.
    void Passwortwechsel_empfehlen();

    // The close box, "&zurück" and "&beenden" all come here: the close check.
    void reject() override;

    // A new set made elsewhere (a practice set of the class analysis) takes
    // the place of the set as an imported table does: after the save
    // question, with its topic proposed in the topic dialog, and unsaved
    // until it is saved.
    void Satz_uebernehmen(const Aufgabensatz& neu);

signals:
    // "Auswertung …": the teacher wants the class analysis.
    void Auswertung_gewuenscht();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Steuerelemente_anlegen(int s);
    void Menue_anlegen();
    void FormShow();
    void Zustand_zeigen();
    void Felder_fuellen(const Aufgabentexte& texte);
    Aufgabentexte Felder() const;
    int Anzahl() const;

    // The five text fields: 0 the beginning, 1 to 4 the endings.
    QLineEdit* Textfeld(int k) const;
    // The counters beside the fields, and the fields' handlers.
    void Eingabe_einrichten(int s);
    void Textfeld_geaendert(int k);
    void Textfeld_fuellen(int k, const QString& text);
    // A key-down in field k; true when the key is used up here.
    bool Textfeld_Taste(int k, const QKeyEvent& taste);

    void Navigation(Schritt schritt);
    void ComboBox_Datensatz_NummerChange(int index);

    void Speed_neue_AufgabeClick();
    void Speed_Aufgabe_bearbeitenClick();
    void Speed_Bearbeitung_abbrechenClick();
    void Speed_Daten_aktualisierenClick();
    void Speed_Aufgabe_loeschenClick();
    void But_Thema_aendernClick();
    void But_suchenClick();

    // The guard before a file command and before the editor closes: true
    // when the command may go on. Answering No to the save question lets it
    // go on and leaves the set unsaved until it is really replaced.
    bool Wache_passieren();
    void Erst_aktualisieren_melden();
    // True while no task is being entered or changed; otherwise says so.
    bool In_der_Ansicht();
    void neueDatensatzDateianlegen1Click();
    void Dateiffnen1Click();
    void speichern1Click();
    void AufgabenausTabelleimportieren1Click();
    void AufgabenalsTabelleexportieren1Click();
    void AufgabenausMoodleimportieren1Click();
    void AufgabenfuerMoodleexportieren1Click();
    void beenden1Click();

    void Information(const QString& text);
    void Passwortwechsel_anbieten();

    Umgebung& m_umgebung;
    Aufgabensatz_Dokument& m_dokument;
    Umgebung::Dateidialog& m_aufgaben_oeffnen;
    Dialoge m_dialoge;
    Editorzustand m_zustand;
    enum class Empfehlung { Keine, Faellig, Gegeben } m_passwortempfehlung = Empfehlung::Keine;
    Umgebung::Dateidialog SaveDialog1{QStringLiteral("AUS (*.AUS *.aus)"), QStringLiteral("AUS"), {}, {}};
    // Spreadsheet tables: semicolon, comma and tab files are read alike.
    Umgebung::Dateidialog Tabelle_oeffnen{
        QStringLiteral("Tabellen (*.csv *.CSV *.tsv *.TSV *.txt *.TXT);;Alle Dateien (*)"), {}, {}, {}};
    Umgebung::Dateidialog Tabelle_exportieren;
    // The learning platform's files: Moodle XML, and GIFT as text files.
    Umgebung::Dateidialog Moodle_oeffnen{
        QStringLiteral("Moodle-Fragen (*.xml *.XML *.txt *.TXT *.gift *.GIFT);;Alle Dateien (*)"), {}, {}, {}};
    Umgebung::Dateidialog Moodle_exportieren{QStringLiteral("Moodle-XML (*.xml *.XML)"), QStringLiteral("xml"), {}, {}};
    Umgebung::Dateidialog Gift_exportieren{QStringLiteral("GIFT (*.txt *.TXT)"), QStringLiteral("txt"), {}, {}};

    Fensterskalierung m_skalierung;
    QWidget* m_client;
    QLabel* Panel_Leiste_oben;
    QToolButton* Speed_erste_Aufgabe;
    QToolButton* Speed_vorherige_Aufgabe;
    QToolButton* Speed_naechste_Aufgabe;
    QToolButton* Speed_letzte_Aufgabe;
    QToolButton* Speed_neue_Aufgabe;
    QToolButton* Speed_Aufgabe_loeschen;
    QToolButton* Speed_Aufgabe_bearbeiten;
    QToolButton* Speed_Bearbeitung_abbrechen;
    QToolButton* Speed_Daten_aktualisieren;
    QComboBox* ComboBox_Datensatz_Nummer;
    QLineEdit* Edit_Aussagenanfang;
    std::array<QLineEdit*, 4> Edit_Aussagenende;
    std::array<Ankreuzkaestchen*, 4> CheckBox; // CheckBox1 to CheckBox4
    // Label_AnzZeichen_Frage, then Label_AnzZeichen_Antw1 to Label_AnzZeichen_Antw4.
    std::array<QLabel*, 5> Label_AnzZeichen;
    QLabel* Panel_Leiste_unten;
    QPushButton* But_Thema_aendern;
    QPushButton* But_suchen;
    QPushButton* BitBtn_zurueck;
};
