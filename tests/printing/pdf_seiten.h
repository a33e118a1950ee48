#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

// A PDF file's pages as other programs read and show them: the words with
// their boxes as pdftotext finds them, and the page as pdftoppm renders it.
// Positions are in points from the top left corner of the paper.
struct Pdf_Wort {
    QRectF rahmen;
    QString text;
};

// A horizontal line found on the rendered page, and the weight it shows
// with: the ink across it, in points.
struct Pdf_Linie {
    double links, rechts, oben, unten;
    double staerke;
};

struct Pdf_Seite {
    QSizeF groesse;
    // Line by line from the top, each line from the left.
    QList<Pdf_Wort> woerter;
    // Grey, one byte a pixel, at `Bild_dpi`. A line thinner than a pixel
    // shows as one pixel as grey as it is thin.
    QImage bild;

    QString Text() const;
    int Anzahl(const QString& wort) const;
    // Thin lines across at least half the page's width, with no ink right
    // above or below them (which a row of touching letters would have).
    QList<Pdf_Linie> Waagrechte_Linien() const;
    // The page area with ink in the rendered picture, in points.
    QRectF Bedruckt() const;
};

constexpr int Bild_dpi = 100;

// Reads the file with pdftotext -bbox and renders it with pdftoppm; a failing
// program ends the test run.
QList<Pdf_Seite> Pdf_lesen(const QString& datei);
