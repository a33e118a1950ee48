#include "ui/qt_umgebung.h"

#include "data/zeichensatz.h"
#include "ui/ersetzen_fragen.h"
#include "printing/drucker_flaeche.h"
#include "ui/meldungsfenster.h"
#include "ui/seitenansicht.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QMainWindow>
#include <QPrinter>
#include <QScreen>
#include <chrono>

namespace {

// The system's file dialog, which asks before replacing a file as the seam's
// rule says and, when saving, takes only a file in an existing folder.
class Dateiwahl : public QFileDialog {
public:
    Dateiwahl(QWidget* eltern, const Umgebung::Dateidialog& dialog) : QFileDialog(eltern), m_dialog(dialog) {}

protected:
    void accept() override
    {
        const QStringList gewaehlt = selectedFiles();
        if (acceptMode() == AcceptSave && !gewaehlt.isEmpty()) {
            const QFileInfo datei(gewaehlt.constFirst());
            if (!datei.isDir() && !datei.dir().exists()) {
                Meldungsfenster(this, Umgebung::Symbol::Warnung,
                                QStringLiteral("Der Ordner\n%1\nexistiert nicht.").arg(Sichtbar(datei.path())),
                                Umgebung::Knoepfe::Ok)
                    .exec();
                return;
            }
            setOption(DontConfirmOverwrite, !Ersetzen_fragen(m_dialog, datei.filePath()));
        }
        QFileDialog::accept();
    }

private:
    const Umgebung::Dateidialog& m_dialog;
};

QString Datei_waehlen(QWidget* eltern, Umgebung::Dateidialog& dialog, QFileDialog::AcceptMode modus)
{
    Dateiwahl fd(eltern, dialog);
    fd.setAcceptMode(modus);
    fd.setFileMode(modus == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    fd.setNameFilter(dialog.Filter);
    fd.setDefaultSuffix(dialog.Standardendung);
    if (!dialog.Dateiname.isEmpty()) {
        const QFileInfo letzte(dialog.Dateiname);
        fd.setDirectory(letzte.absolutePath());
        fd.selectFile(letzte.fileName());
    }
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty())
        return {};
    dialog.Dateiname = fd.selectedFiles().constFirst();
    return dialog.Dateiname;
}

} // namespace

Umgebung::Antwort Qt_Umgebung::Meldung(QWidget* eltern, Symbol symbol, const QString& text, Knoepfe knoepfe)
{
    Meldungsfenster box(eltern, symbol, text, knoepfe);
    box.exec();
    return box.Antwort();
}

QString Qt_Umgebung::Datei_oeffnen(QWidget* eltern, Dateidialog& dialog)
{
    return Datei_waehlen(eltern, dialog, QFileDialog::AcceptOpen);
}

QString Qt_Umgebung::Datei_speichern(QWidget* eltern, Dateidialog& dialog)
{
    return Datei_waehlen(eltern, dialog, QFileDialog::AcceptSave);
}

std::optional<QColor> Qt_Umgebung::Farbe_waehlen(QWidget* eltern, const QColor& anfang)
{
    const QColor farbe = QColorDialog::getColor(anfang, eltern);
    if (!farbe.isValid())
        return std::nullopt;
    return farbe;
}

void Qt_Umgebung::Drucken(QWidget* eltern, Druckdialog& dialog, const Ausdruck& ausdruck)
{
    if (!dialog.Drucker)
        dialog.Drucker = Neuer_Drucker();
    QPrintDialog druckdialog(dialog.Drucker.get(), eltern);
    if (druckdialog.exec() == QDialog::Accepted)
        Drucken_auf(*dialog.Drucker, ausdruck);
}

void Qt_Umgebung::Seitenansicht(QWidget* eltern, Druckdialog& dialog, const Ausdruck& ausdruck)
{
    Seitenansicht_zeigen(eltern, dialog, ausdruck);
}

int Qt_Umgebung::Modal_zeigen(QDialog& fenster)
{
    return fenster.exec();
}

QDateTime Qt_Umgebung::Jetzt()
{
    return QDateTime::currentDateTime();
}

quint64 Qt_Umgebung::Zufallssaat()
{
    return quint64(std::chrono::system_clock::now().time_since_epoch().count());
}

Bildschirmmasse Qt_Umgebung::Bildschirm()
{
    for (const QWidget* fenster : QApplication::topLevelWidgets())
        if (qobject_cast<const QMainWindow*>(fenster) && fenster->isVisible() && fenster->screen())
            return Bildschirm_messen(*fenster->screen());
    return Bildschirm_messen(*QGuiApplication::primaryScreen());
}

Bildschirmmasse Bildschirm_messen(const QScreen& bildschirm)
{
    const double d = bildschirm.devicePixelRatio();
    const QSize frei = bildschirm.availableGeometry().size();
    return {qRound(bildschirm.geometry().width() * d), QSize(qRound(frei.width() * d), qRound(frei.height() * d)),
            bildschirm.logicalDotsPerInch() * d, d};
}
