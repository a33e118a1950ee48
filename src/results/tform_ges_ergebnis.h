#pragma once

#include "ui/umgebung.h"

#include <QDialog>

class Ergebnisse;
class QTableWidget;

// Lists the games of the total-results log, oldest first, two lines each.
class TForm_Ges_Ergebnis : public QDialog {
    Q_OBJECT
public:
    // Shown, it lists the log as last read; the print dialog is the one the
    // task-set printout prints with too.
    TForm_Ges_Ergebnis(QWidget* eltern, Umgebung& umgebung, const Ergebnisse& ergebnisse,
                       Umgebung::Druckdialog& druckdialog);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Liste_zeigen();
    void Spaltenbreiten_setzen();

    Umgebung& m_umgebung;
    const Ergebnisse& m_ergebnisse;
    Umgebung::Druckdialog& m_druckdialog;
    QTableWidget* StringGrid1;
    Umgebung::Dateidialog Tabelle_speichern_Dialog;
};
