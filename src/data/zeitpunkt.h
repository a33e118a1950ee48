#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The date in the system's short format, the time in its long format without
// the time zone.
QString Datum_Text(const QDateTime& jetzt, const QLocale& gebietsschema = QLocale::system());
QString Zeit_Text(const QDateTime& jetzt, const QLocale& gebietsschema = QLocale::system());

// The date-time text of a recorded game: the short date, the separator, the
// long time without its time zone, cut to the 20 characters of the field that
// keeps it. The result table separates with "-", the log with "--".
QString Zeitpunkt_Text(const QDateTime& jetzt, const QString& trenner,
                       const QLocale& gebietsschema = QLocale::system());
