#pragma once

#include "ui/umgebung.h"

// The seam as the running program has it: Qt's message boxes and dialogs,
// the system clock and the primary screen.
class Qt_Umgebung : public Umgebung {
public:
    Antwort Meldung(QWidget* eltern, Symbol symbol, const QString& text, Knoepfe knoepfe) override;
    QString Datei_oeffnen(QWidget* eltern, Dateidialog& dialog) override;
    QString Datei_speichern(QWidget* eltern, Dateidialog& dialog) override;
    std::optional<QColor> Farbe_waehlen(QWidget* eltern, const QColor& anfang) override;
    void Drucken(QWidget* eltern, Druckdialog& dialog, const Ausdruck& ausdruck) override;
    void Seitenansicht(QWidget* eltern, Druckdialog& dialog, const Ausdruck& ausdruck) override;
    int Modal_zeigen(QDialog& fenster) override;
    QDateTime Jetzt() override;
    quint64 Zufallssaat() override;
    int Bildschirmbreite() override;
    double Pixel_pro_Zoll() override;
};
