/*
 * Composes the input first and then accepts it only if Windows-1252 can hold it.
 */
#include "ui/zeichen_1252_pruefung.h"

#include "data/zeichensatz.h"

#include <utility>

QValidator::State Zeichen_1252_Pruefung::validate(QString& eingabe, int& position) const
{
    Zusammensetzen(eingabe, position);
    return In_1252_darstellbar(eingabe) ? Acceptable : Invalid;
}

void Zusammensetzen(QString& eingabe, int& position)
{
    QString zusammengesetzt = eingabe.normalized(QString::NormalizationForm_C);
    if (zusammengesetzt == eingabe)
        return;
    // Composing the part before the cursor alone gives its new place: behind "a" and U+0308 it
    // goes from 2 to 1.
    position = int(eingabe.left(position).normalized(QString::NormalizationForm_C).size());
    eingabe = std::move(zusammengesetzt);
}
