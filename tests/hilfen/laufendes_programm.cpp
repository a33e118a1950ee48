#include "laufendes_programm.h"

#include "game/tform1.h"

#include <QAbstractButton>
#include <QTest>

Laufendes_Programm::Laufendes_Programm(int bildschirmbreite, double ppi) : programm(umgebung)
{
    umgebung.Breite = bildschirmbreite;
    umgebung.Ppi = ppi;
    programm.Fenster_erzeugen();
    Hauptfenster().show();
    if (!QTest::qWaitForWindowActive(&Hauptfenster()))
        qFatal("Hauptfenster wurde nicht aktiv");
}

Laufendes_Programm::~Laufendes_Programm() = default;

TForm1& Laufendes_Programm::Hauptfenster() const
{
    return *programm.Form1;
}

void Laufendes_Programm::Klicken(const QString& name) const
{
    auto* knopf = Element<QAbstractButton>(name);
    if (knopf->isEnabled() && knopf->isVisible())
        QTest::mouseClick(knopf, Qt::LeftButton);
}

void Laufendes_Programm::Menue_waehlen(const QString& name) const
{
    QAction* aktion = Menue(name);
    if (aktion->isEnabled())
        aktion->trigger();
}
