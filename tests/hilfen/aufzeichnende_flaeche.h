#pragma once

#include "ui/zeichenflaeche.h"

#include <QList>
#include <QStringList>
#include <memory>

// One thing a printout drew: a text with its top left corner, or a line.
struct Gezeichnet {
    enum class Art { Text, Linie };
    Art art;
    int seite;        // from 1
    QPoint von, bis;  // a text stands at `von`
    QString text;
    QString schrift;
    int punkte;
    int stift;

    bool operator==(const Gezeichnet&) const = default;
};

// What a print job drew, page by page, at printer pixels.
struct Druckprotokoll {
    int seitenbreite = 2400;
    int seitenhoehe = 3400;
    int seiten = 1;
    bool beendet = false;
    QList<Gezeichnet> zeichnungen;

    QList<Gezeichnet> Auf_Seite(int seite) const;
    QList<Gezeichnet> Texte() const;
    QList<Gezeichnet> Linien() const;
    // The first text drawn that is exactly this one; a missing one ends the test run.
    Gezeichnet Text(const QString& text) const;
    QStringList Texte_auf_Seite(int seite) const;
};

// An empty record of a job on portrait pages of the given printable width,
// as tall as the printable area of A4 is for that width.
std::shared_ptr<Druckprotokoll> Neues_Druckprotokoll(int seitenbreite);

// A drawing surface that records: the printouts' layout is checked in printer
// pixels, without a printer. Texts are measured in the printer font at a
// resolution that puts 8 inches across the printable width.
class Aufzeichnende_Flaeche : public Zeichenflaeche {
public:
    explicit Aufzeichnende_Flaeche(std::shared_ptr<Druckprotokoll> protokoll);
    ~Aufzeichnende_Flaeche() override;

    int Seitenbreite() const override { return m_protokoll->seitenbreite; }
    int Seitenhoehe() const override { return m_protokoll->seitenhoehe; }
    void Schrift_setzen(const QString& name, int punkte) override;
    void Stiftbreite_setzen(int pixel) override { m_stift = pixel; }
    void Text(const QPoint& oben_links, const QString& text) override;
    void Bewegen(const QPoint& punkt) override { m_bei = punkt; }
    void Linie_bis(const QPoint& punkt) override;
    void Neue_Seite() override { ++m_protokoll->seiten; }
    int Textbreite(const QString& text, int punkte) const override;
    int Zeilenhoehe(int punkte) const override;

private:
    std::shared_ptr<Druckprotokoll> m_protokoll;
    QString m_schrift;
    int m_punkte = 0;
    int m_stift = 1;
    QPoint m_bei;
};
