/*
 * Shows the program's dialogs through Qt and supplies the time, a seed and the screen's measures.
 * Every method that shows a window holds an Offen object until that window has closed. The file
 * dialogs share the helpers above the class's methods, and the Dateidialog passed in carries the
 * starting name in and, when something is chosen for opening, the choice back out.
 */
#include "ui/qt_umgebung.h"

#include "ui/druckmodul.h"
#include "ui/ersetzen_fragen.h"
#include "ui/meldungsfenster.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QScreen>
#include <chrono>

namespace {

// The system's file dialog, the desktop's own where it offers one. Nothing is
// checked inside it: the desktop's dialog bypasses the toolkit's, so the rules
// for saving are applied to the name it returns.
void Einrichten(QFileDialog& fd, const Umgebung::Dateidialog& dialog, QFileDialog::AcceptMode modus)
{
    fd.setAcceptMode(modus);
    // Opening demands a file that exists; saving must also accept a name that does not exist yet.
    fd.setFileMode(modus == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    fd.setNameFilter(dialog.Filter);
    fd.setDefaultSuffix(dialog.Standardendung);
    // The question before replacing a file is the program's own, asked after the dialog.
    fd.setOption(QFileDialog::DontConfirmOverwrite, modus == QFileDialog::AcceptSave);
}

// Shows the dialog opened on the file given; the files chosen, or none.
QStringList Alle_zeigen(QFileDialog& fd, const QString& anfang)
{
    // For "/daten/a.txt" the dialog opens in "/daten" with "a.txt" selected; a bare name is looked
    // for in the working folder. Without a name the dialog keeps its own starting folder.
    if (!anfang.isEmpty()) {
        const QFileInfo datei(anfang);
        fd.setDirectory(datei.absolutePath());
        fd.selectFile(datei.fileName());
    }
    if (fd.exec() != QDialog::Accepted)
        return {};
    return fd.selectedFiles();
}

// The same for one file; the file chosen, or an empty text.
QString Zeigen(QFileDialog& fd, const QString& anfang)
{
    const QStringList dateien = Alle_zeigen(fd, anfang);
    // A cancelled dialog gives an empty list, on which constFirst must not be called.
    return dateien.isEmpty() ? QString() : dateien.constFirst();
}

} // namespace

Umgebung::Antwort Qt_Umgebung::Meldung(QWidget* eltern, Symbol symbol, const QString& text, Knoepfe knoepfe)
{
    const Offen offen(*this);
    Meldungsfenster box(eltern, symbol, text, knoepfe);
    box.exec();
    return box.Antwort();
}

QString Qt_Umgebung::Datei_oeffnen(QWidget* eltern, Dateidialog& dialog)
{
    const Offen offen(*this);
    QFileDialog fd(eltern);
    Einrichten(fd, dialog, QFileDialog::AcceptOpen);
    const QString datei = Zeigen(fd, dialog.Dateiname);
    // Cancelling leaves Dateiname as it was, so the next dialog can start from the same file.
    if (!datei.isEmpty())
        dialog.Dateiname = datei;
    return datei;
}

QString Qt_Umgebung::Datei_speichern(QWidget* eltern, Dateidialog& dialog)
{
    const Offen offen(*this);
    QFileDialog fd(eltern);
    Einrichten(fd, dialog, QFileDialog::AcceptSave);
    // The three callbacks show the dialog, ask about replacing a file and report a missing folder.
    // They hold references to fd and eltern, so they must not outlive this call. The messages
    // create an Offen of their own while the one above still exists, so these objects have to
    // nest.
    return Speicherziel_waehlen(
        dialog, {[&](const QString& anfang) { return Zeigen(fd, anfang); },
                 [&](const QString& datei) {
                     // Only an explicit Yes permits replacing; closing the question gives Nein.
                     return Meldung(eltern, Symbol::Warnung, Ersetzen_Frage(datei), Knoepfe::Ja_Nein) == Antwort::Ja;
                 },
                 [&](const QString& datei) { Meldung(eltern, Symbol::Warnung, Ordner_fehlt_Meldung(datei), Knoepfe::Ok); }});
}

QStringList Qt_Umgebung::Dateien_oeffnen(QWidget* eltern, Dateidialog& dialog)
{
    const Offen offen(*this);
    QFileDialog fd(eltern);
    Einrichten(fd, dialog, QFileDialog::AcceptOpen);
    // Has to follow Einrichten, which sets the mode for a single file.
    fd.setFileMode(QFileDialog::ExistingFiles);
    const QStringList dateien = Alle_zeigen(fd, dialog.Dateiname);
    // All chosen files are returned, but only the first is kept as the next starting point.
    if (!dateien.isEmpty())
        dialog.Dateiname = dateien.constFirst();
    return dateien;
}

QString Qt_Umgebung::Ordner_waehlen(QWidget* eltern, Dateidialog& dialog)
{
    const Offen offen(*this);
    QFileDialog fd(eltern);
    fd.setFileMode(QFileDialog::Directory);
    fd.setOption(QFileDialog::ShowDirsOnly);
    // Dateiname holds a folder here, so it is opened itself, not split into folder and file name
    // as in Alle_zeigen.
    if (!dialog.Dateiname.isEmpty())
        fd.setDirectory(dialog.Dateiname);
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty())
        return {};
    dialog.Dateiname = fd.selectedFiles().constFirst();
    return dialog.Dateiname;
}

