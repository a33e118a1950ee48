/*
 * Creates the windows on demand and joins them to the task set, the game and the results through
 * callbacks. Each dialog getter fetches its parent window first, so one call can build a chain:
 * Suche() leads to Editor(), which leads to Hauptfenster(). The callbacks call the getters only
 * when they run, so wiring up a window does not make the ones it can open. A finished game goes
 * from the signal Beendet through m_spielende to ergebnisse, and log errors come back through
 * m_meldungen.
 */
#include "app/programm.h"

#include "editor/tform_passwort.h"
#include "editor/tform_passwort_aendern.h"
#include "editor/tform_speich.h"
#include "editor/tform_thema.h"
#include "game/tform1.h"
#include "game/tform_name.h"
#include "printing/tform_dat_dr_einstellung.h"
#include "results/tform_auswertung.h"
#include "results/tform_einzel_ergebnis.h"
#include "results/tform_ges_ergebnis.h"
#include "search/tform_suchen.h"
#include "ui/tform_info.h"

#include <QApplication>
#include <chrono>
#include <functional>
#include <utility>

namespace {

// Makes a window on first use.
template <typename Fenster, typename Machen>
Fenster& Bei_Bedarf(std::unique_ptr<Fenster>& fenster, Machen machen)
{
    // The pointer is filled only after machen has returned. If machen throws, it stays empty and
    // the next call tries again; a machen that asked for its own window would start a second
    // construction.
    if (!fenster)
        fenster = machen();
    return *fenster;
}

} // namespace

// Members are set up in the order the class declares them: the task set before the game that takes
// it, and the still empty window pointers before m_meldungen and m_spielende. Those two get a
// function that fetches the main window later, as there is none yet.
Programm::Programm(Umgebung& u)
    : umgebung(u),
      spiel(dokument, u.Zufallssaat()),
      m_meldungen(u, [this] { return &Hauptfenster(); }),
      m_spielende(u, spiel, m_meldungen, [this] { return &Hauptfenster(); },
                  Spielende::Aufzeichnung{
                      [this] {
                          ergebnisse.Gesamtergebnis_anhaengen(spiel.Stand(), spiel.Satz(), umgebung.Jetzt());
                          ergebnisse.Spiel_erfassen(spiel.Stand(), spiel.Satz(), umgebung.Jetzt(),
                                                    spiel.Wiederholung());
                      },
                      [this](const QString& datei) { ergebnisse.Einzelergebnis_speichern(datei); },
                      [this] { ergebnisse.Spielkopf_auffrischen(spiel.Stand(), spiel.Satz(), umgebung.Jetzt()); },
                  })
{
    QObject::connect(&spiel, &Spiel::Beendet, &spiel,
                     [this](bool abgebrochen) { m_spielende.Spiel_beendet(abgebrochen); });
    // A log that cannot be written is reported for every entry that fails;
    // the games go on, or a write-protected log would keep every game from
    // ever ending.
    QObject::connect(&ergebnisse, &Ergebnisse::Protokollfehler, &m_meldungen,
                     [this](const QString& meldung) { m_meldungen.Melden(meldung); });
}

// Defined here because destroying the unique_ptr members needs the complete window types, which
// the header only declares.
Programm::~Programm() = default;

void Programm::Fenster_erzeugen()
{
    Hauptfenster();
}

TForm1& Programm::Hauptfenster()
{
    return Bei_Bedarf(m_hauptfenster, [this] {
        return std::make_unique<TForm1>(umgebung, dokument, spiel, Aufgaben_oeffnen,
                                        TForm1::Aufrufe{
                                            [this] { umgebung.Modal_zeigen(Namensdialog()); },
                                            [this] { Aufgaben_bearbeiten(); },
                                            [this] { Einzelergebnisse_zeigen(); },
                                            [this] { Gesamtergebnisse_zeigen(); },
                                            [this] { umgebung.Modal_zeigen(Info()); },
                                            [this] { Protokoll_abwarten(); },
                                        });
    });
}

