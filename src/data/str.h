#pragma once

#include "data/zeichensatz.h"

#include <QString>
#include <algorithm>
#include <cstring>

// A length-prefixed text field of capacity N as it lies in the files: one
// length byte, then N character bytes in Windows-1252. Only the first
// `laenge` characters count; the bytes behind them are kept as they are.
template <int N>
struct Str {
    unsigned char laenge;
    char zeichen[N];
};
static_assert(sizeof(Str<100>) == 101 && alignof(Str<100>) == 1);
static_assert(sizeof(Str<2>) == 3);

template <int N>
QByteArray Bytes(const Str<N>& s)
{
    // A damaged length byte may claim more than the field holds.
    return QByteArray(s.zeichen, std::min<int>(s.laenge, N));
}

template <int N>
QString Text(const Str<N>& s)
{
    return Aus_1252(Bytes(s));
}

// Stores the first N characters of the text; bytes behind them stay as they are.
template <int N>
void Setzen(Str<N>& s, const QString& text)
{
    const QByteArray bytes = Nach_1252(text.left(N));
    s.laenge = static_cast<unsigned char>(bytes.size());
    std::memcpy(s.zeichen, bytes.constData(), bytes.size());
}

// Copies a field's significant characters into a field of another capacity.
template <int N, int M>
void Setzen(Str<N>& ziel, const Str<M>& quelle)
{
    const QByteArray bytes = Bytes(quelle).left(N);
    ziel.laenge = static_cast<unsigned char>(bytes.size());
    std::memcpy(ziel.zeichen, bytes.constData(), bytes.size());
}
