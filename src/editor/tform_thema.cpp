/*
 * Builds a small dialog with one text field and two buttons, and turns the field's text into the
 * fixed-size string used for a topic. Typed text is held back by a length limit and a validator; a
 * proposal set by the program is filtered first, because QLineEdit::setText does not consult the
 * validator. The ways of closing are told apart by the dialog's result code.
 */
#include "editor/tform_thema.h"

#include "data/zeichensatz.h"
#include "ui/kleiner_dialog.h"
#include "ui/fensterbau.h"
#include "ui/zeichen_1252_pruefung.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm_Thema::TForm_Thema(QWidget* eltern, Umgebung& umgebung)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form_Thema"));
    const int s = Kleinen_Dialog_einrichten(this, umgebung, QStringLiteral("   Thema angeben"),
                                            QSize(480, 124), false);

    auto* label = Anlegen<QLabel>(this, QStringLiteral("Label_Thema_abfragen"));
    label->setText(QStringLiteral("Gib bitte das Thema zum aktuellen Datensatz ein (max. 60 Zeichen):"));
    Platzieren(label, s, 16, 16, 448, 16);

    Edit_Thema = Anlegen<QLineEdit>(this, QStringLiteral("Edit_Thema"));
    Edit_Thema->setMaxLength(60);
    // The field is the validator's parent and so deletes it.
    Edit_Thema->setValidator(new Zeichen_1252_Pruefung(Edit_Thema));
    Platzieren(Edit_Thema, s, 16, 40, 448, 24);
    label->setBuddy(Edit_Thema);

    QPushButton* BitBtn1 = Bildknopf(this, QStringLiteral("BitBtn1"), Knopfart::Ok, s, 144, 80);
    QPushButton* BitBtn2 = Bildknopf(this, QStringLiteral("BitBtn2"), Knopfart::Abbrechen, s, 248, 80);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { done(Abgebrochen); });
}

void TForm_Thema::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    Edit_Thema->setFocus();
}

void TForm_Thema::keyPressEvent(QKeyEvent* ereignis)
{
    // QDialog would answer Escape with reject, whose result is the same 0 as Geschlossen. Ending
    // with Abgebrochen, which is 2, keeps a cancel apart from the close box.
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        done(Abgebrochen);
        return;
    }
    QDialog::keyPressEvent(ereignis);
}

Str<100> TForm_Thema::Thema() const
{
    Str<100> thema{};
    Setzen(thema, Edit_Thema->text());
    return thema;
}

// A file name may hold its umlauts as a letter and a combining mark (as some
// systems write them): composed first, they stay umlauts.
void TForm_Thema::Thema_vorschlagen(const QString& text)
{
    // Characters that cannot be kept are dropped one by one, so the rest closes up; the cut to 60
    // comes after that and counts only kept characters.
    QString darstellbar;
    for (QChar c : text.normalized(QString::NormalizationForm_C))
        if (In_1252_darstellbar(QString(c)) && c.category() != QChar::Other_Control)
            darstellbar += c;
    Edit_Thema->setText(darstellbar.left(Edit_Thema->maxLength()));
}
