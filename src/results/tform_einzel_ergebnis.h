#pragma once

#include "results/ergebniszellen.h"
#include "ui/umgebung.h"

#include <QDialog>

class Programm;
struct Programmdaten;
class QTableWidget;

// Shows, task by task, how the player decided on each ending and whether he
// was right: for the last game of the run, or for a result file opened here.
class TForm_Einzel_Ergebnis : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Einzel_Ergebnis(Programm& programm);

    // Empties the grid and fills it from the last game.
    void Einzelergebnis_anzeigen();
    // Empties the grid and fills it from the result table.
    void Ergebnistabelle_anzeigen();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void FormActivate();
    void Spaltenbreiten_setzen();
    void ffneneineEinzelErgebnisDatei1Click();
    void druckendasangezeigte1Click();
    void Zeigen(const Ergebnisansicht& ansicht);
    void Seitenansicht1Click();
    // The printout of what the grid shows now.
    Ausdruck Einzelergebnis_Ausdruck();

    Umgebung& m_umgebung;
    Programmdaten& m_daten;
    QTableWidget* StringGrid1;
    Umgebung::Dateidialog OpenDialog1{QStringLiteral("ERG (*.ERG *.erg)"), QStringLiteral("ERG"), {}, {}};
    Umgebung::Druckdialog PrintDialog1;
    Umgebung::Dateidialog Tabelle_speichern_Dialog;
    // What the grid shows, for saving it as a table.
    Ergebnisansicht m_gezeigt;
};
