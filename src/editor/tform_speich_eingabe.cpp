// The editor's five text fields as the teacher types: the character counter
// beside each, the font that shrinks and grows with the text, the message at
// a full field, and Enter, which moves on to the next field.
#include "editor/tform_speich.h"

#include "editor/eingabegrenzen.h"
#include "ui/fensterbau.h"
#include "ui/skalierung.h"
#include "ui/tastencodes.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

QLineEdit* TForm_Speich::Textfeld(int k) const
{
    return k == 0 ? Edit_Aussagenanfang : Edit_Aussagenende[k - 1];
}

void TForm_Speich::Eingabe_einrichten(int s)
{
    for (int k = 0; k <= 4; ++k) {
        const QString name = k == 0 ? QStringLiteral("Label_AnzZeichen_Frage")
                                    : QStringLiteral("Label_AnzZeichen_Antw%1").arg(k);
        auto* zaehler = Anlegen<QLabel>(m_client, name);
        zaehler->move(Skaliert(568, s), Skaliert(k == 0 ? 138 : 208 + 72 * (k - 1), s));
        // Wide enough for the longest count, so that it never needs a new size.
        zaehler->setText(QString::number(Edit_Aussagenanfang->maxLength()));
        zaehler->adjustSize();
        zaehler->setText(QStringLiteral("0"));
        Label_AnzZeichen[k] = zaehler;

        QLineEdit* feld = Textfeld(k);
        feld->installEventFilter(this);
        connect(feld, &QLineEdit::textChanged, this, [this, k] { Textfeld_geaendert(k); });
    }
}

// Runs also when the program fills the field, so the counter always tells
// what the field holds.
void TForm_Speich::Textfeld_geaendert(int k)
{
    QLineEdit* feld = Textfeld(k);
    const int zeichen = feld->text().size();
    Label_AnzZeichen[k]->setText(QString::number(zeichen));
    QFont schrift = feld->font();
    const int hoehe = Feldschrift_anpassen(zeichen, feld->width(), schrift.pixelSize(), font().pixelSize());
    if (hoehe != schrift.pixelSize()) {
        schrift.setPixelSize(hoehe);
        feld->setFont(schrift);
    }
}

bool TForm_Speich::Textfeld_Taste(int k, const QKeyEvent& taste)
{
    // The key itself still reaches the field, whose own limit decides.
    if (Feld_voll_melden(Textfeld(k)->text().size(), Tastencode(taste.key(), taste.modifiers())))
        Information(
            QStringLiteral("Du hast schon die maximale Länge von\n100 Zeichen für diese Eingabe ausgenutzt !"));
    if (taste.key() != Qt::Key_Return && taste.key() != Qt::Key_Enter)
        return false;
    // Enter never presses one of the window's buttons; in the last field it does nothing.
    if (k < 4)
        Textfeld(k + 1)->setFocus();
    return true;
}
