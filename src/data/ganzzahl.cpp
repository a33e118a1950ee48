/*
 * Turns decimal text into an int digit by digit; both entry points share one routine and differ
 * only in whether a leading minus is taken.
 */
#include "data/ganzzahl.h"

#include "data/standardfehler.h"

#include <limits>

namespace {

int Umwandeln(const QString& text, bool vorzeichen_erlaubt)
{
    const bool negativ = vorzeichen_erlaubt && text.startsWith(u'-');
    const QStringView ziffern = QStringView(text).mid(negativ ? 1 : 0);
    if (ziffern.isEmpty())
        throw Standardfehler::Kein_Integer(text);
    qint64 wert = 0;
    for (QChar c : ziffern) {
        if (c < u'0' || c > u'9')
            throw Standardfehler::Kein_Integer(text);
        wert = wert * 10 + (c.unicode() - u'0');
        // Checked after each digit, so wert cannot overflow. The bound is one above the int
        // maximum to let "-2147483648" through; without the minus, the check below rejects that
        // number.
        if (wert > qint64(std::numeric_limits<int>::max()) + 1)
            throw Standardfehler::Kein_Integer(text);
    }
    wert = negativ ? -wert : wert;
    if (wert > std::numeric_limits<int>::max())
        throw Standardfehler::Kein_Integer(text);
    return int(wert);
}

} // namespace

int Ganzzahl(const QString& text)
{
    return Umwandeln(text, true);
}

int Anzahl_aus_Text(const QString& text)
{
    return Umwandeln(text, false);
}