TForm_Speich& Programm::Editor()
{
    return Bei_Bedarf(m_editor, [this] {
        auto editor = std::make_unique<TForm_Speich>(
            &Hauptfenster(), umgebung, dokument, Aufgaben_oeffnen,
            TForm_Speich::Dialoge{
                [this](const std::optional<QString>& vorschlag) { return Thema_erfragen(vorschlag); },
                [this] { umgebung.Modal_zeigen(Suche()); },
                [this] { Druckeinstellungen().Einstellen_und_drucken(); },
                [this] { Druckeinstellungen().Einstellen_und_ansehen(); },
                [this] { Passwortaenderung().Passwort_aendern(); },
            });
        // Connected while the editor is being made, so exactly once; in the getter's own body each
        // call would add another connection and open the analysis again. The editor is sender and
        // context, so the connection ends with it.
        QObject::connect(editor.get(), &TForm_Speich::Auswertung_gewuenscht, editor.get(),
                         [this] { Auswertung_zeigen(); });
        return editor;
    });
}

TForm_Thema& Programm::Themendialog()
{
    return Bei_Bedarf(m_thema, [this] { return std::make_unique<TForm_Thema>(&Editor(), umgebung); });
}

TForm_Passwort& Programm::Passwortabfrage()
{
    // Its parent is the main window, not the editor, so asking for the password does not build the
    // editor.
    return Bei_Bedarf(m_passwort, [this] { return std::make_unique<TForm_Passwort>(&Hauptfenster(), umgebung); });
}

TForm_Passwort_aendern& Programm::Passwortaenderung()
{
    return Bei_Bedarf(m_passwort_aendern,
                      [this] { return std::make_unique<TForm_Passwort_aendern>(&Editor(), umgebung); });
}

TForm_suchen& Programm::Suche()
{
    return Bei_Bedarf(m_suche, [this] {
        // Capturing this reference captures the editor itself, not the local name, so the
        // callbacks stay valid after this function returns. They need the editor to outlive the
        // search window, which the declaration order of the two pointers ensures.
        TForm_Speich& editor = Editor();
        return std::make_unique<TForm_suchen>(
            &editor, umgebung, dokument, editor.Skalierung(),
            TForm_suchen::Editoranzeige{
                [&editor] { return editor.Gezeigte_Nummer(); },
                [&editor](int t) { editor.Aufgabe_anzeigen(t); },
                [&editor] { return editor.Platz_fuer_die_Suche(); },
            });
    });
}

TForm_Dat_Dr_Einstellung& Programm::Druckeinstellungen()
{
    return Bei_Bedarf(m_druckeinstellungen, [this] {
        // The player's name is fetched through a function because the window is kept while the
        // name may change between uses.
        return std::make_unique<TForm_Dat_Dr_Einstellung>(
            &Editor(), umgebung, dokument, [this] { return spiel.Stand().Spielername; }, Druck_Aufgaben);
    });
}

TForm_Name& Programm::Namensdialog()
{
    return Bei_Bedarf(m_name, [this] { return std::make_unique<TForm_Name>(&Hauptfenster(), umgebung, spiel); });
}

TForm_Einzel_Ergebnis& Programm::Einzelergebnisse()
{
    return Bei_Bedarf(m_einzel, [this] {
        auto fenster = std::make_unique<TForm_Einzel_Ergebnis>(&Hauptfenster(), umgebung, ergebnisse, dokument,
                                                               [this] { return spiel.Stand().Spielername; });
        QObject::connect(fenster.get(), &TForm_Einzel_Ergebnis::Wiederholung_gewuenscht, &spiel,
                         [this](std::shared_ptr<const Aufgabensatz> satz) {
                             spiel.Wiederholung_laden(std::move(satz));
                         });
        return fenster;
    });
}

// A repeat chosen in the window begins once the window has closed, as a game
// begins on the main window.
void Programm::Einzelergebnisse_zeigen()
{
    umgebung.Modal_zeigen(Einzelergebnisse());
    // The game is asked, not the window's result: the choice has already reached it through
    // Wiederholung_laden while the window was open.
    if (spiel.Wiederholung())
        Hauptfenster().Spiel_beginnen();
}

TForm_Ges_Ergebnis& Programm::Gesamtergebnisse()
{
    return Bei_Bedarf(m_gesamt, [this] {
        return std::make_unique<TForm_Ges_Ergebnis>(&Hauptfenster(), umgebung, ergebnisse, Druck_Aufgaben);
    });
}

TForm_Auswertung& Programm::Auswertung()
{
    return Bei_Bedarf(m_auswertung, [this] { return std::make_unique<TForm_Auswertung>(&Editor(), umgebung); });
}

TForm_Info& Programm::Info()
{
    return Bei_Bedarf(m_info, [this] { return std::make_unique<TForm_Info>(&Hauptfenster(), umgebung); });
}

