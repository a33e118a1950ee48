#pragma once

#include <QByteArray>
#include <QString>

// Texts are stored in Windows-1252. The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D
// have no character there; they map to the control characters of the same
// number, so that every byte value survives a read and a write unchanged.
QString Aus_1252(const QByteArray& bytes);
QByteArray Nach_1252(const QString& text);

// True when every character of the text has a byte in Windows-1252.
bool In_1252_darstellbar(const QString& text);

// Text from outside (a damaged file, a file name) quoted in a message or a
// caption: control and format characters, which would break the line or hide
// themselves, become a visible "?".
QString Sichtbar(const QString& text);
