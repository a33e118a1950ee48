#pragma once

#include "printing/aufgabensatz_druck.h"
#include "ui/umgebung.h"

#include <QDialog>
#include <functional>

class Aufgabensatz_Dokument;
class QLabel;
class QLineEdit;
class QPushButton;
class Radiogruppe;

// The choices for a printout of the task set: which tasks, and what the
// pages show besides them. The controls keep them from one printout to the next.
class TForm_Dat_Dr_Einstellung : public QDialog {
    Q_OBJECT
public:
    // The printout asks for the player's name when it prints, as he has
    // named himself by then; the print dialog is the one the total results
    // print with too.
    TForm_Dat_Dr_Einstellung(QWidget* eltern, Umgebung& umgebung, const Aufgabensatz_Dokument& dokument,
                             std::function<QString()> spielername, Umgebung::Druckdialog& druckdialog);

    // Shows the window and then prints the task set, or shows it in the
    // print preview, however the window was closed.
    void Einstellen_und_drucken();
    void Einstellen_und_ansehen();

    Druckeinstellungen Einstellungen() const;

    // The close request: refused without a message while a range is chosen
    // that does not fit the task set loaded now.
    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    using Ausgabe = void (Umgebung::*)(QWidget*, Umgebung::Druckdialog&, const Ausdruck&);
    void Einstellen_und(Ausgabe ausgabe);
    void Steuerelemente_anlegen(int s);
    void RadioGroup_Alle_oderClick(int index);
    void Edit_vonExit();
    void Edit_bisChange();
    // True when the field holds a task number of the set: 1 to its count.
    // Otherwise shows the message, empties the field and gives it the focus.
    bool Nummer_pruefen(QLineEdit* feld);
    bool Bereich_passt() const;

    Umgebung& m_umgebung;
    const Aufgabensatz_Dokument& m_dokument;
    std::function<QString()> m_spielername;
    Umgebung::Druckdialog& m_druckdialog;
    bool Von_gueltig = false;
    bool Bis_gueltig = false;

    Radiogruppe* RadioGroup_Alle_oder;
    QLabel* Label_von;
    QLineEdit* Edit_von;
    QLabel* Label_bis;
    QLineEdit* Edit_bis;
    QLabel* Label1;
    Radiogruppe* RadioGroup_Druck_Datum;
    Radiogruppe* RadioGroup_w_f_Dr;
    Radiogruppe* RadioGroup_Kaestchen;
    Radiogruppe* RadioGroup_Name_Dr;
    QPushButton* BitBtn_Ok;
    Radiogruppe* RadioGroup_Erlaeuterung;
    QLineEdit* Edit_zus_Zeile;
};
