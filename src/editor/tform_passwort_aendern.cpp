/*
 * Lets the user type a new password twice and replaces the password file when both entries agree.
 * Typing in the first field opens the confirmation, and a change there enables OK; Enter in the
 * first field leads on to the confirmation. Passwort_aendern() sets the fields back, shows the
 * dialog and then acts on what Passwortaenderung_pruefen() makes of the two texts. The signals
 * stay connected throughout, so the order in which it resets the controls matters.
 */
#include "editor/tform_passwort_aendern.h"

#include "ui/umgebung.h"
#include "ui/kleiner_dialog.h"
#include "editor/passwort_pruefung.h"
#include "editor/passwortsatz.h"
#include "data/standardfehler.h"
#include "ui/farben.h"
#include "ui/fensterbau.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Nicht_Eigentuemer = QStringLiteral("Das Paßwort wurde nicht geändert: Die Datei ") + Passwortdatei
                                  + QStringLiteral("\ngehört einem anderen Benutzer. Ändern darf das Paßwort\n"
                                                   "nur ihr Eigentümer, meist die Lehrkraft, die den\n"
                                                   "Klassenordner eingerichtet hat.");

// The label stays disabled; only its colour tells whether the confirmation is open.
void Beschriftungsfarbe(QLabel* label, const QColor& farbe)
{
    // A disabled label is drawn from the Disabled group, so a colour set for the active window
    // alone would not show.
    QPalette palette = label->palette();
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(gruppe, QPalette::WindowText, farbe);
    label->setPalette(palette);
}

} // namespace

