#pragma once

#include <QDialog>

class Programm;
class QLineEdit;
class QPushButton;
class Umgebung;

// Finds tasks of the set by a piece of their beginnings, their endings or
// both, from the editor: every task the search walks is shown in the editor,
// and the one found stays there. The window lies over the editor's upper
// part, so that the task number and the fields below stay in view. The two
// texts stay from one opening to the next.
class TForm_suchen : public QDialog {
    Q_OBJECT
public:
    explicit TForm_suchen(Programm& programm);

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void Steuerelemente_anlegen(int s);
    void Ueber_den_Editor_legen();
    void Aufgabe_suchen(bool neu);
    void Information(const QString& text);

    Programm& m_programm;
    Umgebung& m_umgebung;
    QLineEdit* Edit_such_Aussagenanfang;
    QLineEdit* Edit_such_Aussagenende;
    QPushButton* But_suchen;
    QPushButton* But_weiter_suchen;
};
