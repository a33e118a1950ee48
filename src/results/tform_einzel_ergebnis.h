#pragma once

#include "results/ergebniszellen.h"
#include "ui/umgebung.h"

#include <QDialog>

class Aufgabensatz_Dokument;
class Ergebnisse;
class Spiel;
class QTableWidget;

// Shows, task by task, how the player decided on each ending and whether he
// was right: for the last game of the run, or for a result file opened here.
class TForm_Einzel_Ergebnis : public QDialog {
    Q_OBJECT
public:
    // The last game is shown with the texts of the task set loaded now and
    // the name the player has now.
    TForm_Einzel_Ergebnis(QWidget* eltern, Umgebung& umgebung, Ergebnisse& ergebnisse,
                          const Aufgabensatz_Dokument& dokument, const Spiel& spiel);

    // The number of task blocks shown, which a printout prints.
    int Anzahl_angezeigt() const { return int(m_gezeigt.Bloecke.size()); }

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void FormActivate();
    void Letztes_Spiel_zeigen();
    void Einzelergebnis_anzeigen();
    void Spaltenbreiten_setzen();
    void ffneneineEinzelErgebnisDatei1Click();
    void druckendasangezeigte1Click();
    void Zeigen(const Ergebnisansicht& ansicht);
    void Seitenansicht1Click();
    // The printout of what the grid shows now.
    Ausdruck Einzelergebnis_Ausdruck();

    Umgebung& m_umgebung;
    Ergebnisse& m_ergebnisse;
    const Aufgabensatz_Dokument& m_dokument;
    const Spiel& m_spiel;
    QTableWidget* StringGrid1;
    Umgebung::Dateidialog OpenDialog1{QStringLiteral("ERG (*.ERG *.erg)"), QStringLiteral("ERG"), {}, {}};
    Umgebung::Druckdialog PrintDialog1;
    Umgebung::Dateidialog Tabelle_speichern_Dialog;
    // What the grid shows, for saving it as a table.
    Ergebnisansicht m_gezeigt;
};
