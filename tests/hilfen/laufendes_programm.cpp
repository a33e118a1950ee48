/*
 * Starts the program's main window in a test folder with a simulated screen and operates it by the
 * names of its controls. The constructor fixes the order: supplied files, the caller's
 * preparation, screen measures, window, then waiting until it is active. Answers to dialogs are
 * queued in the environment beforehand, since the action that opens a dialog comes afterwards.
 */
#include "laufendes_programm.h"

#include "bedienen.h"
#include "game/tform1.h"

#include <QAbstractButton>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

// The height is three quarters of the width, 1024 giving 768. The scale is ppi / 96 but never
// below 1: 144 gives 1.5, 72 gives 1.
Bildschirmmasse Bildschirm_4_zu_3(int breite, double ppi)
{
    return {breite, QSize(breite, breite * 3 / 4), ppi, std::max(1.0, ppi / 96)};
}

Laufendes_Programm::Laufendes_Programm(int bildschirmbreite, double ppi,
                                       const std::function<void(Testordner&)>& vorbereiten)
    : Laufendes_Programm(Bildschirm_4_zu_3(bildschirmbreite, ppi), vorbereiten)
{
}

Laufendes_Programm::Laufendes_Programm(const Bildschirmmasse& bildschirm,
                                       const std::function<void(Testordner&)>& vorbereiten)
    : programm(umgebung)
{
    // What comes with the program lies in its working folder.
    const QDir mitgeliefert(QStringLiteral(TESSARO_MITGELIEFERT));
    for (const QString& name : mitgeliefert.entryList(QDir::Files))
        QFile::copy(mitgeliefert.filePath(name), ordner.Pfad(name));
    // Runs after the copying, so the caller can change or remove supplied files, and before the
    // window exists. An empty function is skipped.
    if (vorbereiten)
        vorbereiten(ordner);
    umgebung.Masse = bildschirm;
    programm.Fenster_erzeugen();
    Hauptfenster().show();
    if (!Warten_bis_aktiv(Hauptfenster()))
        qFatal("Hauptfenster wurde nicht aktiv");
}

Laufendes_Programm::~Laufendes_Programm() = default;

TForm1& Laufendes_Programm::Hauptfenster() const
{
    // The cast lets const helpers reach the window through an accessor that is not const.
    return const_cast<Programm&>(programm).Hauptfenster();
}

QList<QWidget*> Laufendes_Programm::Alle_Fenster()
{
    return programm.Alle_Fenster();
}

void Laufendes_Programm::Klicken(const QString& name) const
{
    auto* knopf = Element<QAbstractButton>(name);
    // As for a user, a disabled or hidden button does not react; the call then returns silently,
    // so a test must check the effect itself.
    if (knopf->isEnabled() && knopf->isVisible())
        Mausklick(knopf);
}

void Laufendes_Programm::Menue_waehlen(const QString& name) const
{
    QAction* aktion = Menue(name);
    if (aktion->isEnabled())
        aktion->trigger();
}

void Laufendes_Programm::Dateidialog_wechselt_Ordner(const QString& ordner)
{
    // The folder is captured by value and the hook is cleared after the menu call, so that a later
    // file dialog does not switch folders again.
    umgebung.Bei_Dateidialog = [ordner] { QDir::setCurrent(ordner); };
    umgebung.Dateinamen << QString();
    Menue_waehlen(QStringLiteral("DatensatzDateiffnen1"));
    umgebung.Bei_Dateidialog = {};
    // Catches a disabled menu entry too, which would otherwise leave the folder unchanged without
    // notice.
    if (QDir::currentPath() != QDir(ordner).absolutePath())
        qFatal("Der Ordner wechselte nicht");
}

void Laufendes_Programm::Namen_vormerken(const QString& name)
{
    // Only queues the step: the name is captured by value because the dialog appears after this
    // call has returned.
    umgebung.Fensterschritte << [name](QDialog& dialog) {
        Tippen(dialog.findChild<QLineEdit*>(QStringLiteral("Edit_Namen")), name);
        Mausklick(dialog.findChild<QPushButton*>(QStringLiteral("BitBtn_Ok")));
    };
}

void Tippen(QWidget* empfaenger, const QString& text)
{
    for (QChar zeichen : text) {
        // The character travels in the event's text, with no key code, so any character can be
        // typed regardless of keyboard layout. Keys that act by their code, such as Enter, cannot
        // be sent this way.
        QKeyEvent druecken(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
        QKeyEvent loslassen(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(zeichen));
        QApplication::sendEvent(empfaenger, &druecken);
        QApplication::sendEvent(empfaenger, &loslassen);
    }
}
