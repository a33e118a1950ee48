#pragma once

#include "editor/aufgaben_bearbeiten.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Questions out of the learning platform's exchange files, Moodle XML and
// GIFT. A question becomes a task when it has exactly four statements that
// are each true or false: the types "mtf" and "kprime" with four rows, and
// multiple choice (one answer or several) with four answers, an answer with
// a positive grade being true. Texts are taken as plain text (see
// HTML_als_Text) and must fit the editor's fields.
struct Moodle_Frage {
    QString Name;
    // The category path the file puts it in; empty before any category.
    QString Kategorie;
    // The task, when the question fits.
    std::optional<Aufgabentexte> Aufgabe;
    // Why it does not.
    QString Grund;
};

struct Gelesene_Moodle_Datei {
    std::vector<Moodle_Frage> Fragen;
    // Why the file as a whole cannot be read; then it has no questions.
    QString Fehler;
};

// Moodle XML, read with the XML reader: a file with a document type
// declaration (and with it any entity of its own) is refused.
Gelesene_Moodle_Datei Moodle_XML_lesen(const QByteArray& datei);
// GIFT in UTF-8, read by the platform's rules: questions apart by blank
// lines, lines beginning with "//" left out, "\" before a reserved character.
Gelesene_Moodle_Datei Gift_lesen(const QByteArray& datei);
// XML when the file begins with "<" (after a byte-order mark and blanks),
// otherwise GIFT.
Gelesene_Moodle_Datei Moodle_Datei_lesen(const QByteArray& datei);

// A file of the platform's question bank never comes near this size, even
// with its pictures; anything larger is refused before it is read whole.
constexpr qint64 Groesste_Moodle_Datei = 32 * 1024 * 1024;
// Reads the file; errors in reading it throw Standardfehler.
Gelesene_Moodle_Datei Moodle_Datei_oeffnen(const QString& pfad);

// The questions of one category, in the order of the file.
struct Moodle_Kategorie {
    QString Pfad;
    std::vector<Aufgabentexte> Aufgaben;
    // Each question not taken: „name“: reason.
    QStringList Nicht_genommen;
};

// The file's categories in the order they first appear.
std::vector<Moodle_Kategorie> Kategorien(const Gelesene_Moodle_Datei& datei);

// The last name of a category path, as the platform shows it ("//" is a
// slash inside a name); the context ("$course$") and "top" are no names:
// empty when the path holds no other.
QString Kategoriename(const QString& pfad);
// The path as a teacher reads it: its names joined by " / ".
QString Kategorie_lesbar(const QString& pfad);

// "1 passende Frage", "3 passende Fragen".
QString Passende_Fragen(qsizetype anzahl);
// The message listing the questions of a category not taken, before the
// teacher decides to take the fitting ones.
QString Nicht_genommen_Text(const QString& datei, const Moodle_Kategorie& kategorie);
// The message for a category with more fitting questions than a set holds.
QString Zu_viele_Text(const Moodle_Kategorie& kategorie);
// The message for a file without a question that fits.
QString Keine_passende_Text(const QString& datei, const Gelesene_Moodle_Datei& gelesen);
