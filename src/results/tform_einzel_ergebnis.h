#pragma once

#include "results/ergebniszellen.h"
#include "ui/umgebung.h"

#include <QDialog>
#include <functional>
#include <memory>

class Aufgabensatz_Dokument;
class Ergebnisse;
class QAction;
class QTableWidget;
struct Aufgabensatz;

// Shows, task by task, how the player decided on each ending and whether he
// was right: for the last game of the run, or for a result file opened here.
// From either, the tasks with a wrong decision can be played again.
class TForm_Einzel_Ergebnis : public QDialog {
    Q_OBJECT
public:
    // The last game is shown with the texts of the task set loaded now and
    // the name the player has now, asked for each time it is shown.
    TForm_Einzel_Ergebnis(QWidget* eltern, Umgebung& umgebung, Ergebnisse& ergebnisse,
                          const Aufgabensatz_Dokument& dokument, std::function<QString()> spielername);

    // The number of task blocks shown, which a printout prints.
    int Anzahl_angezeigt() const { return int(m_gezeigt.Bloecke.size()); }

signals:
    // "Fehler wiederholen": the player wants to play these tasks, the ones
    // of the game shown that had a wrong decision; the window has closed.
    void Wiederholung_gewuenscht(std::shared_ptr<const Aufgabensatz> satz);

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void FormActivate();
    void Letztes_Spiel_zeigen();
    void Einzelergebnis_anzeigen();
    void Spaltenbreiten_setzen();
    void ffneneineEinzelErgebnisDatei1Click();
    void Zeigen(const Ergebnisansicht& ansicht);

    Umgebung& m_umgebung;
    Ergebnisse& m_ergebnisse;
    const Aufgabensatz_Dokument& m_dokument;
    std::function<QString()> m_spielername;
    QTableWidget* StringGrid1;
    QAction* Fehlerwiederholen1;
    Umgebung::Dateidialog OpenDialog1{QStringLiteral("ERG (*.ERG *.erg)"), QStringLiteral("ERG"), {}, {}};
    Umgebung::Druckdialog PrintDialog1;
    Umgebung::Dateidialog Tabelle_speichern_Dialog;
    // What the grid shows, for saving it as a table.
    Ergebnisansicht m_gezeigt;
};
