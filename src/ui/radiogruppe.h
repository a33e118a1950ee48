#pragma once

#include <QGroupBox>

class QButtonGroup;

// A framed group of choices under a caption, of which one is chosen: item 0
// is the first. The items are named after the group, "_0", "_1", ...
class Radiogruppe : public QGroupBox {
    Q_OBJECT
public:
    Radiogruppe(QWidget* eltern, const QString& name, const QString& titel, const QStringList& eintraege,
                int gewaehlt);

    int ItemIndex() const;

signals:
    // The user chose an item.
    void Geklickt(int index);

private:
    QButtonGroup* m_gruppe;
};
