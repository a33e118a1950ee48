#pragma once

#include <QDialog>

class Programm;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the player's name, before every game and from the menu. It stays
// open until something has been typed.
class TForm_Name : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Name(Programm& programm);

    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void BitBtn_OkClick();

    Programm& m_programm;
    QLabel* Label_Namen;
    QLineEdit* Edit_Namen;
    QPushButton* BitBtn_Ok;
};
