#pragma once

#include <QDialog>

class Spiel;
class Umgebung;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the player's name, before every game and from the menu. It stays
// open until something has been typed.
class TForm_Name : public QDialog {
    Q_OBJECT
public:
    TForm_Name(QWidget* eltern, Umgebung& umgebung, Spiel& spiel);

    void reject() override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void BitBtn_OkClick();

    Spiel& m_spiel;
    QLabel* Label_Namen;
    QLineEdit* Edit_Namen;
    QPushButton* BitBtn_Ok;
};
