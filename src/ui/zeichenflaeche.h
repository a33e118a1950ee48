#pragma once

#include <QPoint>
#include <QString>
#include <functional>

// What a printout draws on: the pages of one print job, in printer pixels.
// The printer puts it on paper; tests record what is drawn where.
class Zeichenflaeche {
public:
    virtual ~Zeichenflaeche() = default;

    // The printable area of a page.
    virtual int Seitenbreite() const = 0;
    virtual int Seitenhoehe() const = 0;

    virtual void Schrift_setzen(const QString& name, int punkte) = 0;
    virtual void Stiftbreite_setzen(int pixel) = 0;
    // One line of text whose top left corner stands at the point.
    virtual void Text(const QPoint& oben_links, const QString& text) = 0;
    virtual void Bewegen(const QPoint& punkt) = 0;
    virtual void Linie_bis(const QPoint& punkt) = 0;
    virtual void Neue_Seite() = 0;

    // The width a text takes in the current font at the given point size.
    virtual int Textbreite(const QString& text, int punkte) const = 0;
    // The height of a line of text at the given point size, from its top to
    // the lowest descender.
    virtual int Zeilenhoehe(int punkte) const = 0;
};

// A whole printout, drawn on the pages of one job. The printer, the preview
// and the tests all run the same one.
using Ausdruck = std::function<void(Zeichenflaeche&)>;
