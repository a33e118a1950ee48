#pragma once

#include "ui/skalierung.h"
#include "ui/zeichenflaeche.h"

#include <QColor>
#include <QDateTime>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QDialog;
class QPrinter;
class QWidget;

// The one seam between the program and everything that waits on the user or
// depends on the machine: message boxes, the system's dialogs, the modal
// showing of the program's own windows, the clock, the random seed and the
// screen. The program uses the Qt classes behind it; tests put a scripted
// stand-in in its place.
class Umgebung {
public:
    enum class Symbol { Information, Warnung, Fehler };
    // Aendern_Spaeter: "&Paßwort ändern" answers Ja, "&Später" Nein.
    enum class Knoepfe { Ok, Ja_Nein, Aendern_Spaeter };
    enum class Antwort { Ok, Ja, Nein };

    // What a file dialog keeps from one showing to the next.
    struct Dateidialog {
        QString Filter;              // e.g. "AUS (*.AUS *.aus)"
        QString Standardendung;      // appended when the typed name has none
        QString Dateiname;           // the last file chosen; where the dialog opens
        QString Zuletzt_gespeichert; // the file this run last saved through it
    };

    // What a print dialog keeps from one showing to the next: the printer
    // chosen in it and that printer's settings.
    struct Druckdialog {
        std::shared_ptr<QPrinter> Drucker;
    };

    virtual ~Umgebung() = default;

    virtual Antwort Meldung(QWidget* eltern, Symbol symbol, const QString& text, Knoepfe knoepfe) = 0;
    // The chosen file name, or an empty text when the user cancelled. On a
    // choice the dialog's Dateiname is updated.
    virtual QString Datei_oeffnen(QWidget* eltern, Dateidialog& dialog) = 0;
    virtual QString Datei_speichern(QWidget* eltern, Dateidialog& dialog) = 0;
    // Several existing files chosen at once; none when the user cancelled.
    // On a choice the dialog's Dateiname is the first of them.
    virtual QStringList Dateien_oeffnen(QWidget* eltern, Dateidialog& dialog) = 0;
    // An existing folder, or an empty text when the user cancelled. The
    // dialog's Dateiname is the folder last chosen.
    virtual QString Ordner_waehlen(QWidget* eltern, Dateidialog& dialog) = 0;
    virtual std::optional<QColor> Farbe_waehlen(QWidget* eltern, const QColor& anfang) = 0;
    // Shows the print dialog and prints the printout on the printer chosen,
    // in portrait; nothing when the user cancels.
    virtual void Drucken(QWidget* eltern, Druckdialog& dialog, const Ausdruck& ausdruck) = 0;
    // Shows the printout's pages in the print preview, in portrait as they
    // would be printed on the dialog's printer; from there the user may print
    // it, through the print dialog. A preview closed without printing prints
    // nothing and leaves the dialog's printer and its settings as they were.
    virtual void Seitenansicht(QWidget* eltern, Druckdialog& dialog, const Ausdruck& ausdruck) = 0;
    // Shows one of the program's own windows modally; returns its result code.
    virtual int Modal_zeigen(QDialog& fenster) = 0;

    virtual QDateTime Jetzt() = 0;
    virtual quint64 Zufallssaat() = 0;
    // The screen the windows are scaled for: the main window's, once it is
    // shown, otherwise the primary one.
    virtual Bildschirmmasse Bildschirm() = 0;
    // The frame the window manager really draws around a window of the
    // program, maximised or not, in logical pixels, as the windows shown so
    // far have told it; nothing while no such window has been shown.
    virtual std::optional<QMargins> Rahmen(bool maximiert) = 0;

    // Whether a message box, a system dialog or a modal window shown through
    // here is open now. A message that comes from the background must not
    // appear inside one or behind it: it waits for `Alle_geschlossen`.
    bool Modal_offen() const { return m_offen > 0; }
    // Called each time the last of them has closed.
    std::function<void()> Alle_geschlossen;

protected:
    // Held by an implementation while it shows something modal.
    class Offen {
    public:
        explicit Offen(Umgebung& umgebung) : m_umgebung(umgebung) { ++m_umgebung.m_offen; }
        ~Offen()
        {
            if (--m_umgebung.m_offen == 0 && m_umgebung.Alle_geschlossen)
                m_umgebung.Alle_geschlossen();
        }
        Offen(const Offen&) = delete;
        Offen& operator=(const Offen&) = delete;

    private:
        Umgebung& m_umgebung;
    };

private:
    int m_offen = 0;
};
