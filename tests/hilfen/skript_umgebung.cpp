/*
 * Stands in for the user: each dialog, message box or modal window is recorded, then answered from
 * the front of its queue. An empty queue leaves a note in `Unerwartet` and gives the refusing
 * answer, so the run goes on and the test can look at the notes later. Questions and the replace
 * prompts of save dialogs both draw on `Antworten`, so a test queues those answers in the order in
 * which they will come up.
 */
#include "skript_umgebung.h"

#include "bedienen.h"

#include "ui/ersetzen_fragen.h"

#include <QApplication>
#include <QPointer>

QStringList Skript_Umgebung::Meldungstexte() const
{
    QStringList texte;
    for (const Meldung_gezeigt& m : Meldungen)
        texte << m.text;
    return texte;
}

Umgebung::Antwort Skript_Umgebung::Meldung(QWidget* eltern, Symbol symbol, const QString& text, Knoepfe knoepfe)
{
    // Counted before it opens: what was open beneath it.
    Meldungen.append({symbol, text, knoepfe, Modal_offen(), eltern ? eltern->objectName() : QString()});
    const Offen offen(*this);
    // Runs before this box takes its answer: a question raised inside it takes the front of
    // `Antworten`, and this one gets what is left.
    if (Waehrend_Meldung)
        Waehrend_Meldung();
    if (knoepfe == Knoepfe::Ok)
        return Antwort::Ok;
    if (Antworten.isEmpty()) {
        Unerwartet << QStringLiteral("Frage ohne Antwort: ") + text;
        return Antwort::Nein;
    }
    return Antworten.dequeue();
}

QString Skript_Umgebung::Naechster_Dateiname()
{
    // Called before the queue is looked at, so it may still add the name this dialog returns.
    if (Bei_Dateidialog)
        Bei_Dateidialog();
    if (Dateinamen.isEmpty()) {
        Unerwartet << QStringLiteral("Dateidialog ohne Dateinamen");
        return {};
    }
    return Dateinamen.dequeue();
}

QString Skript_Umgebung::Datei_oeffnen(QWidget*, Dateidialog& dialog)
{
    const Offen offen(*this);
    // A copy made before the choice: the record keeps the `Dateiname` the dialog opened with.
    // After a cancel `dialog` keeps that name too.
    Oeffnen_Dialoge.append(dialog);
    const QString name = Naechster_Dateiname();
    if (!name.isEmpty())
        dialog.Dateiname = name;
    return name;
}

namespace {

// The script's next choice for a dialog; with none left, the dialog is
// cancelled and that noted.
template <typename Wahl>
Wahl Naechste_Wahl(QQueue<Wahl>& vorrat, QStringList& unerwartet, const QString& fehlt)
{
    if (vorrat.isEmpty()) {
        unerwartet << fehlt;
        // An empty text or list, which the callers treat as a cancelled dialog.
        return {};
    }
    return vorrat.dequeue();
}

} // namespace

QStringList Skript_Umgebung::Dateien_oeffnen(QWidget*, Dateidialog& dialog)
{
    const Offen offen(*this);
    Oeffnen_Dialoge.append(dialog);
    if (Bei_Dateidialog)
        Bei_Dateidialog();
    const QStringList dateien = Naechste_Wahl(Dateilisten, Unerwartet, QStringLiteral("Dateidialog ohne Dateiliste"));
    // Only the first file is remembered in the dialog; the caller gets them all.
    if (!dateien.isEmpty())
        dialog.Dateiname = dateien.constFirst();
    return dateien;
}

QString Skript_Umgebung::Ordner_waehlen(QWidget*, Dateidialog& dialog)
{
    const Offen offen(*this);
    Ordner_Dialoge.append(dialog);
    if (Bei_Dateidialog)
        Bei_Dateidialog();
    const QString ordner = Naechste_Wahl(Ordnernamen, Unerwartet, QStringLiteral("Ordnerdialog ohne Ordner"));
    if (!ordner.isEmpty())
        dialog.Dateiname = ordner;
    return ordner;
}

// The program's own rules after the dialog, as the real seam applies them.
QString Skript_Umgebung::Datei_speichern(QWidget* eltern, Dateidialog& dialog)
{
    const Offen offen(*this);
    // One entry for each call, however many names are tried before a target is settled.
    Speichern_Dialoge.append(dialog);
    return Speicherziel_waehlen(
        dialog, {[this](const QString&) { return Naechster_Dateiname(); },
                 [this](const QString& datei) {
                     Ersetzen_Fragen << datei;
                     if (Antworten.isEmpty()) {
                         Unerwartet << QStringLiteral("Ersetzen ohne Antwort: ") + datei;
                         return false;
                     }
                     // Any answer other than Ja refuses the replacement.
                     return Antworten.dequeue() == Antwort::Ja;
                 },
                 [this, eltern](const QString& datei) {
                     Meldung(eltern, Symbol::Warnung, Ordner_fehlt_Meldung(datei), Knoepfe::Ok);
                 }});
}

