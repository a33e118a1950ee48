#include "ui/qt_umgebung.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <chrono>

namespace {

QString Datei_waehlen(QWidget* eltern, Umgebung::Dateidialog& dialog, QFileDialog::AcceptMode modus)
{
    QFileDialog fd(eltern);
    fd.setAcceptMode(modus);
    fd.setFileMode(modus == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    fd.setNameFilter(dialog.Filter);
    fd.setDefaultSuffix(dialog.Standardendung);
    fd.setOption(QFileDialog::DontConfirmOverwrite, !dialog.Ueberschreiben_fragen);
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
    const QMessageBox::Icon icon = symbol == Symbol::Information ? QMessageBox::Information
                                   : symbol == Symbol::Warnung   ? QMessageBox::Warning
                                                                 : QMessageBox::Critical;
    const QMessageBox::StandardButtons buttons =
        knoepfe == Knoepfe::Ok ? QMessageBox::Ok : QMessageBox::Yes | QMessageBox::No;
    QMessageBox box(icon, QApplication::applicationDisplayName(), text, buttons, eltern);
    if (knoepfe == Knoepfe::Ja_Nein) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("&Ja"));
        box.button(QMessageBox::No)->setText(QStringLiteral("&Nein"));
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Antwort::Ja;
    case QMessageBox::No:
        return Antwort::Nein;
    default:
        return Antwort::Ok;
    }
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

bool Qt_Umgebung::Drucker_waehlen(QWidget* eltern, QPrinter& drucker)
{
    QPrintDialog dialog(&drucker, eltern);
    return dialog.exec() == QDialog::Accepted;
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

int Qt_Umgebung::Bildschirmbreite()
{
    return QGuiApplication::primaryScreen()->geometry().width();
}

double Qt_Umgebung::Pixel_pro_Zoll()
{
    return QGuiApplication::primaryScreen()->logicalDotsPerInch();
}
