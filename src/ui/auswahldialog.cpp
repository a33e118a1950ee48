/*
 * Builds a modal dialog with a radio button and an explanation for each entry, runs it, and
 * returns the index of the entry chosen, or nothing when it is cancelled. The layout is worked out
 * first in unscaled measures, from the lines of the question and the number of entries, and scaled
 * as the controls are placed.
 */
#include "ui/auswahldialog.h"

#include "ui/fensterbau.h"
#include "ui/kleiner_dialog.h"
#include "ui/umgebung.h"

#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include <algorithm>

namespace {

// The designed measures: a line of a choice, of its explanation, and how
// many choices show before the list scrolls.
constexpr int Breite = 520;
constexpr int Wahlzeile = 22;
constexpr int Erklaerungszeile = 18;
constexpr int Sichtbare_Eintraege = 8;

} // namespace

std::optional<int> Auswahl_treffen(Umgebung& umgebung, QWidget* eltern, const QString& name, const QString& titel,
    const QString& frage, const std::vector<Auswahl_Eintrag>& eintraege)
{
    // Each entry takes 22 + 18 + 4 = 44. Three entries under a one-line question give a list 132
    // high starting at 42, buttons at 190 and a dialog 236 high.
    const int je_eintrag = Wahlzeile + Erklaerungszeile + 4;
    // From the ninth entry on the height stays at 8 * 44 = 352 and the list scrolls.
    const int liste = je_eintrag * int(std::min<size_t>(eintraege.size(), Sichtbare_Eintraege));
    const int fragezeilen = int(frage.count(u'\n')) + 1;
    const int liste_oben = 16 + 18 * fragezeilen + 8;
    const int knoepfe_oben = liste_oben + liste + 16;

    QDialog dialog(
        eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setObjectName(name);
    const int s = Kleinen_Dialog_einrichten(
        &dialog, umgebung, QStringLiteral("   ") + titel, QSize(Breite, knoepfe_oben + 46), false);

    auto* frage_text = Anlegen<QLabel>(&dialog, name + QStringLiteral("_Frage"));
    frage_text->setText(frage);
    Platzieren(frage_text, s, 16, 16, Breite - 32, 18 * fragezeilen);

    auto* rollbereich = Anlegen<QScrollArea>(&dialog, name + QStringLiteral("_Liste"));
    rollbereich->setFrameShape(QFrame::NoFrame);
    // The list only holds the choices: the keys belong to them, so that an
    // arrow key moves the choice, not the list.
    rollbereich->setFocusPolicy(Qt::NoFocus);
    rollbereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Platzieren(rollbereich, s, 16, liste_oben, Breite - 32, liste);
    // Has no parent yet; setWidget below hands it to the scroll area, which then owns it.
    auto* innen = new QWidget;
    auto* gruppe = new QButtonGroup(&dialog);
    // A scrolling list gives up 20 for the vertical bar, as the horizontal one is switched off and
    // would not reveal text hidden behind it.
    const int breite = Breite - 32 - (eintraege.size() > Sichtbare_Eintraege ? 20 : 0);
    for (size_t i = 0; i < eintraege.size(); ++i) {
        const int oben = int(i) * je_eintrag;
        auto* knopf = Anlegen<QRadioButton>(innen, name + QStringLiteral("_%1").arg(i));
        knopf->setText(eintraege[i].Text);
        knopf->setChecked(i == 0);
        gruppe->addButton(knopf, int(i));
        Platzieren(knopf, s, 0, oben, breite, Wahlzeile);
        auto* erklaerung = Anlegen<QLabel>(innen, name + QStringLiteral("_Erklaerung_%1").arg(i));
        erklaerung->setText(eintraege[i].Erklaerung);
        erklaerung->setBuddy(knopf);
        Platzieren(erklaerung, s, 24, oben + Wahlzeile, breite - 24, Erklaerungszeile);
        // An entry chosen with the arrow keys comes into view with its
        // explanation, also where the list scrolls.
        QObject::connect(knopf, &QRadioButton::toggled, rollbereich, [=](bool gewaehlt) {
            // The button losing the choice sends this signal too, and must not scroll the list
            // back to itself.
            if (gewaehlt)
                rollbereich->ensureWidgetVisible(knopf, 0, Skaliert(Erklaerungszeile + 4, s));
        });
    }
    if (QAbstractButton* erster = gruppe->button(0))
        erster->setFocus();
    // The scroll area does not resize its widget by default, so the full height must be set here:
    // ten entries make 440 against 352 visible, before scaling.
    innen->setFixedSize(Skaliert(breite, s), Skaliert(je_eintrag * int(eintraege.size()), s));
    rollbereich->setWidget(innen);

    QPushButton* ok = Bildknopf(&dialog, QStringLiteral("BitBtn1"), Knopfart::Ok, s, Breite / 2 - 100, knoepfe_oben);
    QPushButton* abbrechen
        = Bildknopf(&dialog, QStringLiteral("BitBtn2"), Knopfart::Abbrechen, s, Breite / 2 + 11, knoepfe_oben);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(abbrechen, &QPushButton::clicked, &dialog, &QDialog::reject);

    // Escape ends the dialog as a rejection too, and so returns nothing.
    if (umgebung.Modal_zeigen(dialog) != QDialog::Accepted)
        return std::nullopt;
    // The ids are the indices of eintraege, and the first button starts checked, so a filled list
    // always yields a valid index. With an empty list it would be -1.
    return gruppe->checkedId();
}
