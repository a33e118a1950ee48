#pragma once

#include "ui/maler_flaeche.h"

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
class Drucker_Flaeche : public Maler_Flaeche {
public:
    // Throws Standardfehler when the job cannot begin (a PDF file that cannot
    // be written, a printer gone).
    explicit Drucker_Flaeche(QPrinter& drucker);

    int Seitenbreite() const override;
    int Seitenhoehe() const override;
    void Neue_Seite() override;

private:
    QFont Schrift(int punkte) const override;

    QPrinter& m_drucker;
};
