/*
 * Asks for the password in a small dialog and tells the caller whether the editor may open.
 * Passwort_abfragen() first reads the stored record, then shows the dialog and compares the
 * field's text with the record. The field's validator has already turned that text into capitals,
 * so it can be compared as it stands.
 */
#include "editor/tform_passwort.h"

#include "ui/umgebung.h"
#include "data/dateizugriff.h"
#include "data/standardfehler.h"
#include "ui/kleiner_dialog.h"
#include "editor/passwort_pruefung.h"
#include "ui/fensterbau.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

TForm_Passwort::TForm_Passwort(QWidget* eltern, Umgebung& umgebung)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("Form_Passwort"));
    const int s = Kleinen_Dialog_einrichten(this, m_umgebung, QStringLiteral("Paßwort-Dialog"), QSize(248, 112), true);

    auto* label = Anlegen<QLabel>(this, QStringLiteral("Label1"));
    label->setText(QStringLiteral("Paßwort eingeben:"));
    Platzieren(label, s, 16, 12, 216, 16);

    Password = Anlegen<QLineEdit>(this, QStringLiteral("Password"));
    Password->setEchoMode(QLineEdit::Password);
    Password->setValidator(new Passwort_Pruefung(Passwort_Pruefung::Feld::Eingabe, Password));
    Platzieren(Password, s, 16, 32, 216, 24);
    label->setBuddy(Password);

    QPushButton* OKBtn = Bildknopf(this, QStringLiteral("OKBtn"), Knopfart::Ok, s, 32, 70);
    QPushButton* CancelBtn = Bildknopf(this, QStringLiteral("CancelBtn"), Knopfart::Abbrechen, s, 128, 70);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TForm_Passwort::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Puts the cursor back into the field at a repeated showing, wherever the focus was left.
    Password->setFocus();
}

TForm_Passwort::Zugang TForm_Passwort::Passwort_abfragen()
{
    const Passwortsatz Gespeichertes_Passwort = Passwort_lesen();
    // The dialog object may be shown again and would still hold the text typed last time.
    Password->clear();
    if (m_umgebung.Modal_zeigen(*this) != QDialog::Accepted)
        return Zugang::Verwehrt;
    // Capitals meet capitals here: "tessaro" typed at the prompt arrives as "TESSARO" and equals
    // the supplied password, though only a matching record gets this far.
    if (Passwort_stimmt(Gespeichertes_Passwort, Password->text()))
        return Password->text() == Mitgeliefertes_Passwort ? Zugang::Mit_mitgeliefertem_Passwort : Zugang::Gewaehrt;
    m_umgebung.Meldung(this, Umgebung::Symbol::Information, QStringLiteral("Das war nicht das Passwort !"),
                       Umgebung::Knoepfe::Ok);
    return Zugang::Verwehrt;
}

// A file that cannot be opened is reported twice: what it means for the
// editor, then the error itself. A file that opens but is too short only
// gives the error.
Passwortsatz TForm_Passwort::Passwort_lesen()
{
    // Lives outside the try block, so that the file is still open for the read below while only a
    // failed opening gives the warning.
    std::optional<Lesedatei> datei;
    try {
        datei.emplace(Passwortdatei);
    } catch (const Standardfehler&) {
        m_umgebung.Meldung(this, Umgebung::Symbol::Warnung,
                           QStringLiteral("Die Datei ") + Passwortdatei
                               + QStringLiteral("konnte nicht geöffnet werden !Diese Datei existiert nicht oder ist "
                                                "fehlerhaft."),
                           Umgebung::Knoepfe::Ok);
        throw;
    }
    return Passwortsatz_aus(datei->Lesen(sizeof(Passwortsatz)));
}
