#pragma once

#include "data/str.h"

#include <QDialog>

class Programm;
class QLineEdit;
class QPushButton;

// Asks for the topic of the task set: for a new set, and to change the topic
// of the set in hand. The field keeps what was typed last, from one showing
// to the next; the program sets it only to propose the name of a table
// whose tasks are taken over.
class TForm_Thema : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Thema(Programm& programm);

    // Every closing comes here: while the dialog is open to change the topic,
    // anything but Cancel stores the field's text as the topic.
    void done(int ergebnis) override;

    // Puts a proposal into the field, as far as the field can take it: the
    // name of a table whose tasks are being taken over.
    void Thema_vorschlagen(const QString& text);

    // A copy of the field's text, renewed with every change: the topic of a new set.
    Str<100> Thema_Eingabe{};

protected:
    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void BitBtn2Click();

    Programm& m_programm;
    QLineEdit* Edit_Thema;
    QPushButton* BitBtn2;
};
