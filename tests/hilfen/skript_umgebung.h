#pragma once

#include "aufzeichnende_flaeche.h"
#include "ui/rahmenmessung.h"
#include "ui/umgebung.h"

#include <QDialog>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

// The seam for tests: records every message box, dialog and modal window the
// program shows and answers each from a script. Nothing waits on the user.
// Whatever the script did not foresee is noted in `Unerwartet`, and answered
// with "No", "Cancel" or by closing the window.
class Skript_Umgebung : public Umgebung {
public:
    struct Meldung_gezeigt {
        Symbol symbol;
        QString text;
        Knoepfe knoepfe;
        // Shown while another message box, dialog or modal window was open.
        bool verschachtelt = false;
        // The object name of the window it was shown over.
        QString eltern;
    };
    // Acts on a modal window as a user would: fills in its controls, presses
    // its buttons. The window counts as closed when it is hidden afterwards.
    using Fensterschritt = std::function<void(QDialog&)>;

    // The script.
    QQueue<Antwort> Antworten;
    QQueue<QString> Dateinamen; // an empty name cancels the dialog
    // For a dialog that chooses several files: an empty list cancels it.
    QQueue<QStringList> Dateilisten;
    // For a folder dialog: an empty name cancels it.
    QQueue<QString> Ordnernamen;
    // Runs while a file dialog is open, as something the user does meanwhile.
    std::function<void()> Bei_Dateidialog;
    // Runs while a message box is open. A real box runs the program's events
    // in a loop of its own until it is answered; a test that puts that loop
    // here sees whatever would appear inside the box.
    std::function<void()> Waehrend_Meldung;
    QQueue<std::optional<QColor>> Farben;
    QQueue<bool> Druckerwahl; // true: printed, false: the print dialog cancelled
    // For each preview: true: printed from it, false: closed without printing.
    QQueue<bool> Seitenansicht_Wahl;
    int Druckseitenbreite = 2400;
    QQueue<Fensterschritt> Fensterschritte;
    QDateTime Zeit = QDateTime(QDate(2026, 12, 17), QTime(9, 30, 5));
    quint64 Saat = 1;
    // The screen the program is told of; tests that lay windows out on a
    // configured screen take that screen's real measures.
    Bildschirmmasse Masse;
    // The frames the program is told of: unless the test gives them, none is
    // known and the windows take their estimate; with `Rahmen_messen` they are
    // those the offscreen screen really drew around the windows shown.
    std::optional<QMargins> Rahmen_maximiert;
    std::optional<QMargins> Rahmen_normal;
    bool Rahmen_messen = false;

    // What was shown.
    QList<Meldung_gezeigt> Meldungen;
    QList<Dateidialog> Oeffnen_Dialoge;
    QList<Dateidialog> Speichern_Dialoge;
    QList<Dateidialog> Ordner_Dialoge;
    // The files a save dialog asked about before replacing them; each question
    // takes its answer from `Antworten`, and on No the dialog opens again for
    // the next name. A name in a folder that does not exist is refused with a
    // message, and the dialog opens again too.
    QStringList Ersetzen_Fragen;
    QList<QColor> Farbdialog_Anfang;
    QStringList Modale_Fenster; // object names, in order
    // The print dialogs' memories, of each print dialog and each preview shown.
    QList<const Druckdialog*> Druckdialoge;
    QList<std::shared_ptr<Druckprotokoll>> Drucke;
    // The pages each preview showed.
    QList<std::shared_ptr<Druckprotokoll>> Seitenansichten;
    QStringList Unerwartet;

    // The texts of the message boxes shown so far.
    QStringList Meldungstexte() const;

    Antwort Meldung(QWidget* eltern, Symbol symbol, const QString& text, Knoepfe knoepfe) override;
    QString Datei_oeffnen(QWidget* eltern, Dateidialog& dialog) override;
    QString Datei_speichern(QWidget* eltern, Dateidialog& dialog) override;
    QStringList Dateien_oeffnen(QWidget* eltern, Dateidialog& dialog) override;
    QString Ordner_waehlen(QWidget* eltern, Dateidialog& dialog) override;
    std::optional<QColor> Farbe_waehlen(QWidget* eltern, const QColor& anfang) override;
    void Drucken(QWidget* eltern, Druckdialog& dialog, const Ausdruck& ausdruck) override;
    void Seitenansicht(QWidget* eltern, Druckdialog& dialog, const Ausdruck& ausdruck) override;
    int Modal_zeigen(QDialog& fenster) override;
    QDateTime Jetzt() override { return Zeit; }
    quint64 Zufallssaat() override { return Saat++; }
    Bildschirmmasse Bildschirm() override { return Masse; }
    std::optional<QMargins> Rahmen(bool maximiert) override;

private:
    // The name the user picks in the next file dialog shown.
    QString Naechster_Dateiname();
    // The printout drawn on a recording surface.
    std::shared_ptr<Druckprotokoll> Aufzeichnen(const Ausdruck& ausdruck) const;

    Rahmenmessung m_rahmenmessung;
};
