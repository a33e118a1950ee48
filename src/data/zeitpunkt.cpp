/*
 * Formats a date and a time by a locale's own patterns and joins them into one short text. The
 * time pattern is stripped of its zone letters first, because Qt would otherwise print the zone
 * with the time.
 */
#include "data/zeitpunkt.h"

namespace {

// The long time format without its time-zone part ("t", also in brackets as
// some locales write it) and the blank that separated it.
QString Ohne_Zeitzone(const QString& format)
{
    QString ergebnis;
    bool zitiert = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'')
            zitiert = !zitiert;
        // Quoted parts of the pattern are literal text, so a "t" inside them stays.
        if (zitiert || c != u't') {
            ergebnis += c;
            continue;
        }
        while (i + 1 < format.size() && format[i + 1] == u't')
            ++i;
        if (ergebnis.endsWith(u'(') && i + 1 < format.size() && format[i + 1] == u')') {
            ergebnis.chop(1);
            ++i;
        }
        // "HH:mm:ss t" ends as "HH:mm:ss". In "t HH:mm" nothing stands before the zone, so the
        // blank behind it goes instead.
        if (!ergebnis.isEmpty() && ergebnis.back().isSpace())
            ergebnis.chop(1);
        else
            while (i + 1 < format.size() && format[i + 1].isSpace())
                ++i;
    }
    return ergebnis;
}

} // namespace

QString Datum_Text(const QDateTime& jetzt, const QLocale& gebietsschema)
{
    return gebietsschema.toString(jetzt.date(), QLocale::ShortFormat);
}

QString Zeit_Text(const QDateTime& jetzt, const QLocale& gebietsschema)
{
    return gebietsschema.toString(jetzt.time(), Ohne_Zeitzone(gebietsschema.timeFormat(QLocale::LongFormat)));
}

QString Zeitpunkt_Text(const QDateTime& jetzt, const QString& trenner, const QLocale& gebietsschema)
{
    // "01.02.2024--12:34:56" fills the 20 characters exactly; a longer format loses its end.
    return (Datum_Text(jetzt, gebietsschema) + trenner + Zeit_Text(jetzt, gebietsschema)).left(20);
}
