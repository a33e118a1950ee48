#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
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
    enum class Knoepfe { Ok, Ja_Nein };
    enum class Antwort { Ok, Ja, Nein };

    // What a file dialog keeps from one showing to the next.
    struct Dateidialog {
        QString Filter;              // e.g. "AUS (*.AUS *.aus)"
        QString Standardendung;      // appended when the typed name has none
        QString Dateiname;           // the last file chosen; where the dialog opens
        QString Zuletzt_gespeichert; // the file this run last saved through it
    };

    virtual ~Umgebung() = default;

    virtual Antwort Meldung(QWidget* eltern, Symbol symbol, const QString& text, Knoepfe knoepfe) = 0;
    // The chosen file name, or an empty text when the user cancelled. On a
    // choice the dialog's Dateiname is updated.
    virtual QString Datei_oeffnen(QWidget* eltern, Dateidialog& dialog) = 0;
    virtual QString Datei_speichern(QWidget* eltern, Dateidialog& dialog) = 0;
    virtual std::optional<QColor> Farbe_waehlen(QWidget* eltern, const QColor& anfang) = 0;
    // True when the user confirmed the print dialog for this printer.
    virtual bool Drucker_waehlen(QWidget* eltern, QPrinter& drucker) = 0;
    // Shows one of the program's own windows modally; returns its result code.
    virtual int Modal_zeigen(QDialog& fenster) = 0;

    virtual QDateTime Jetzt() = 0;
    virtual quint64 Zufallssaat() = 0;
    virtual int Bildschirmbreite() = 0;
    virtual double Pixel_pro_Zoll() = 0;
};
