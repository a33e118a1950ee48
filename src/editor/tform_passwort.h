#pragma once

#include "editor/passwortsatz.h"

#include <QDialog>

class Umgebung;
class QLineEdit;

// The gate before the editing level: asks for the password, which the field
// delivers in capitals.
class TForm_Passwort : public QDialog {
    Q_OBJECT
public:
    TForm_Passwort(QWidget* eltern, Umgebung& umgebung);

    enum class Zugang { Verwehrt, Gewaehrt, Mit_mitgeliefertem_Passwort };

    // Reads the password file, asks for the password and compares: whether
    // the editor may open, and whether the password that opened it is still
    // the one that comes with the program. A wrong password has been told. A
    // password file that cannot be read throws Standardfehler before
    // anything is asked.
    Zugang Passwort_abfragen();

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    Passwortsatz Passwort_lesen();

    Umgebung& m_umgebung;
    QLineEdit* Password;
};
