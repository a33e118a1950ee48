/*
 * Lays out a small dialog of fixed size with an icon, two bold lines of text and an OK button. One
 * scale factor, chosen first, goes into every placement, and the font set on the dialog is the
 * base of the bold one.
 */
#include "ui/tform_info.h"

#include "ui/farben.h"
#include "ui/fensterbau.h"
#include "ui/programmsymbol.h"
#include "ui/schriften.h"
#include "ui/skalierung.h"

#include "ui/umgebung.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

TForm_Info::TForm_Info(QWidget* eltern, Umgebung& umgebung)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form_Info"));
    // The size is the designed one and must match the setFixedSize call at the end.
    const Fensterskalierung skalierung = Skalierung_waehlen(umgebung, this, QSize(297, 158), false);
    const int s = skalierung.s;
    Titel_setzen(this, QStringLiteral("Info"));
    setFont(Fensterschrift(Schriftgroesse(skalierung.Schriftbreite)));

    // A raised panel inside a lowered frame.
    QLabel* rahmen = Panel_anlegen(this, QStringLiteral("Panel1_Rahmen"), QFrame::Sunken);
    Platzieren(rahmen, s, 8, 8, 281, 105);
    QLabel* panel = Panel_anlegen(rahmen, QStringLiteral("Panel1"), QFrame::Raised);
    // Placed relative to the outer frame, one designed pixel in from each side: 281 - 2 = 279 and
    // 105 - 2 = 103.
    Platzieren(panel, s, 1, 1, 279, 103);

    auto* symbol = Anlegen<QLabel>(panel, QStringLiteral("ProgramIcon"));
    Platzieren(symbol, s, 16, 16, 33, 33);
    symbol->setScaledContents(true);
    // Drawn at twice the label's height and shrunk by the label, which leaves detail for screens
    // with more device pixels.
    symbol->setPixmap(QPixmap::fromImage(Programmsymbol(symbol->height() * 2)));

    // Copies the dialog's font, so it must come after setFont to get the scaled point size.
    const QFont fett = [this] {
        QFont f = font();
        f.setBold(true);
        return f;
    }();
    auto beschriftung = [&](const QString& name, const QString& text, int oben) {
        auto* label = Anlegen<QLabel>(panel, name);
        label->setText(text);
        label->setFont(fett);
        Textfarbe_setzen(label, Schwarz);
        Platzieren(label, s, 64, oben, 200, 20);
    };
    beschriftung(QStringLiteral("ProductName"), QStringLiteral("Tessaro"), 18);
    beschriftung(QStringLiteral("Version"), QStringLiteral("Version " TESSARO_VERSION "       " TESSARO_FREIGABE), 50);

    auto* ok = Anlegen<QPushButton>(this, QStringLiteral("OKButton"));
    ok->setText(QStringLiteral("OK"));
    ok->setFont(fett);
    ok->setDefault(true);
    // Centred: 111 + 75 + 111 = 297, the designed width.
    Platzieren(ok, s, 111, 124, 75, 25);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();

    setFixedSize(Skaliert(297, s), Skaliert(158, s));
}
