#include "ui/zeichen_1252_pruefung.h"

#include "data/zeichensatz.h"

QValidator::State Zeichen_1252_Pruefung::validate(QString& eingabe, int&) const
{
    return In_1252_darstellbar(eingabe) ? Acceptable : Invalid;
}
