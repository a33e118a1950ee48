// User actions timed inside the program: a round of a game and the last one,
// which ends the game, the first opening of the larger windows, walking
// through the editor, a search over all tasks, and the printout of a 40-task
// set to the recording surface and to a PDF file.

#include "aufzeichnende_flaeche.h"
#include "laufendes_programm.h"

#include "game/tform1.h"
#include "printing/aufgabensatz_druck.h"
#include "ui/drucker_flaeche.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QPrinter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Times `aktion`; `vorher`, untimed, prepares each run.
void Messen(const char* name, int wiederholungen, const std::function<void()>& aktion,
            const std::function<void()>& vorher = {})
{
    std::vector<double> ms;
    for (int i = 0; i < wiederholungen; ++i) {
        if (vorher)
            vorher();
        QElapsedTimer uhr;
        uhr.start();
        aktion();
        ms.push_back(uhr.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-40s %10.3f %10.3f\n", name, ms[ms.size() / 2], ms.back());
}

// The first opening of a window in a program just started: made, shown and
// drawn.
void Erstes_Oeffnen(const char* name, const char* fenster)
{
    std::unique_ptr<Laufendes_Programm> p;
    Messen(
        name, 10,
        [&] {
            QWidget* w = p->programm.Fenster(QString::fromLatin1(fenster));
            w->show();
            QCoreApplication::processEvents();
            w->hide();
        },
        [&] {
            p.reset();
            p = std::make_unique<Laufendes_Programm>();
        });
}

Aufgabensatz Vierzig_Aufgaben()
{
    Aufgabensatz satz{};
    Setzen(satz.Kopf.Satz_Thema, QStringLiteral("Vierzig Aufgaben"));
    Setzen(satz.Kopf.Satz_Anzahl, QStringLiteral("40"));
    for (int t = 1; t <= Max_Aufgaben; ++t) {
        Setzen(satz.Nr(t).Aussagenanfang, QStringLiteral("Die Aussage Nummer %1 beginnt so und geht weiter").arg(t));
        for (int k = 1; k <= 4; ++k)
            Setzen(Aussagenende(satz.Nr(t), k), QStringLiteral("und endet auf die %1. Weise.").arg(k));
    }
    return satz;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::printf("%-40s %10s %10s\n", "Aktion", "Median ms", "Max ms");
    {
        Laufendes_Programm p;
        p.programm.dokument.Aendern([&](Aufgabensatz& satz) { satz = Vierzig_Aufgaben(); });
        const auto runde = [&] {
            p.Klicken(QStringLiteral("But_Aufgaben_stellen"));
            p.Klicken(QStringLiteral("But_Wahl_abgeschlossen"));
        };
        // A round: the task drawn and shown, the choice closed and scored.
        Messen("Aufgabe stellen und auswerten", 195, runde, [&] {
            if (p.programm.spiel.Stand().Anzahl_gestellt == 0)
                p.Namen_vormerken(QStringLiteral("Anna"));
            if (p.programm.spiel.Stand().Anzahl_gestellt == Max_Aufgaben - 1) {
                p.umgebung.Antworten << Umgebung::Antwort::Nein;
                runde(); // the end of a game is timed on its own
                p.Namen_vormerken(QStringLiteral("Anna"));
            }
        });
        // The last round: the game recorded in the results, its entry handed
        // to the log's writer; then the same until the entry is on the disk.
        const auto bis_zur_letzten_runde = [&] {
            p.programm.ergebnisse.Protokoll_abwarten();
            while (p.programm.spiel.Stand().Anzahl_gestellt < Max_Aufgaben - 1) {
                if (p.programm.spiel.Stand().Anzahl_gestellt == 0)
                    p.Namen_vormerken(QStringLiteral("Anna"));
                runde();
            }
            p.umgebung.Antworten << Umgebung::Antwort::Nein;
        };
        Messen("letzte Runde mit dem Spielende", 20, runde, bis_zur_letzten_runde);
        Messen("dasselbe bis zum Eintrag auf der Platte", 20,
               [&] {
                   runde();
                   p.programm.ergebnisse.Protokoll_abwarten();
               },
               bis_zur_letzten_runde);
    }

    Erstes_Oeffnen("erstes Öffnen: Editor", "Form_Speich");
    Erstes_Oeffnen("erstes Öffnen: Einzel-Ergebnisse", "Form_Einzel_Ergebnis");
    Erstes_Oeffnen("erstes Öffnen: Gesamt-Ergebnisse", "Form_Ges_Ergebnis");
    Erstes_Oeffnen("erstes Öffnen: Druckeinstellungen", "Form_Dat_Dr_Einstellung");

    {
        // The editor entered through its password gate; inside it, the timing.
        Laufendes_Programm p;
        p.programm.dokument.Aendern([&](Aufgabensatz& satz) { satz = Vierzig_Aufgaben(); });
        p.umgebung.Fensterschritte << [](QDialog& prompt) {
            Tippen(prompt.findChild<QLineEdit*>(QStringLiteral("Password")), QStringLiteral("TESSARO"));
            prompt.findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
        };
        p.umgebung.Fensterschritte << [](QDialog& editor) {
            auto* naechste = editor.findChild<QAbstractButton*>(QStringLiteral("Speed_naechste_Aufgabe"));
            auto* erste = editor.findChild<QAbstractButton*>(QStringLiteral("Speed_erste_Aufgabe"));
            int gezeigt = 1;
            Messen("Editor: nächste Aufgabe zeigen", 200, [&] {
                if (++gezeigt > Max_Aufgaben) {
                    erste->click();
                    gezeigt = 1;
                }
                naechste->click();
            });
            editor.findChild<QAbstractButton*>(QStringLiteral("But_suchen"))->click();
            editor.findChild<QAbstractButton*>(QStringLiteral("BitBtn_zurueck"))->click();
        };
        // A search that walks all 40 tasks and finds none, each shown in the
        // editor on the way, as the user sees it.
        p.umgebung.Fensterschritte << [](QDialog& suchen) {
            Tippen(suchen.findChild<QLineEdit*>(QStringLiteral("Edit_such_Aussagenende")), QStringLiteral("nirgends"));
            auto* knopf = suchen.findChild<QAbstractButton*>(QStringLiteral("But_suchen"));
            Messen("Suche über 40 Aufgaben (ohne Treffer)", 100, [&] { knopf->click(); });
            suchen.findChild<QAbstractButton*>(QStringLiteral("BitBtn_zurueck"))->click();
        };
        p.Klicken(QStringLiteral("But_Datenbearbeitung"));
    }

    const Aufgabensatz satz = Vierzig_Aufgaben();
    const auto jetzt = [] { return QDateTime::currentDateTime(); };
    Messen("40 Aufgaben drucken (Aufzeichnung)", 50, [&] {
        Aufzeichnende_Flaeche flaeche(std::make_shared<Druckprotokoll>());
        Aufgabensatz_drucken(flaeche, satz, Druckeinstellungen{}, QStringLiteral("Anna"), jetzt);
    });
    Messen("40 Aufgaben drucken (PDF-Datei)", 20, [&] {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(QStringLiteral("bench_aufgaben.pdf"));
        Drucker_Flaeche flaeche(drucker);
        Aufgabensatz_drucken(flaeche, satz, Druckeinstellungen{}, QStringLiteral("Anna"), jetzt);
    });
}
