#pragma once

#include <QObject>

// The printouts through the real printer surface into PDF files at the
// resolutions of today's printers, read back and rendered by other programs.
class Test_Pdf_Druck : public QObject {
    Q_OBJECT
private slots:
    void Seiten_wie_gelesen_data();
    void Seiten_wie_gelesen();
};