std::optional<QColor> Skript_Umgebung::Farbe_waehlen(QWidget*, const QColor& anfang)
{
    const Offen offen(*this);
    Farbdialog_Anfang.append(anfang);
    // A queued `std::nullopt` is a planned cancel and leaves no note, unlike an empty queue.
    if (Farben.isEmpty()) {
        Unerwartet << QStringLiteral("Farbdialog ohne Farbe");
        return std::nullopt;
    }
    return Farben.dequeue();
}

std::shared_ptr<Druckprotokoll> Skript_Umgebung::Aufzeichnen(const Ausdruck& ausdruck) const
{
    auto protokoll = Neues_Druckprotokoll(Druckseitenbreite);
    Aufzeichnende_Flaeche flaeche(protokoll);
    ausdruck(flaeche);
    return protokoll;
}

void Skript_Umgebung::Drucken(QWidget*, Druckdialog& dialog, const Ausdruck& ausdruck)
{
    const Offen offen(*this);
    // The address is kept, not a copy: a test sees the dialog's later state and may read it only
    // while its owner lives.
    Druckdialoge << &dialog;
    if (Druckerwahl.isEmpty())
        Unerwartet << QStringLiteral("Druckdialog ohne Antwort");
    else if (Druckerwahl.dequeue())
        Drucke << Aufzeichnen(ausdruck);
}

void Skript_Umgebung::Seitenansicht(QWidget*, Druckdialog& dialog, const Ausdruck& ausdruck)
{
    const Offen offen(*this);
    Druckdialoge << &dialog;
    // Recorded before the choice is taken, so a preview closed without printing leaves its pages
    // too. Printing from it draws `ausdruck` a second time, into a protocol of its own.
    Seitenansichten << Aufzeichnen(ausdruck);
    if (Seitenansicht_Wahl.isEmpty())
        Unerwartet << QStringLiteral("Seitenansicht ohne Antwort");
    else if (Seitenansicht_Wahl.dequeue())
        Drucke << Aufzeichnen(ausdruck);
}

std::optional<QMargins> Skript_Umgebung::Rahmen(bool maximiert)
{
    // A frame given by the test goes before a measured one, but only for the state asked about:
    // with just `Rahmen_maximiert` set and no measuring, a normal window gets `std::nullopt`.
    if (const std::optional<QMargins>& gegeben = maximiert ? Rahmen_maximiert : Rahmen_normal)
        return gegeben;
    if (Rahmen_messen)
        return m_rahmenmessung.Rahmen(maximiert);
    return std::nullopt;
}

int Skript_Umgebung::Modal_zeigen(QDialog& fenster)
{
    const Offen offen(*this);
    Modale_Fenster << fenster.objectName();
    // The step may destroy the window beneath; the QPointer is then null and the reactivation
    // below is skipped.
    QPointer<QWidget> darunter = QApplication::activeWindow();
    // `show()` does not reset the result as `exec()` would. Set here, a step that merely hides the
    // window counts as a rejection, and one that accepts it overwrites the value.
    fenster.setResult(QDialog::Rejected);
    // Shown without a modal loop of its own: the script is the user. It is the
    // active window, as the window system makes a modal one; the offscreen
    // screen would leave a window that belongs to another inactive.
    fenster.show();
    // The user acts on a window that is on the screen, framed.
    if (!Warten_bis_gezeigt(fenster))
        Unerwartet << QStringLiteral("Fenster wurde nicht gezeigt: ") + fenster.objectName();
    QApplication::setActiveWindow(&fenster);
    // The step leaves the queue before it runs, so a modal window it opens takes the next one:
    // queue the outer window's step first, then the inner one's.
    if (Fensterschritte.isEmpty())
        Unerwartet << QStringLiteral("Fenster ohne Schritt: ") + fenster.objectName();
    else
        Fensterschritte.dequeue()(fenster);
    if (fenster.isVisible()) {
        Unerwartet << QStringLiteral("Fenster blieb offen: ") + fenster.objectName();
        fenster.hide();
    }
    // As the window system does when a modal window closes.
    if (darunter) {
        darunter->activateWindow();
        QApplication::setActiveWindow(darunter);
        if (!Warten_bis_aktiv(*darunter))
            Unerwartet << QStringLiteral("Fenster wurde nicht wieder aktiv: ") + darunter->objectName();
    }
    return fenster.result();
}
