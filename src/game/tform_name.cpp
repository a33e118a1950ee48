/*
 * Builds a small fixed-size dialog that takes the player's name and hands it to the game. The
 * field is emptied at each showing, and both the OK button and the close box first check that
 * something was typed. Only OK passes the text to `Spiel`; leaving through reject() keeps it from
 * the game.
 */
#include "game/tform_name.h"

#include "game/spiel.h"
#include "ui/umgebung.h"
#include "ui/fensterbau.h"
#include "ui/kleiner_dialog.h"
#include "ui/knopfbilder.h"
#include "ui/zeichen_1252_pruefung.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TForm_Name::TForm_Name(QWidget* eltern, Umgebung& umgebung, Spiel& spiel)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_spiel(spiel)
{
    setObjectName(QStringLiteral("Form_Name"));
    const int s = Kleinen_Dialog_einrichten(this, umgebung, QStringLiteral("   Namen eingeben"),
                                            QSize(330, 130), false);

    Label_Namen = Anlegen<QLabel>(this, QStringLiteral("Label_Namen"));
    Label_Namen->setText(QStringLiteral("Gib bitte Deinen Namen ein: (max. 20 Zeichen)"));
    Platzieren(Label_Namen, s, 16, 14, 298, 16);

    Edit_Namen = Anlegen<QLineEdit>(this, QStringLiteral("Edit_Namen"));
    Edit_Namen->setMaxLength(20);
    // The validator is parented to the field and so is destroyed with it.
    Edit_Namen->setValidator(new Zeichen_1252_Pruefung(Edit_Namen));
    Platzieren(Edit_Namen, s, 16, 38, 298, 24);
    Label_Namen->setBuddy(Edit_Namen); // the field's name for a screen reader

    BitBtn_Ok = Anlegen<QPushButton>(this, QStringLiteral("BitBtn_Ok"));
    BitBtn_Ok->setText(QStringLiteral("OK"));
    Knopfbild_setzen(BitBtn_Ok, Haken(), s);
    BitBtn_Ok->setDefault(true);
    Platzieren(BitBtn_Ok, s, 120, 82, 89, 33);
    connect(BitBtn_Ok, &QPushButton::clicked, this, &TForm_Name::BitBtn_OkClick);
}

void TForm_Name::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Clearing here, not in the constructor, lets one dialog object be shown again without the
    // earlier text.
    Edit_Namen->clear();
    Edit_Namen->setFocus();
}

void TForm_Name::BitBtn_OkClick()
{
    // Nothing is trimmed, so a single space counts as a name.
    if (Edit_Namen->text().isEmpty()) {
        Edit_Namen->setFocus();
        return;
    }
    m_spiel.Spielername_setzen(Edit_Namen->text().left(20));
    accept();
}

// The dialog has no cancel button, so Escape does nothing.
void TForm_Name::keyPressEvent(QKeyEvent* ereignis)
{
    // QDialog would turn Escape into reject(), which closes as soon as the field holds text.
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier)
        return;
    QDialog::keyPressEvent(ereignis);
}

// The close box: refused while nothing is typed, and otherwise
// closing without taking the text.
void TForm_Name::reject()
{
    if (Edit_Namen->text().isEmpty()) {
        Edit_Namen->setFocus();
        return;
    }
    QDialog::reject();
}
