#pragma once

// The results' file formats as a second, independent implementation: records
// are built and taken apart byte by byte from the documented offsets, never
// through the program's own structures, so that a layout fault shows up.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

namespace formate {

constexpr int Eintragslaenge = 156;
constexpr int Satzlaenge = 547;
constexpr int Ergebnisdateilaenge = 41 * Satzlaenge; // 22,427

// A str[n] field: the length byte, the characters, zeros behind them.
inline QByteArray Feld(int n, const QByteArray& zeichen)
{
    Q_ASSERT(zeichen.size() <= n);
    return char(zeichen.size()) + zeichen + QByteArray(n - zeichen.size(), '\0');
}

// The significant characters of the str field at `stelle`.
inline QByteArray Feld_lesen(const QByteArray& bytes, qsizetype stelle)
{
    return bytes.mid(stelle + 1, uchar(bytes.at(stelle)));
}

// Windows-1252 of a text with no characters beyond Latin-1, where both agree.
inline QByteArray Latin(const QString& text)
{
    return text.toLatin1();
}

inline QByteArray Le32(qint32 wert)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(wert, bytes.data());
    return bytes;
}

inline qint32 Le32_lesen(const QByteArray& bytes, qsizetype stelle)
{
    return qFromLittleEndian<qint32>(bytes.constData() + stelle);
}

// One log entry: name at 0, time at 21, 2 reserved bytes at 42, points at 44
// and 48, topic at 52, 3 reserved bytes at 153.
struct Eintrag {
    QByteArray name, zeit;
    qint32 punkte = 0, moeglich = 0;
    QByteArray thema;
    QByteArray reserviert = QByteArray(5, '\0'); // bytes 42, 43, 153, 154, 155

    QByteArray Bytes() const
    {
        const QByteArray b = Feld(20, name) + Feld(20, zeit) + reserviert.left(2) + Le32(punkte) + Le32(moeglich)
                             + Feld(100, thema) + reserviert.mid(2);
        Q_ASSERT(b.size() == Eintragslaenge);
        return b;
    }

    static Eintrag Aus(const QByteArray& b)
    {
        Q_ASSERT(b.size() == Eintragslaenge);
        return {Feld_lesen(b, 0), Feld_lesen(b, 21), Le32_lesen(b, 44), Le32_lesen(b, 48), Feld_lesen(b, 52),
                b.mid(42, 2) + b.mid(153, 3)};
    }

    bool operator==(const Eintrag&) const = default;
};

// Old entries, each with reserved bytes of its own that a copy must keep.
inline Eintrag Alt(int k)
{
    const auto b = [k](int d) { return char((k + d) % 251 + 1); };
    return {"Alt " + QByteArray::number(k), "01.01.26--10:00:" + QByteArray::number(k % 60), k, 4 * k,
            "Thema " + QByteArray::number(k), QByteArray() + b(0) + b(1) + b(2) + b(3) + b(4)};
}

inline QList<Eintrag> Alte(int von, int bis)
{
    QList<Eintrag> liste;
    for (int k = von; k <= bis; ++k)
        liste << Alt(k);
    return liste;
}

inline QByteArray Protokoll(const QList<Eintrag>& eintraege)
{
    QByteArray bytes;
    for (const Eintrag& e : eintraege)
        bytes += e.Bytes();
    return bytes;
}

// A result record: five str[100] at 0, 101, 202, 303, 404; four truth values
// str[2] at 505, 508, 511, 514; four choices at 517 to 526; the place label
// str[8] at 529 and the number label at 538. The header uses the five texts
// for name, topic, time, points and possible points.
struct Satzbild {
    QList<QByteArray> texte = QList<QByteArray>(5);
    QList<QByteArray> wahr = QList<QByteArray>(4);
    QList<QByteArray> wahl = QList<QByteArray>(4);
    QByteArray platz, nummer;

    QByteArray Bytes() const
    {
        QByteArray b;
        for (const QByteArray& t : texte)
            b += Feld(100, t);
        for (const QByteArray& w : wahr)
            b += Feld(2, w);
        for (const QByteArray& w : wahl)
            b += Feld(2, w);
        b += Feld(8, platz) + Feld(8, nummer);
        Q_ASSERT(b.size() == Satzlaenge);
        return b;
    }

    static Satzbild Aus(const QByteArray& b)
    {
        Q_ASSERT(b.size() == Satzlaenge);
        Satzbild s;
        for (int k = 0; k < 5; ++k)
            s.texte[k] = Feld_lesen(b, 101 * k);
        for (int k = 0; k < 4; ++k) {
            s.wahr[k] = Feld_lesen(b, 505 + 3 * k);
            s.wahl[k] = Feld_lesen(b, 517 + 3 * k);
        }
        s.platz = Feld_lesen(b, 529);
        s.nummer = Feld_lesen(b, 538);
        return s;
    }

    bool operator==(const Satzbild&) const = default;
};

inline Satzbild Kopfsatz(const QByteArray& name, const QByteArray& thema, const QByteArray& zeit,
                             const QByteArray& punkte, const QByteArray& moeglich)
{
    Satzbild kopf;
    kopf.texte = {name, thema, zeit, punkte, moeglich};
    return kopf;
}

// Record r (0 = header) of a result file.
inline Satzbild Satz_lesen(const QByteArray& datei, int r)
{
    return Satzbild::Aus(datei.mid(qsizetype(r) * Satzlaenge, Satzlaenge));
}

// The header, the records given, empty records up to 40.
inline QByteArray Ergebnisdatei(const Satzbild& kopf, const QList<Satzbild>& saetze)
{
    QByteArray bytes = kopf.Bytes();
    for (const Satzbild& s : saetze)
        bytes += s.Bytes();
    for (qsizetype r = saetze.size(); r < 40; ++r)
        bytes += Satzbild().Bytes();
    return bytes;
}

} // namespace formate
