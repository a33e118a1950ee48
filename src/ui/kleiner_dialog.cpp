/*
 * Gives small fixed-size dialogs their caption, size and font, and builds their OK and cancel
 * buttons. The set-up returns the factor s that Bildknopf takes, so that window and buttons can
 * share one scale.
 */
#include "ui/kleiner_dialog.h"

#include "ui/fensterbau.h"
#include "ui/knopfbilder.h"
#include "ui/schriften.h"
#include "ui/skalierung.h"
#include "ui/umgebung.h"

#include <QDialog>
#include <QPushButton>

int Kleinen_Dialog_einrichten(QDialog* dialog, Umgebung& umgebung, const QString& titel, const QSize& groesse,
                              bool fett)
{
    return Kleinen_Dialog_einrichten(dialog, Skalierung_waehlen(umgebung, dialog, groesse, false), titel, groesse,
                                     fett);
}

int Kleinen_Dialog_einrichten(QDialog* dialog, const Fensterskalierung& skalierung, const QString& titel,
                              const QSize& groesse, bool fett)
{
    const int s = skalierung.s;
    Titel_setzen(dialog, titel);
    dialog->setFixedSize(Skaliert(groesse.width(), s), Skaliert(groesse.height(), s));
    // The font follows the scaling's Schriftbreite and not s, so a change to s alone leaves the
    // text size as it was.
    QFont schrift = Fensterschrift(Schriftgroesse(skalierung.Schriftbreite));
    schrift.setBold(fett);
    dialog->setFont(schrift);
    return s;
}

QPushButton* Bildknopf(QDialog* dialog, const QString& name, Knopfart art, int s, int links, int oben)
{
    auto* knopf = Anlegen<QPushButton>(dialog, name);
    const bool ok = art == Knopfart::Ok;
    knopf->setText(ok ? QStringLiteral("OK") : QStringLiteral("Abbrechen"));
    Knopfbild_setzen(knopf, ok ? Haken() : Kreuz(), s);
    // Return presses OK, unless another auto-default button has the focus.
    knopf->setDefault(ok);
    Platzieren(knopf, s, links, oben, 89, 30);
    return knopf;
}
