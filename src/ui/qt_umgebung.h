#pragma once

#include "ui/rahmenmessung.h"
#include "ui/umgebung.h"

// The seam as the running program has it: Qt's message boxes and dialogs,
// the system clock and the screen.
class Qt_Umgebung : public Umgebung {
public:
    Antwort Meldung(QWidget* eltern, Symbol symbol, const QString& text, Knoepfe knoepfe) override;
    QString Datei_oeffnen(QWidget* eltern, Dateidialog& dialog) override;
    QString Datei_speichern(QWidget* eltern, Dateidialog& dialog) override;
    QStringList Dateien_oeffnen(QWidget* eltern, Dateidialog& dialog) override;
    QString Ordner_waehlen(QWidget* eltern, Dateidialog& dialog) override;
    std::optional<QColor> Farbe_waehlen(QWidget* eltern, const QColor& anfang) override;
    void Drucken(QWidget* eltern, Druckdialog& dialog, const Ausdruck& ausdruck) override;
    void Seitenansicht(QWidget* eltern, Druckdialog& dialog, const Ausdruck& ausdruck) override;
    int Modal_zeigen(QDialog& fenster) override;
    QDateTime Jetzt() override;
    quint64 Zufallssaat() override;
    Bildschirmmasse Bildschirm() override;
    std::optional<QMargins> Rahmen(bool maximiert) override;

private:
    Rahmenmessung m_rahmen;
};

class QScreen;
// A screen as the program's scaling sees it: the toolkit has already scaled
// every window by its device pixel ratio, and the program's own scaling comes
// on top of that, so it needs the screen as it really is: its width and work
// area in device pixels and its density before that scaling (120 at large size).
Bildschirmmasse Bildschirm_messen(const QScreen& bildschirm);
