#pragma once

#include <QValidator>

// Lets into a text field only what a Windows-1252 text field of the files can
// hold, so nothing typed is lost or changed on saving.
class Zeichen_1252_Pruefung : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& eingabe, int& position) const override;
};

// A letter pasted or typed as a base letter and a combining mark ("a" and
// U+0308) becomes the one character it stands for ("ä"), which Windows-1252
// may hold; the cursor stays behind what it stood behind.
void Zusammensetzen(QString& eingabe, int& position);