std::vector<Programm::Fenstereintrag> Programm::Fensterliste()
{
    // Filling the list makes no window; only calling an entry does. The entry Form_Info, for
    // example, needs the main window and the info window, but not the editor.
    return {
        {"Form1", [this] { return &Hauptfenster(); }},
        {"Form_Speich", [this] { return &Editor(); }},
        {"Form_Thema", [this] { return &Themendialog(); }},
        {"Form_Passwort", [this] { return &Passwortabfrage(); }},
        {"Form_Passwort_aendern", [this] { return &Passwortaenderung(); }},
        {"Form_suchen", [this] { return &Suche(); }},
        {"Form_Dat_Dr_Einstellung", [this] { return &Druckeinstellungen(); }},
        {"Form_Name", [this] { return &Namensdialog(); }},
        {"Form_Einzel_Ergebnis", [this] { return &Einzelergebnisse(); }},
        {"Form_Ges_Ergebnis", [this] { return &Gesamtergebnisse(); }},
        {"Form_Info", [this] { return &Info(); }},
        {"Form_Auswertung", [this] { return &Auswertung(); }},
    };
}

QWidget* Programm::Fenster(const QString& objektname)
{
    // The name is compared exactly, including case, with the text in the list: "Form1" finds the
    // main window, "form1" nothing.
    for (const auto& [name, machen] : Fensterliste())
        if (objektname == QLatin1String(name))
            return machen();
    return nullptr;
}

QList<QWidget*> Programm::Alle_Fenster()
{
    QList<QWidget*> fenster;
    for (const auto& eintrag : Fensterliste())
        fenster << eintrag.second();
    return fenster;
}

// The editing level lies behind the password; what it leaves in the task set
// is what the next game plays.
void Programm::Aufgaben_bearbeiten()
{
    const TForm_Passwort::Zugang zugang = Passwortabfrage().Passwort_abfragen();
    if (zugang == TForm_Passwort::Zugang::Verwehrt)
        return;
    // Must come before Modal_zeigen, which returns only when the editor has been closed.
    if (zugang == TForm_Passwort::Zugang::Mit_mitgeliefertem_Passwort)
        Editor().Passwortwechsel_empfehlen();
    umgebung.Modal_zeigen(Editor());
}

void Programm::Protokoll_abwarten()
{
    using namespace std::chrono_literals;
    {
        // The inner block ends this halt before Zeigen() is called below; without the block it
        // would last to the end of the method.
        const Aufgeschobene_Meldungen::Halt halt(m_meldungen);
        // A first query without waiting keeps the wait cursor from appearing when no entry is
        // pending.
        if (!ergebnisse.Protokoll_abwarten(0ms)) {
            // Only the window is drawn meanwhile; the player's input waits.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // Short waits alternate with event handling so that the windows are still drawn. If
            // the writing takes about 120 ms, the third wait succeeds, after two rounds of events.
            while (!ergebnisse.Protokoll_abwarten(50ms))
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            QApplication::restoreOverrideCursor();
        }
    }
    m_meldungen.Zeigen();
}

// A log that cannot be read keeps the window closed.
void Programm::Gesamtergebnisse_zeigen()
{
    // Waiting comes first so that entries still being written are in the log when it is read.
    Protokoll_abwarten();
    ergebnisse.Gesamtergebnisse_lesen();
    umgebung.Modal_zeigen(Gesamtergebnisse());
}

void Programm::Auswertung_zeigen()
{
    umgebung.Modal_zeigen(Auswertung());
    // Fetched after the analysis has closed; without a practice set the optional is empty and the
    // editor keeps its tasks.
    if (const std::optional<Aufgabensatz> satz = Auswertung().Uebungssatz_nehmen())
        Editor().Satz_uebernehmen(*satz);
}

TForm_Speich::Dialoge::Thema Programm::Thema_erfragen(const std::optional<QString>& vorschlag)
{
    using Antwort = TForm_Speich::Dialoge::Themenantwort;
    TForm_Thema& dialog = Themendialog();
    // An empty string is still a suggestion and is passed on; only a missing one skips the call.
    if (vorschlag)
        dialog.Thema_vorschlagen(*vorschlag);
    const int ergebnis = umgebung.Modal_zeigen(dialog);
    // Any result code other than the two named counts as Geschlossen. The topic is returned in all
    // three cases, so the caller has to look at the answer before using it.
    return {ergebnis == TForm_Thema::Uebernommen    ? Antwort::Uebernommen
            : ergebnis == TForm_Thema::Abgebrochen ? Antwort::Abgebrochen
                                                    : Antwort::Geschlossen,
            dialog.Thema()};
}
