#pragma once

#include "data/str.h"

#include <QDialog>

class Umgebung;
class QLineEdit;

// Asks for the topic of the task set: for a new set, and to change the topic
// of the set in hand. The field keeps what was typed last, from one showing
// to the next; the program sets it only to propose the name of a table
// whose tasks are taken over.
class TForm_Thema : public QDialog {
    Q_OBJECT
public:
    // How it was closed: OK and Enter accept, Cancel and Escape cancel; the
    // window's close box merely closes, which a change of topic takes as OK.
    enum Ergebnis { Geschlossen = QDialog::Rejected, Uebernommen = QDialog::Accepted, Abgebrochen };

    TForm_Thema(QWidget* eltern, Umgebung& umgebung);

    // Puts a proposal into the field, as far as the field can take it: the
    // name of a table whose tasks are being taken over.
    void Thema_vorschlagen(const QString& text);

    // The field's text as the topic is stored.
    Str<100> Thema() const;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QLineEdit* Edit_Thema;
};
