#pragma once

#include "app/programm.h"
#include "skript_umgebung.h"
#include "testordner.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

class TForm1;

// The whole program with all its windows, run against the scripted seam in a
// fresh working folder, the main window shown and activated once.
class Laufendes_Programm {
public:
    explicit Laufendes_Programm(int bildschirmbreite = 800, double ppi = 96);
    ~Laufendes_Programm();

    TForm1& Hauptfenster() const;

    // A control of any window by its object name; a missing one ends the test run.
    template <typename Steuerelement = QWidget>
    Steuerelement* Element(const QString& name) const
    {
        auto* element = Suchen<Steuerelement>(name);
        if (!element)
            qFatal("Steuerelement %s fehlt", qPrintable(name));
        return element;
    }
    QAction* Menue(const QString& name) const { return Element<QAction>(name); }

    // Clicks a button as the mouse would; a disabled button takes no click.
    void Klicken(const QString& name) const;
    void Menue_waehlen(const QString& name) const;

    Testordner ordner;
    Skript_Umgebung umgebung;
    Programm programm;

private:
    template <typename Steuerelement>
    static Steuerelement* Suchen(const QString& name)
    {
        for (QWidget* fenster : QApplication::topLevelWidgets()) {
            if (auto* element = qobject_cast<Steuerelement*>(fenster); element && fenster->objectName() == name)
                return element;
            if (auto* element = fenster->findChild<Steuerelement*>(name))
                return element;
        }
        return nullptr;
    }
};
