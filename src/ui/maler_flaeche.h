#pragma once

#include "ui/zeichenflaeche.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

class QPaintDevice;

// A canvas on anything a QPainter paints on: the printer, or a window that
// shows what a printout draws. Positions are pixels of the device; how
// large a point is and how large a page, the kind of device says.
class Maler_Flaeche : public Zeichenflaeche {
public:
    ~Maler_Flaeche() override;

    void Schrift_setzen(const QString& name, int punkte) override;
    void Stiftbreite_setzen(int pixel) override;
    void Text(const QPoint& oben_links, const QString& text) override;
    void Bewegen(const QPoint& punkt) override;
    void Linie_bis(const QPoint& punkt) override;
    int Textbreite(const QString& text, int punkte) const override;
    int Zeilenhoehe(int punkte) const override;

protected:
    // Begins painting on the device; whether it could, `m_maler` tells.
    explicit Maler_Flaeche(QPaintDevice& geraet);
    // The printer font, "Arial", of the given size on this device.
    virtual QFont Schrift(int punkte) const = 0;
    // Draws the lines gathered since the last move.
    void Linienzug_zeichnen();

    QPaintDevice& m_geraet;
    QPainter m_maler;

private:
    // Lines drawn one after another form one line with joined corners, so a
    // tick box is closed at every corner, and a line ends at its end point.
    QPainterPath m_linienzug;
};

// A page on the screen, as wide as the widget it paints: a point is as large
// as on paper whose printable width is 8 inches, as the printouts are laid
// out, so the screen shows the page's picture at the widget's width.
class Bildschirm_Flaeche : public Maler_Flaeche {
public:
    // Only inside the widget's paint event.
    Bildschirm_Flaeche(QWidget& fenster, int seitenhoehe);

    int Seitenbreite() const override;
    int Seitenhoehe() const override { return m_seitenhoehe; }
    void Neue_Seite() override {}

private:
    QFont Schrift(int punkte) const override;
    int m_breite;
    int m_seitenhoehe;
};