TForm_Passwort_aendern::TForm_Passwort_aendern(QWidget* eltern, Umgebung& umgebung)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("Form_Passwort_aendern"));
    const int s =
        Kleinen_Dialog_einrichten(this, m_umgebung, QStringLiteral("   Paßwort  ändern"), QSize(280, 176), false);

    auto* label = Anlegen<QLabel>(this, QStringLiteral("Label1"));
    label->setText(QStringLiteral("neues Paßwort eingeben/ RETURN:"));
    Platzieren(label, s, 16, 12, 248, 16);
    Edit_neues_Passwort = Anlegen<QLineEdit>(this, QStringLiteral("Edit_neues_Passwort"));
    Edit_neues_Passwort->setEchoMode(QLineEdit::Password);
    // What the older record holds, kept for every password; the confirmation
    // takes as much, so that the same over-long typing still matches.
    Edit_neues_Passwort->setMaxLength(20);
    Edit_neues_Passwort->setValidator(
        new Passwort_Pruefung(Passwort_Pruefung::Feld::Neues_Passwort, Edit_neues_Passwort));
    Platzieren(Edit_neues_Passwort, s, 16, 32, 248, 24);
    label->setBuddy(Edit_neues_Passwort);

    Label_Passwort_bestaetigen = Anlegen<QLabel>(this, QStringLiteral("Label_Passwort_bestaetigen"));
    Label_Passwort_bestaetigen->setText(QStringLiteral("neues Passwort bestaetigen:"));
    Platzieren(Label_Passwort_bestaetigen, s, 16, 68, 248, 16);
    Edit_neues_Passwort_bestaetigen = Anlegen<QLineEdit>(this, QStringLiteral("Edit_neues_Passwort_bestaetigen"));
    Edit_neues_Passwort_bestaetigen->setEchoMode(QLineEdit::Password);
    Edit_neues_Passwort_bestaetigen->setValidator(
        new Passwort_Pruefung(Passwort_Pruefung::Feld::Bestaetigung, Edit_neues_Passwort_bestaetigen));
    Edit_neues_Passwort_bestaetigen->setMaxLength(20);
    Edit_neues_Passwort_bestaetigen->setEnabled(false);
    Platzieren(Edit_neues_Passwort_bestaetigen, s, 16, 88, 248, 24);
    Label_Passwort_bestaetigen->setBuddy(Edit_neues_Passwort_bestaetigen);

    OKBtn = Bildknopf(this, QStringLiteral("OKBtn"), Knopfart::Ok, s, 48, 132);
    QPushButton* CancelBtn = Bildknopf(this, QStringLiteral("CancelBtn"), Knopfart::Abbrechen, s, 144, 132);
    setTabOrder(Edit_neues_Passwort, Edit_neues_Passwort_bestaetigen);
    setTabOrder(Edit_neues_Passwort_bestaetigen, CancelBtn);
    setTabOrder(CancelBtn, OKBtn);

    // The filter sees Enter before the field does; otherwise the key would go on to the dialog.
    Edit_neues_Passwort->installEventFilter(this);
    connect(Edit_neues_Passwort, &QLineEdit::textChanged, this, &TForm_Passwort_aendern::Edit_neues_PasswortChange);
    // A change is enough, even one that empties the field again; whether the texts agree is
    // checked after OK.
    connect(Edit_neues_Passwort_bestaetigen, &QLineEdit::textChanged, this, [this] { OKBtn->setEnabled(true); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm_Passwort_aendern::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    Edit_neues_Passwort->setFocus();
}

void TForm_Passwort_aendern::Edit_neues_PasswortChange(const QString& text)
{
    // Erasing the new password does not close the confirmation again. Both fields can therefore be
    // empty when OK is pressed, which counts as confirming the empty password.
    if (text.isEmpty())
        return;
    Beschriftungsfarbe(Label_Passwort_bestaetigen, Schwarz);
    Edit_neues_Passwort_bestaetigen->setEnabled(true);
}

// Enter in the new password's field goes on to an empty confirmation; once
// OK is enabled, it presses OK as in every field of the dialog.
bool TForm_Passwort_aendern::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == Edit_neues_Passwort && ereignis->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && !OKBtn->isEnabled()
            && Edit_neues_Passwort_bestaetigen->text().isEmpty()) {
            // setFocus() has no effect while the confirmation is still disabled, but the key is
            // consumed all the same.
            Edit_neues_Passwort_bestaetigen->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void TForm_Passwort_aendern::Passwort_aendern()
{
    // Clearing a filled field emits textChanged. Here the slot receives an empty text and returns
    // at once, so it opens nothing.
    Edit_neues_Passwort->clear();
    Edit_neues_Passwort_bestaetigen->clear();
    Beschriftungsfarbe(Label_Passwort_bestaetigen, Grau);
    Label_Passwort_bestaetigen->setEnabled(false);
    // Must follow the clearing above: emptying a confirmation left over from the last time emits
    // textChanged, and the connected lambda enables OK.
    OKBtn->setEnabled(false);
    if (m_umgebung.Modal_zeigen(*this) != QDialog::Accepted)
        return;

    const QString neu = Edit_neues_Passwort->text();
    // Compared exactly as typed: "Ab1" and "AB1" count as not confirmed, although both would be
    // hashed as "AB1". An empty first field with a filled second one gives Kein_Passwort.
    switch (Passwortaenderung_pruefen(neu, Edit_neues_Passwort_bestaetigen->text())) {
    case Passwortaenderung::Speichern:
        try {
            // The record is complete before the file is touched, so a failure in the hashing
            // leaves the old password in force.
            Passwortsatz_schreiben(Passwortsatz_aufbauen(neu));
        } catch (const Standardfehler& fehler) {
            // Every other failure ends the action with its standard message.
            if (!Nur_der_Eigentuemer_darf_aendern(fehler))
                throw;
            m_umgebung.Meldung(this, Umgebung::Symbol::Fehler, Nicht_Eigentuemer, Umgebung::Knoepfe::Ok);
        }
        break;
    case Passwortaenderung::Kein_Passwort:
        // The dialog has closed by now and is not shown again after this message or the next; the
        // user has to start anew.
        m_umgebung.Meldung(this, Umgebung::Symbol::Information, QStringLiteral("Es wurde kein Passwort eingegeben!"),
                           Umgebung::Knoepfe::Ok);
        break;
    case Passwortaenderung::Nicht_bestaetigt:
        m_umgebung.Meldung(this, Umgebung::Symbol::Information,
                           QStringLiteral("Das Passwort wurde nicht richtig bestaetigt !"), Umgebung::Knoepfe::Ok);
        break;
    }
}
