#pragma once

#include <QDialog>

class Umgebung;
class QLabel;
class QLineEdit;
class QPushButton;

// Takes a new password twice and stores it in the password file. The
// confirmation is offered once a new password is typed, and OK once the
// confirmation has been touched.
class TForm_Passwort_aendern : public QDialog {
    Q_OBJECT
public:
    TForm_Passwort_aendern(QWidget* eltern, Umgebung& umgebung);

    // The editor's menu entry "&Paßwort ändern".
    void Passwort_aendern();

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Edit_neues_PasswortChange(const QString& text);

    Umgebung& m_umgebung;
    QLabel* Label_Passwort_bestaetigen;
    QLineEdit* Edit_neues_Passwort;
    QLineEdit* Edit_neues_Passwort_bestaetigen;
    QPushButton* OKBtn;
};
