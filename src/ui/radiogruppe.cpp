/*
 * Builds a framed column of radio buttons whose ids in the button group are their list indices, so
 * ItemIndex and Geklickt both speak in item numbers.
 */
#include "ui/radiogruppe.h"

#include "ui/fensterbau.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

Radiogruppe::Radiogruppe(QWidget* eltern, const QString& name, const QString& titel, const QStringList& eintraege,
                         int gewaehlt)
    : QGroupBox(titel, eltern), m_gruppe(new QButtonGroup(this))
{
    setObjectName(name);
    auto* anordnung = new QVBoxLayout(this);
    // The choices may reach the frame at the right: their texts are long.
    anordnung->setContentsMargins(6, 0, 0, 0);
    anordnung->setSpacing(0);
    for (int i = 0; i < eintraege.size(); ++i) {
        auto* knopf = Anlegen<QRadioButton>(this, name + QStringLiteral("_%1").arg(i));
        knopf->setText(eintraege[i]);
        // An index outside the list, such as -1, checks nothing, and ItemIndex gives -1 until a
        // choice is made.
        knopf->setChecked(i == gewaehlt);
        m_gruppe->addButton(knopf, i);
        anordnung->addWidget(knopf);
    }
    connect(m_gruppe, &QButtonGroup::idClicked, this, &Radiogruppe::Geklickt);
}

int Radiogruppe::ItemIndex() const
{
    return m_gruppe->checkedId();
}
