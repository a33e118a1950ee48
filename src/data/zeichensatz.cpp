/*
 * Converts between Windows-1252 bytes and QString, one byte for one UTF-16 unit, with a single
 * table for both directions. Reading any byte and writing it back gives the same byte.
 */
#include "data/zeichensatz.h"

#include <array>

namespace {

// Code points of the bytes 0x80 to 0x9F; below and above that range the byte
// value is the code point.
constexpr std::array<char16_t, 32> Bereich_80_9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte for a character, or -1 when Windows-1252 has none.
int Byte_fuer(char16_t zeichen)
{
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return zeichen;
    // U+20AC is entry 0 and gives 0x80; U+0080 itself is in neither the ranges above nor the table
    // and gives -1.
    for (int i = 0; i < int(Bereich_80_9F.size()); ++i)
        if (Bereich_80_9F[i] == zeichen)
            return 0x80 + i;
    return -1;
}

} // namespace

QString Aus_1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text.append(QChar(b >= 0x80 && b <= 0x9F ? Bereich_80_9F[b - 0x80] : char16_t(b)));
    }
    return text;
}

QByteArray Nach_1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const int b = Byte_fuer(c.unicode());
        // A character beyond U+FFFF becomes two "?", one for each surrogate, so the result has as
        // many bytes as the text has units.
        bytes.append(char(b < 0 ? '?' : b));
    }
    return bytes;
}

// Uses the same lookup as Nach_1252, so true means that no "?" would be substituted there.
bool In_1252_darstellbar(const QString& text)
{
    for (QChar c : text)
        if (Byte_fuer(c.unicode()) < 0)
            return false;
    return true;
}

QString Sichtbar(const QString& text)
{
    QString ergebnis = text;
    // Line feeds and tabs count as control characters too.
    for (QChar& c : ergebnis)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = u'?';
    return ergebnis;
}
