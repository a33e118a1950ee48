#pragma once

#include "ui/umgebung.h"

#include <QDialog>

class QAbstractButton;
class QLabel;

// A message box that shows its text exactly: as plain text, with the line
// breaks the text has and no others, at every screen size. (The toolkit's own
// box would wrap long lines again in the middle of hyphenated words.)
class Meldungsfenster : public QDialog {
    Q_OBJECT
public:
    Meldungsfenster(QWidget* eltern, Umgebung::Symbol symbol, const QString& text, Umgebung::Knoepfe knoepfe);

    // The button pressed; closing the box otherwise counts as "No" where
    // there is one and as "OK" where there is not.
    Umgebung::Antwort Antwort() const { return m_antwort; }

private:
    Umgebung::Antwort m_antwort;
};
