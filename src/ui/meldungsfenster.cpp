/*
 * Lays out a message box from an icon, a text and one or two buttons, and remembers the answer.
 * The constructor presets m_antwort with the answer for closing the box; a click overwrites it and
 * then ends the dialog, so the answer is final once the dialog has ended.
 */
#include "ui/meldungsfenster.h"

#include "ui/fensterbau.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QStyle::StandardPixmap Bild(Umgebung::Symbol symbol)
{
    switch (symbol) {
    case Umgebung::Symbol::Information:
        return QStyle::SP_MessageBoxInformation;
    case Umgebung::Symbol::Warnung:
        return QStyle::SP_MessageBoxWarning;
    case Umgebung::Symbol::Fehler:
        // An error shares the return after the switch with any value outside the enumeration, so
        // the function always has a result.
        break;
    }
    return QStyle::SP_MessageBoxCritical;
}

} // namespace

Meldungsfenster::Meldungsfenster(QWidget* eltern, Umgebung::Symbol symbol, const QString& text,
                                 Umgebung::Knoepfe knoepfe)
    // A title and a close box only: the box is neither resized nor minimised.
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint),
      m_antwort(knoepfe == Umgebung::Knoepfe::Ok ? Umgebung::Antwort::Ok : Umgebung::Antwort::Nein)
{
    setObjectName(QStringLiteral("Meldung"));
    Titel_setzen(this, QApplication::applicationDisplayName());

    auto* symbolbild = Anlegen<QLabel>(this, QStringLiteral("Meldungssymbol"));
    const int groesse = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    symbolbild->setPixmap(style()->standardIcon(Bild(symbol), nullptr, this).pixmap(groesse, groesse));
    // Keeps the icon level with the first line when the text has several.
    symbolbild->setAlignment(Qt::AlignTop);

    auto* meldung = Anlegen<QLabel>(this, QStringLiteral("Meldungstext"));
    meldung->setText(text);
    meldung->setWordWrap(false);
    meldung->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* knopfleiste = Anlegen<QDialogButtonBox>(this, QStringLiteral("Meldungsknoepfe"));
    // The first button added becomes the default. It need not stand leftmost, as the button box
    // orders its buttons by the platform's custom.
    QPushButton* erster = nullptr;
    if (knoepfe == Umgebung::Knoepfe::Ok) {
        erster = knopfleiste->addButton(QDialogButtonBox::Ok);
        erster->setText(QStringLiteral("OK"));
    } else {
        // Any choice but Ok arrives here and gets a Yes and a No button. Ja_Nein only decides the
        // captions: on the password question, Ja means change it and Nein means later.
        const bool ja_nein = knoepfe == Umgebung::Knoepfe::Ja_Nein;
        erster = knopfleiste->addButton(QDialogButtonBox::Yes);
        erster->setText(ja_nein ? QStringLiteral("&Ja") : QStringLiteral("&Paßwort ändern"));
        knopfleiste->addButton(QDialogButtonBox::No)->setText(ja_nein ? QStringLiteral("&Nein") : QStringLiteral("&Später"));
    }
    knopfleiste->setCenterButtons(true);
    erster->setDefault(true);
    connect(knopfleiste, &QDialogButtonBox::clicked, this, [this, knopfleiste](QAbstractButton* knopf) {
        // Looks the button up by its standard kind, so changed captions do not affect the answer.
        switch (knopfleiste->standardButton(knopf)) {
        case QDialogButtonBox::Yes:
            m_antwort = Umgebung::Antwort::Ja;
            break;
        case QDialogButtonBox::No:
            m_antwort = Umgebung::Antwort::Nein;
            break;
        default:
            m_antwort = Umgebung::Antwort::Ok;
            break;
        }
        // Even No ends with Accepted, so the dialog's result code does not tell the answers apart;
        // callers have to ask Antwort.
        done(QDialog::Accepted);
    });

    auto* zeile = new QHBoxLayout;
    zeile->setSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) * 2);
    zeile->addWidget(symbolbild);
    // The stretch gives the text any width left over when the button row is wider than icon and
    // text.
    zeile->addWidget(meldung, 1);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addLayout(zeile);
    anordnung->addWidget(knopfleiste);
    // As large as the text needs, and not to be resized.
    anordnung->setSizeConstraint(QLayout::SetFixedSize);
}
