#pragma once

#include "app/programm.h"
#include "game/tform1.h"
#include "skript_umgebung.h"
#include "testordner.h"

#include <QAction>
#include <QApplication>
#include <QWidget>
#include <functional>

// A whole screen of 4:3 at the given width, without panels; above 96 pixels
// per inch the toolkit scales as a desktop at that density does.
Bildschirmmasse Bildschirm_4_zu_3(int breite, double ppi = 96);

// Types a text into a control key by key, as a keyboard would, also letters
// outside ASCII.
void Tippen(QWidget* empfaenger, const QString& text);

// The whole program with all its windows, run against the scripted seam in a
// fresh working folder, the main window shown and activated once.
class Laufendes_Programm {
public:
    // `vorbereiten` may change the working folder before the windows are created.
    // The windows are scaled for a whole 4:3 screen of the given width.
    explicit Laufendes_Programm(int bildschirmbreite = 800, double ppi = 96,
                                const std::function<void(Testordner&)>& vorbereiten = {});
    // The windows are scaled for the screen given.
    explicit Laufendes_Programm(const Bildschirmmasse& bildschirm,
                                const std::function<void(Testordner&)>& vorbereiten = {});
    ~Laufendes_Programm();

    TForm1& Hauptfenster() const;

    // A control of any window by its object name, the main window's first; a
    // missing one ends the test run.
    template <typename Steuerelement = QWidget>
    Steuerelement* Element(const QString& name) const
    {
        auto* element = Suchen<Steuerelement>(name);
        if (!element)
            qFatal("Steuerelement %s fehlt", qPrintable(name));
        return element;
    }
    // A control of the window with the given object name.
    template <typename Steuerelement = QWidget>
    Steuerelement* Element(const QString& fenster, const QString& name) const
    {
        auto* element = Element(fenster)->template findChild<Steuerelement*>(name);
        if (!element)
            qFatal("Steuerelement %s/%s fehlt", qPrintable(fenster), qPrintable(name));
        return element;
    }
    QAction* Menue(const QString& name) const { return Element<QAction>(name); }

    // Clicks a button as the mouse would; a disabled button takes no click.
    void Klicken(const QString& name) const;
    void Menue_waehlen(const QString& name) const;

    // Every window of the program, each made as its first use would make it.
    QList<QWidget*> Alle_Fenster();

    // Scripts the next modal name dialog: the name typed, then OK.
    void Namen_vormerken(const QString& name);

    // The main window's dialog for opening a task set, cancelled; while it is
    // open the current folder changes to `ordner`, as a desktop's file
    // dialog may change it.
    void Dateidialog_wechselt_Ordner(const QString& ordner);

    Testordner ordner;
    Skript_Umgebung umgebung;
    Programm programm;

private:
    // The main window's controls first: names such as "Label1" repeat in
    // other windows. A window not made yet is made, as its first use would.
    template <typename Steuerelement>
    Steuerelement* Suchen(const QString& name) const
    {
        if (QWidget* fenster = const_cast<Programm&>(programm).Fenster(name))
            if (auto* element = qobject_cast<Steuerelement*>(fenster))
                return element;
        QList<QWidget*> fenster_liste = QApplication::topLevelWidgets();
        fenster_liste.prepend(&Hauptfenster());
        for (QWidget* fenster : fenster_liste) {
            if (auto* element = qobject_cast<Steuerelement*>(fenster); element && fenster->objectName() == name)
                return element;
            if (auto* element = fenster->findChild<Steuerelement*>(name))
                return element;
        }
        return nullptr;
    }
};
