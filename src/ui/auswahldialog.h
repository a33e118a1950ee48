#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;
class Umgebung;

// One of the choices of a choice dialog, with a line that explains it.
struct Auswahl_Eintrag {
    QString Text;
    QString Erklaerung;
};

// Asks for one of the entries in a small modal dialog shown through the
// seam: a question, the entries as round buttons (named `name` + "_0",
// "_1", ...) each above its explanation, OK ("BitBtn1") and Abbrechen
// ("BitBtn2"). The first entry is chosen at the start and has the focus, so
// that the arrow keys choose and Return takes the choice. Many entries scroll.
// The entry chosen, or nothing when the dialog was cancelled or closed.
std::optional<int> Auswahl_treffen(Umgebung& umgebung, QWidget* eltern, const QString& name, const QString& titel,
    const QString& frage, const std::vector<Auswahl_Eintrag>& eintraege);
