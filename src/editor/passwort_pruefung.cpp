/*
 * Qt calls validate() at an edit of the field; it refuses the text or rewrites it together with
 * the cursor position.
 */
#include "editor/passwort_pruefung.h"

#include "data/zeichensatz.h"
#include "editor/passwortsatz.h"
#include "ui/zeichen_1252_pruefung.h"

Passwort_Pruefung::Passwort_Pruefung(Feld feld, QObject* eltern) : QValidator(eltern), m_feld(feld)
{
}

QValidator::State Passwort_Pruefung::validate(QString& eingabe, int& position) const
{
    Zusammensetzen(eingabe, position);
    if (!In_1252_darstellbar(eingabe) || !In_1252_darstellbar(Wie_eingegeben(eingabe)))
        return Invalid;
    if (m_feld == Feld::Eingabe) {
        // A capital may be longer than its letter ("ß" gives "SS").
        position = int(Wie_eingegeben(eingabe.left(position)).size());
        eingabe = Wie_eingegeben(eingabe);
    } else if (m_feld == Feld::Neues_Passwort) {
        // Counted before the removal, while the dashes are still there: in "ab-c" the cursor moves
        // from 3 to 2.
        position -= int(eingabe.left(position).count(u'-'));
        eingabe.remove(u'-');
    }
    return Acceptable;
}
