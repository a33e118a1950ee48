#pragma once

#include "printing/zeichenflaeche.h"

#include <QPainter>

class QPrinter;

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

private:
    QPrinter& m_drucker;
    QPainter m_maler;
    QPoint m_stift_bei;
};