std::optional<QColor> Qt_Umgebung::Farbe_waehlen(QWidget* eltern, const QColor& anfang)
{
    const Offen offen(*this);
    const QColor farbe = QColorDialog::getColor(anfang, eltern);
    // Qt reports cancelling as an invalid colour; it becomes nullopt, so callers can tell it from
    // a choice.
    if (!farbe.isValid())
        return std::nullopt;
    return farbe;
}

void Qt_Umgebung::Drucken(QWidget* eltern, Druckdialog& dialog, const Ausdruck& ausdruck)
{
    // Fetched before Offen is created, so that object spans only the call into the module.
    // Seitenansicht keeps the same order.
    const Druckmodul& modul = Druckmodul_des_Programms();
    const Offen offen(*this);
    modul.Drucken(eltern, dialog, ausdruck);
}

void Qt_Umgebung::Seitenansicht(QWidget* eltern, Druckdialog& dialog, const Ausdruck& ausdruck)
{
    const Druckmodul& modul = Druckmodul_des_Programms();
    const Offen offen(*this);
    modul.Seitenansicht(eltern, dialog, ausdruck);
}

int Qt_Umgebung::Modal_zeigen(QDialog& fenster)
{
    const Offen offen(*this);
    return fenster.exec();
}

QDateTime Qt_Umgebung::Jetzt()
{
    return QDateTime::currentDateTime();
}

quint64 Qt_Umgebung::Zufallssaat()
{
    // The seed is the system clock's tick count; two calls within one tick return the same number.
    return quint64(std::chrono::system_clock::now().time_since_epoch().count());
}

Bildschirmmasse Qt_Umgebung::Bildschirm()
{
    // Measures the screen of the first visible main window found, which may be a second monitor.
    // Until one is visible the primary screen is used, so the application object must already
    // exist.
    for (const QWidget* fenster : QApplication::topLevelWidgets())
        if (qobject_cast<const QMainWindow*>(fenster) && fenster->isVisible() && fenster->screen())
            return Bildschirm_messen(*fenster->screen());
    return Bildschirm_messen(*QGuiApplication::primaryScreen());
}

std::optional<QMargins> Qt_Umgebung::Rahmen(bool maximiert)
{
    return m_rahmen.Rahmen(maximiert);
}

Bildschirmmasse Bildschirm_messen(const QScreen& bildschirm)
{
    // Qt gives sizes in logical pixels; the ratio turns them into device pixels. At a ratio of
    // 1.5, a width of 1280 becomes 1920, a free area of 1280 by 680 becomes 1920 by 1020, and 96
    // dots per inch become 144.
    const double d = bildschirm.devicePixelRatio();
    const QSize frei = bildschirm.availableGeometry().size();
    return {qRound(bildschirm.geometry().width() * d), QSize(qRound(frei.width() * d), qRound(frei.height() * d)),
            bildschirm.logicalDotsPerInch() * d, d};
}
