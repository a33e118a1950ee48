#pragma once

#include "ui/zeichenflaeche.h"

#include <QPainter>
#include <QPainterPath>
#include <memory>

class QPrinter;

// A printer at its full resolution that collates copies, as the print
// dialogs start with.
std::shared_ptr<QPrinter> Neuer_Drucker();

// Prints the printout on the printer as one job, in portrait as every
// printout of the program is. Throws Standardfehler when the job cannot begin.
void Drucken_auf(QPrinter& drucker, const Ausdruck& ausdruck);

// A printout on a printer (or a PDF file): the print job begins with it and
// ends with it. Positions are pixels of the printable area.
class Drucker_Flaeche : public Zeichenflaeche {
public:
    // Throws Standardfehler when the job cannot begin (a PDF file that cannot
    // be written, a printer gone).
    explicit Drucker_Flaeche(QPrinter& drucker);
    ~Drucker_Flaeche() override;

    int Seitenbreite() const override;
    int Seitenhoehe() const override;
    void Schrift_setzen(const QString& name, int punkte) override;
    void Stiftbreite_setzen(int pixel) override;
    void Text(const QPoint& oben_links, const QString& text) override;
    void Bewegen(const QPoint& punkt) override;
    void Linie_bis(const QPoint& punkt) override;
    void Neue_Seite() override;
    int Textbreite(const QString& text, int punkte) const override;
    int Zeilenhoehe(int punkte) const override;

private:
    // Draws the lines gathered since the last move.
    void Linienzug_zeichnen();

    QPrinter& m_drucker;
    QPainter m_maler;
    // Lines drawn one after another form one line with joined corners, so a
    // tick box is closed at every corner, and a line ends at its end point.
    QPainterPath m_linienzug;
};
