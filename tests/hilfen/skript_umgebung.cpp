#include "skript_umgebung.h"

#include "ui/ersetzen_fragen.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

QStringList Skript_Umgebung::Meldungstexte() const
{
    QStringList texte;
    for (const Meldung_gezeigt& m : Meldungen)
        texte << m.text;
    return texte;
}

Umgebung::Antwort Skript_Umgebung::Meldung(QWidget*, Symbol symbol, const QString& text, Knoepfe knoepfe)
{
    Meldungen.append({symbol, text, knoepfe});
    if (knoepfe == Knoepfe::Ok)
        return Antwort::Ok;
    if (Antworten.isEmpty()) {
        Unerwartet << QStringLiteral("Frage ohne Antwort: ") + text;
        return Antwort::Nein;
    }
    return Antworten.dequeue();
}

QString Skript_Umgebung::Datei_waehlen(Dateidialog& dialog)
{
    if (Bei_Dateidialog)
        Bei_Dateidialog();
    if (Dateinamen.isEmpty()) {
        Unerwartet << QStringLiteral("Dateidialog ohne Dateinamen");
        return {};
    }
    const QString name = Dateinamen.dequeue();
    if (!name.isEmpty())
        dialog.Dateiname = name;
    return name;
}

QString Skript_Umgebung::Datei_oeffnen(QWidget*, Dateidialog& dialog)
{
    Oeffnen_Dialoge.append(dialog);
    return Datei_waehlen(dialog);
}

QString Skript_Umgebung::Datei_speichern(QWidget*, Dateidialog& dialog)
{
    Speichern_Dialoge.append(dialog);
    QString name = Datei_waehlen(dialog);
    while (!name.isEmpty() && Ersetzen_fragen(dialog, name)) {
        Ersetzen_Fragen << name;
        if (Antworten.isEmpty())
            Unerwartet << QStringLiteral("Ersetzen ohne Antwort: ") + name;
        else if (Antworten.dequeue() == Antwort::Ja)
            break;
        name = Datei_waehlen(dialog);
    }
    return name;
}

std::optional<QColor> Skript_Umgebung::Farbe_waehlen(QWidget*, const QColor& anfang)
{
    Farbdialog_Anfang.append(anfang);
    if (Farben.isEmpty()) {
        Unerwartet << QStringLiteral("Farbdialog ohne Farbe");
        return std::nullopt;
    }
    return Farben.dequeue();
}

std::unique_ptr<Zeichenflaeche> Skript_Umgebung::Druck_beginnen(QWidget*, Druckdialog&, Ausrichtung ausrichtung)
{
    Druckdialoge << ausrichtung;
    if (Druckerwahl.isEmpty()) {
        Unerwartet << QStringLiteral("Druckdialog ohne Antwort");
        return nullptr;
    }
    if (!Druckerwahl.dequeue())
        return nullptr;
    auto protokoll = std::make_shared<Druckprotokoll>();
    protokoll->seitenbreite = Druckseitenbreite;
    Drucke << protokoll;
    return std::make_unique<Aufzeichnende_Flaeche>(protokoll);
}

int Skript_Umgebung::Modal_zeigen(QDialog& fenster)
{
    Modale_Fenster << fenster.objectName();
    QPointer<QWidget> darunter = QApplication::activeWindow();
    fenster.setResult(QDialog::Rejected);
    // Shown without a modal loop of its own: the script is the user.
    fenster.show();
    if (Fensterschritte.isEmpty())
        Unerwartet << QStringLiteral("Fenster ohne Schritt: ") + fenster.objectName();
    else
        Fensterschritte.dequeue()(fenster);
    if (fenster.isVisible()) {
        Unerwartet << QStringLiteral("Fenster blieb offen: ") + fenster.objectName();
        fenster.hide();
    }
    // As the window system does when a modal window closes.
    if (darunter) {
        darunter->activateWindow();
        if (!QTest::qWaitForWindowActive(darunter))
            Unerwartet << QStringLiteral("Fenster wurde nicht wieder aktiv: ") + darunter->objectName();
    }
    return fenster.result();
}
