#include "ui/seitenansicht.h"

#include "data/standardfehler.h"
#include "ui/drucker_flaeche.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <exception>

namespace {

// Every printout is portrait, so the preview offers no other orientation.
void Ausrichtung_verbergen(QPrintPreviewDialog& vorschau)
{
    const QString hoch = QCoreApplication::translate("QPrintPreviewDialog", "Portrait");
    const QString quer = QCoreApplication::translate("QPrintPreviewDialog", "Landscape");
    for (QAction* aktion : vorschau.findChildren<QAction*>())
        if (aktion->text() == hoch || aktion->text() == quer)
            aktion->setVisible(false);
}

} // namespace

void Seitenansicht_zeigen(QWidget* eltern, Umgebung::Druckdialog& dialog, const Ausdruck& ausdruck)
{
    const std::shared_ptr<QPrinter> drucker = dialog.Drucker ? dialog.Drucker : Neuer_Drucker();
    // The preview's page setup changes the printer at once; a preview closed
    // without printing puts it back.
    const QPageLayout vorher = drucker->pageLayout();
    drucker->setPageOrientation(QPageLayout::Portrait);

    QPrintPreviewDialog vorschau(drucker.get(), eltern);
    vorschau.setWindowTitle(QStringLiteral("Seitenansicht"));
    // Maximised like the program's own windows, so the pages can be read.
    vorschau.setWindowState(Qt::WindowMaximized);
    Ausrichtung_verbergen(vorschau);
    // The preview draws its pages, and a print from it draws them again, in
    // the toolkit's event handling: a failure is carried out of it.
    std::exception_ptr fehler;
    QObject::connect(&vorschau, &QPrintPreviewDialog::paintRequested, &vorschau, [&](QPrinter* auf) {
        try {
            Drucken_auf(*auf, ausdruck);
        } catch (const Standardfehler&) {
            fehler = std::current_exception();
        }
    });
    const bool gedruckt = vorschau.exec() == QDialog::Accepted;
    if (gedruckt)
        dialog.Drucker = drucker;
    else
        drucker->setPageLayout(vorher);
    if (fehler)
        std::rethrow_exception(fehler);
}
