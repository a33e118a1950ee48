#pragma once

#include "results/auswertung.h"
#include "ui/umgebung.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QSpinBox;
class QTableWidget;
class Diagrammbild;

// The class analysis: the teacher opens result files, or every result file
// of a folder, and sees for one topic at a time which tasks the class missed
// most, with their charts and the games; saves it as a table, prints it, and
// makes a practice set of the most-missed tasks. Files are only read.
class TForm_Auswertung : public QDialog {
    Q_OBJECT
public:
    TForm_Auswertung(QWidget* eltern, Umgebung& umgebung);

    // The practice set chosen last, taken once: the program opens it in the
    // editor when the window has closed.
    std::optional<Aufgabensatz> Uebungssatz_nehmen();

private:
    void Dateien_oeffnen();
    void Ordner_oeffnen();
    void Auswerten(const QStringList& dateien);
    void Thema_zeigen();
    void Aufgabe_waehlen(int zeile);
    const Themenauswertung* Gezeigtes_Thema() const;
    void Uebungssatz_erstellen();
    bool Schwelle_erfragen(int& schwelle);

    Umgebung& m_umgebung;
    Klassenauswertung m_klasse;
    int m_gewaehlt = 0;
    std::optional<Aufgabensatz> m_uebungssatz;

    QComboBox* ComboBox_Thema;
    QLabel* Label_Klasse;
    QTableWidget* Tabelle_Aufgaben;
    QTableWidget* Tabelle_Spiele;
    Diagrammbild* Diagramm;
    QDialog* Form_Schwelle;
    QSpinBox* SpinEdit_Schwelle;

    Umgebung::Dateidialog Ergebnisse_oeffnen{QStringLiteral("ERG (*.ERG *.erg)"), QStringLiteral("ERG"), {}, {}};
    Umgebung::Dateidialog Ordner_oeffnen_Dialog;
    Umgebung::Dateidialog Tabelle_speichern_Dialog;
    Umgebung::Druckdialog PrintDialog1;
};
