#pragma once

#include "ui/umgebung.h"

#include <QDialog>

class Programm;
struct Programmdaten;
class QTableWidget;

// Lists the games of the total-results log, oldest first, two lines each.
class TForm_Ges_Ergebnis : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Ges_Ergebnis(Programm& programm);

    // Shows the entries of the log as last read.
    void Gesamtergebnisse_anzeigen();

protected:
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Spaltenbreiten_setzen();
    void druckendieangezeigtenGesamtErgebnisse1Click();
    void Seitenansicht1Click();
    // The printout of what the grid shows now.
    Ausdruck Gesamtergebnisse_Ausdruck();

    Umgebung& m_umgebung;
    Programmdaten& m_daten;
    QTableWidget* StringGrid1;
    Umgebung::Dateidialog Tabelle_speichern_Dialog;
};
