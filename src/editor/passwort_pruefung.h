#pragma once

#include <QValidator>

// Lets into a password field only what can be stored and entered again:
// characters that Windows-1252 holds both as typed and as capitals, since the
// prompt turns every letter into its capital ("µ" has no such capital).
class Passwort_Pruefung : public QValidator {
public:
    enum class Feld {
        Eingabe,        // the prompt: shows every letter as its capital
        Neues_Passwort, // drops "-", which a password never holds
        Bestaetigung,
    };

    Passwort_Pruefung(Feld feld, QObject* eltern);
    State validate(QString& eingabe, int& position) const override;

private:
    Feld m_feld;
};
