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
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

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

namespace {

// The width a field shows its text in without scrolling it: the field's
// contents less the margins the field keeps at both sides and the cursor.
int Textraum(const QLineEdit* feld)
{
    QStyleOptionFrame rahmen;
    rahmen.initFrom(feld);
    rahmen.lineWidth = feld->hasFrame() ? feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &rahmen, feld) : 0;
    const QRect inhalt = feld->style()->subElementRect(QStyle::SE_LineEditContents, &rahmen, feld);
    constexpr int Seitenrand = 2;
    return inhalt.marginsRemoved(feld->textMargins()).width() - 2 * Seitenrand - 1;
}

// The width the text takes at a font height, with the glyphs that reach out
// beyond their advance at either end.
int Textbreite(const QString& text, QFont schrift, int hoehe)
{
    schrift.setPixelSize(hoehe);
    const QFontMetrics masse(schrift);
    return masse.horizontalAdvance(text) + std::max(0, -masse.minLeftBearing()) + std::max(0, -masse.minRightBearing());
}

} // namespace

// Runs also when the program fills the field, so the counter always tells
// what the field holds.
void TForm_Speich::Textfeld_geaendert(int k)
{
    QLineEdit* feld = Textfeld(k);
    const QString text = feld->text();
    Label_AnzZeichen[k]->setText(QString::number(text.size()));
    QFont schrift = feld->font();
    const int hoehe = Feldschrift_anpassen([&](int h) { return Textbreite(text, schrift, h); }, Textraum(feld),
                                           schrift.pixelSize(), font().pixelSize(),
                                           Kleinste_Feldschrift(devicePixelRatioF()));
    if (hoehe != schrift.pixelSize()) {
        schrift.setPixelSize(hoehe);
        feld->setFont(schrift);
    }
}

// A text shown from the set takes the largest font it fits in, whatever font
// the text before it had left.
void TForm_Speich::Textfeld_fuellen(int k, const QString& text)
{
    QLineEdit* feld = Textfeld(k);
    const bool schrift_zurueck = feld->font().pixelSize() != font().pixelSize();
    if (schrift_zurueck) {
        QFont schrift = feld->font();
        schrift.setPixelSize(font().pixelSize());
        feld->setFont(schrift);
    }
    // A new text fits the font to itself as it is set; so the fitting runs once.
    if (feld->text() != text)
        feld->setText(text);
    else if (schrift_zurueck)
        Textfeld_geaendert(k);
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
