#pragma once

#include "data/aufgabensatz_dokument.h"
#include "editor/tform_speich.h"
#include "game/spiel.h"
#include "game/spielende.h"
#include "results/ergebnisse.h"
#include "ui/aufgeschobene_meldungen.h"
#include "ui/umgebung.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;
class TForm1;
class TForm_Auswertung;
class TForm_Dat_Dr_Einstellung;
class TForm_Einzel_Ergebnis;
class TForm_Ges_Ergebnis;
class TForm_Info;
class TForm_Name;
class TForm_Passwort;
class TForm_Passwort_aendern;
class TForm_Thema;
class TForm_suchen;

// The one place that knows the whole program: it makes the task set, the
// game and the results, makes each window when it is first needed and keeps
// it to the end, hidden between uses, and connects them all. A window gets
// only what it shows or changes and shows another only through what is
// given to it here.
class Programm {
public:
    explicit Programm(Umgebung& umgebung);
    ~Programm();

    // The main window, which loads the sample set; the other windows follow
    // on first use.
    void Fenster_erzeugen();

    TForm1& Hauptfenster();
    TForm_Speich& Editor();
    TForm_Thema& Themendialog();
    TForm_Passwort& Passwortabfrage();
    TForm_Passwort_aendern& Passwortaenderung();
    TForm_suchen& Suche();
    TForm_Dat_Dr_Einstellung& Druckeinstellungen();
    TForm_Name& Namensdialog();
    TForm_Einzel_Ergebnis& Einzelergebnisse();
    TForm_Ges_Ergebnis& Gesamtergebnisse();
    TForm_Info& Info();
    TForm_Auswertung& Auswertung();

    // A window by its object name, made if it is not there yet; nothing for
    // a name no window has. Whoever works the program from outside (the
    // tests, the pictures of the guide) finds each window so.
    QWidget* Fenster(const QString& objektname);
    // Every window of the program, each made if it is not there yet.
    QList<QWidget*> Alle_Fenster();

    Umgebung& umgebung;
    Aufgabensatz_Dokument dokument;
    Spiel spiel;
    Ergebnisse ergebnisse;

    // Dialogs whose memory two windows share: the folder task sets are
    // opened from (main window and editor), and the printer that task sets
    // and total results are printed on.
    Umgebung::Dateidialog Aufgaben_oeffnen{QStringLiteral("AUS (*.AUS *.aus)"), QStringLiteral("AUS"), {}, {}};
    Umgebung::Druckdialog Druck_Aufgaben;

private:
    // Reading the log and the program's end wait for the entries still being
    // written, with the wait cursor over windows that stay drawn, and tell
    // the errors of those entries before they go on.
    void Protokoll_abwarten();
    void Aufgaben_bearbeiten();
    void Einzelergebnisse_zeigen();
    void Gesamtergebnisse_zeigen();
    // The class analysis over the editor; a practice set made there goes to the editor.
    void Auswertung_zeigen();
    TForm_Speich::Dialoge::Thema Thema_erfragen(const std::optional<QString>& vorschlag);
    // The windows by their object names, each with what makes it.
    using Fenstereintrag = std::pair<const char*, std::function<QWidget*()>>;
    std::vector<Fenstereintrag> Fensterliste();

    // Each dialog is declared after the window it belongs to, its parent, so
    // that it goes first when the program ends.
    std::unique_ptr<TForm1> m_hauptfenster;
    std::unique_ptr<TForm_Speich> m_editor;
    std::unique_ptr<TForm_Thema> m_thema;
    std::unique_ptr<TForm_Passwort> m_passwort;
    std::unique_ptr<TForm_Passwort_aendern> m_passwort_aendern;
    std::unique_ptr<TForm_suchen> m_suche;
    std::unique_ptr<TForm_Dat_Dr_Einstellung> m_druckeinstellungen;
    std::unique_ptr<TForm_Name> m_name;
    std::unique_ptr<TForm_Einzel_Ergebnis> m_einzel;
    std::unique_ptr<TForm_Ges_Ergebnis> m_gesamt;
    std::unique_ptr<TForm_Info> m_info;
    std::unique_ptr<TForm_Auswertung> m_auswertung;
    // Where a log entry that could not be written is told, over the main window.
    Aufgeschobene_Meldungen m_meldungen;
    Spielende m_spielende;
};
