// Task data: the code page, text fields, numbers as text, the standard error
// messages, file access, the task-set file in both layouts and the sample set.
//
// Expected file contents are built here byte by byte from the record layout,
// not from the program's own structures, so that a layout fault shows up.

#include "data/arbeitsordner.h"
#include "data/aufgabensatz.h"
#include "data/aufgabensatz_dokument.h"
#include "data/dateizugriff.h"
#include "data/ganzzahl.h"
#include "data/standardfehler.h"
#include "data/str.h"
#include "data/zeichensatz.h"

#include "testlauf.h"
#include "testordner.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Header and tasks share one record size: five fields of 1 + 100 bytes and a 32-byte set, 5 * 101
// + 32 = 537.
constexpr int Satzlaenge = 537;
// The same record with fields of 1 + 60 bytes: 5 * 61 + 32 = 337.
constexpr int Satzlaenge_alt = 337;
// The header counts as record 0 in front of 40 tasks, so task t starts at t * 537.
constexpr int Dateilaenge = 41 * Satzlaenge; // 22,017

// A str[n] field as it lies in a file: the length byte, the characters, zeros.
QByteArray Feld(int n, const QByteArray& zeichen)
{
    // The field has no room for more than n characters. A longer text would shift every offset
    // behind it, so the assertion stops such a test value in a debug build.
    Q_ASSERT(zeichen.size() <= n);
    // The result is n + 1 bytes long. Feld(100, "40") gives the byte 2, the characters '4' and
    // '0', and 98 zeros, 101 bytes in all.
    return char(zeichen.size()) + zeichen + QByteArray(n - zeichen.size(), '\0');
}

// Windows-1252 bytes of a text with no characters beyond Latin-1 (umlauts, ß);
// there both code pages agree, so this needs nothing of the program's codec.
QByteArray Latin(const QString& text)
{
    // A text with € must not come through here: Latin-1 has no such character, while the code page
    // holds it at 0x80.
    return text.toLatin1();
}

// A task as plain bytes, free of either layout: Satz and Satz_alt turn the same value into a
// record of 537 or 337 bytes.
struct Testaufgabe {
    QByteArray anfang;
    QByteArray enden[4];
    // Ending k is bit k, and bit 0 belongs to no ending. 22 = 2 + 4 + 16 therefore marks the
    // endings 1, 2 and 4 as true. The other 31 bytes of the set are written as zeros by both
    // builders.
    unsigned char wahr = 0; // byte 0 of the truth set
};

// Puts the mark into all five texts, so that a field or a task read from the wrong place gives a
// different text. For Satz_alt the mark may have at most 53 characters, since "Anfang " takes 7 of
// the 60.
Testaufgabe Aufgabe_mit(const QByteArray& kennung, unsigned char wahr)
{
    return {"Anfang " + kennung,
            {"Ende 1 " + kennung, "Ende 2 " + kennung, "Ende 3 " + kennung, "Ende 4 " + kennung},
            wahr};
}

// Current layout: five str[100] at 0, 101, 202, 303, 404 and the set at 505.
QByteArray Satz(const Testaufgabe& a)
{
    // The order of the appends is the layout: the beginning at 0, ending k at 101 * k, then the
    // truth byte at 505 with 31 zeros behind it.
    QByteArray s = Feld(100, a.anfang);
    for (const QByteArray& ende : a.enden)
        s += Feld(100, ende);
    s += char(a.wahr) + QByteArray(31, '\0');
    Q_ASSERT(s.size() == Satzlaenge);
    return s;
}

// A header record with the topic at 0 and the count, as text, at 101. The 335 bytes behind fill it
// up to the length of a task: 101 + 101 + 335 = 537. The count is passed as text so that tests can
// also write invalid ones.
QByteArray Kopf(const QByteArray& thema, const QByteArray& anzahl)
{
    return Feld(100, thema) + Feld(100, anzahl) + QByteArray(335, '\0');
}

// Older layout: five str[60] at 0, 61, 122, 183, 244 and the set at 305.
QByteArray Satz_alt(const Testaufgabe& a)
{
    // The same five fields at a distance of 61 bytes, which puts the truth byte at 5 * 61 = 305.
    QByteArray s = Feld(60, a.anfang);
    for (const QByteArray& ende : a.enden)
        s += Feld(60, ende);
    s += char(a.wahr) + QByteArray(31, '\0');
    Q_ASSERT(s.size() == Satzlaenge_alt);
    return s;
}

// The older header has its count at 61. Behind it lie the space of three unused fields and of a
// set, 3 * 61 + 32 = 215 zeros, so that it is as long as an older task: 61 + 61 + 215 = 337.
QByteArray Kopf_alt(const QByteArray& thema, const QByteArray& anzahl)
{
    return Feld(60, thema) + Feld(60, anzahl) + QByteArray(3 * 61 + 32, '\0');
}

// Copies the set's memory as it stands, bytes behind a text's length included. The copy is
// independent of the set, so an image taken before a call can be compared with the set after it.
QByteArray Abbild(const Aufgabensatz& satz)
{
    return QByteArray(reinterpret_cast<const char*>(&satz), sizeof satz);
}

// The first byte where two images differ, told by record and offset; empty
// when they are equal.
QString Unterschied(const QByteArray& ist, const QByteArray& soll)
{
    // Sizes are compared first, because the loop indexes both images with the same i.
    if (ist.size() != soll.size())
        return QStringLiteral("%1 Bytes statt %2").arg(ist.size()).arg(soll.size());
    // Byte 1042 is told as record 1, offset 505, since 1042 = 537 + 505. When a caller passes a
    // part cut out with mid(), the record number counts from the start of that part, not from the
    // start of the file.
    for (qsizetype i = 0; i < ist.size(); ++i)
        if (ist[i] != soll[i])
            return QStringLiteral("Satz %1, Stelle %2: %3 statt %4")
                .arg(i / Satzlaenge)
                .arg(i % Satzlaenge)
                .arg(int(uchar(ist[i])))
                .arg(int(uchar(soll[i])));
    // Callers compare the result with an empty QString, so that a failing comparison prints the
    // place of the first difference instead of two images of 22,017 bytes.
    return {};
}

// The caller owns the set. A count field left zero is an empty text, which is no valid number, so
// a test that asks for the count has to set or load one first.
std::unique_ptr<Aufgabensatz> Leerer_Satz()
{
    return std::make_unique<Aufgabensatz>(); // value-initialised: all zero
}

// A set whose every byte is known and none is zero: the sample set over a
// pattern, so that any byte a load writes by mistake is seen.
std::unique_ptr<Aufgabensatz> Gefuellter_Satz()
{
    // The pattern must be laid down before the sample set is loaded, since loading writes just the
    // lengths, the characters and the first truth bytes and leaves the pattern in between. The
    // values run from 0xA0 to 0xA6. As 537 is no multiple of 7, the pattern shifts by 5 from
    // record to record, so that a record copied into the wrong slot differs as well.
    auto satz = Leerer_Satz();
    auto* bytes = reinterpret_cast<unsigned char*>(satz.get());
    for (size_t i = 0; i < sizeof(Aufgabensatz); ++i)
        bytes[i] = static_cast<unsigned char>(0xA0 + i % 7);
    Beispielsatz_laden(*satz);
    return satz;
}

// Ends the whole program on failure: a test of access rights that runs with the wrong rights would
// say nothing. The path is encoded as Qt itself encodes file names, so both mean the same file.
void Rechte_setzen(const QString& pfad, mode_t rechte)
{
    if (::chmod(QFile::encodeName(pfad).constData(), rechte) != 0)
        qFatal("chmod %s misslungen", qPrintable(pfad));
}

// Lowers the size limit for files this process writes, so that a write fails
// part-way as on a full disk; the signal that goes with it is ignored.
class Dateigroesse_begrenzt {
public:
    // The limit holds for the whole process, not just for one file, so the object should live no
    // longer than the write under test.
    explicit Dateigroesse_begrenzt(rlim_t bytes)
    {
        // The signal has to be ignored before the limit falls. By default SIGXFSZ ends the
        // process; ignored, it lets the write return with EFBIG, which is the error the tests
        // expect.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_vorher);
        // The copy keeps the hard limit. Just the soft one is lowered, because a process without
        // special rights could not raise a lowered hard limit again in the destructor.
        rlimit neu = m_vorher;
        neu.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &neu) != 0)
            qFatal("Dateigröße nicht begrenzt");
    }
    // Undoes the constructor in reverse order: the old limit comes back while the signal is still
    // ignored, then the old handler.
    ~Dateigroesse_begrenzt()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_vorher);
        std::signal(SIGXFSZ, m_signal);
    }
    // A copy would restore limit and handler a second time, perhaps while another object still
    // needs its own.
    Dateigroesse_begrenzt(const Dateigroesse_begrenzt&) = delete;
    Dateigroesse_begrenzt& operator=(const Dateigroesse_begrenzt&) = delete;

private:
    // Both limits as they were before the constructor, written back unchanged by the destructor.
    rlimit m_vorher{};
    // The handler that std::signal returned when the signal was set to be ignored.
    void (*m_signal)(int) = SIG_DFL;
};

// Bytes in a pattern that does not repeat with the page size, so that a byte
// read from the wrong place shows.
QByteArray Muster(int groesse)
{
    // Byte i has the value i % 251. A page of 4096 bytes leaves the remainder 80, so byte 4096 is
    // 80 where byte 0 is 0, and a read that is off by a page does not match.
    QByteArray bytes;
    for (int i = 0; i < groesse; ++i)
        bytes.append(char(i % 251));
    return bytes;
}

} // namespace

// ---------------------------------------------------------------------------

class Test_Text : public QObject {
    Q_OBJECT

private slots:
    // Covers the whole code page in one round trip, the zero byte and the unassigned bytes
    // included. The size of 256 shows that each byte became exactly one character, which the
    // length bytes of the text fields rely on.
    void Alle_Bytes_hin_und_zurueck()
    {
        QByteArray alle;
        for (int b = 0; b < 256; ++b)
            alle.append(char(b));
        const QString text = Aus_1252(alle);
        QCOMPARE(text.size(), 256);
        QVERIFY(In_1252_darstellbar(text));
        QCOMPARE(Nach_1252(text), alle);
    }

    // The rows pick bytes from the ranges where the code page equals Latin-1 and from 0x80 to
    // 0x9F, where it differs: there € is byte 0x80 but the character U+20AC.
    void Zeichen_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("zeichen");
        QTest::newRow("A") << 0x41 << 0x41;
        QTest::newRow("NUL") << 0x00 << 0x00;
        QTest::newRow("ä") << 0xE4 << 0xE4;
        QTest::newRow("Ö") << 0xD6 << 0xD6;
        QTest::newRow("ß") << 0xDF << 0xDF;
        QTest::newRow("€") << 0x80 << 0x20AC;
        QTest::newRow("„") << 0x84 << 0x201E;
        QTest::newRow("Š") << 0x8A << 0x0160;
        QTest::newRow("Ÿ") << 0x9F << 0x0178;
        // A byte the code page leaves unassigned becomes the control character of the same number,
        // 0x81 to U+0081, and goes back to the same byte. Otherwise a file holding it would change
        // on being read and saved.
        QTest::newRow("0x81 ohne Zeichen") << 0x81 << 0x81;
        QTest::newRow("0x9D ohne Zeichen") << 0x9D << 0x9D;
        QTest::newRow("NBSP") << 0xA0 << 0xA0;
        QTest::newRow("ÿ") << 0xFF << 0xFF;
    }
    void Zeichen()
    {
        QFETCH(int, byte);
        QFETCH(int, zeichen);
        // The size is given explicitly, so the zero byte stays a text of one character and does
        // not end it.
        const QByteArray bytes(1, char(byte));
        // With round brackets in place of the braces this line would declare a function.
        const QString text{QChar(char16_t(zeichen))};
        QCOMPARE(Aus_1252(bytes), text);
        QCOMPARE(Nach_1252(text), bytes);
        QVERIFY(In_1252_darstellbar(text));
    }

    // Each character without a byte in the code page becomes one "?", and its neighbours are kept,
    // so the number of characters stays the same.
    void Nicht_darstellbar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Omega") << QStringLiteral("Ω") << QByteArray("?");
        // The literal is split because a hex escape takes in every hex digit that follows: "\xF3d"
        // would be read as one number. Only ó and d have a byte here, so the result is "?", 0xF3,
        // "d", "?".
        QTest::newRow("ł zwischen Darstellbarem") << QStringLiteral("Łódź") << QByteArray("?\xF3" "d?");
        // Byte 0x80 is taken by €, so U+0080 has no byte of its own, unlike U+0081. Passing it
        // through as 0x80 would turn it into a € on the next reading.
        QTest::newRow("U+0080, dessen Byte das € ist") << QString(QChar(0x80)) << QByteArray("?");
        QTest::newRow("Pfeil hinter €") << QStringLiteral("€→") << QByteArray("\x80?");
    }
    // Both functions are held together: a text that cannot be represented is one that Nach_1252
    // changes.
    void Nicht_darstellbar()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QVERIFY(!In_1252_darstellbar(text));
        QCOMPARE(Nach_1252(text), bytes);
    }

    // Lengths just at, just above and far above the capacity, for the two capacities tested here.
    void Str_setzen_data()
    {
        QTest::addColumn<int>("kapazitaet");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("leer") << 100 << QString() << QByteArray();
        QTest::newRow("Umlaute und €") << 100 << QStringLiteral("Städte €") << QByteArray("St\xE4" "dte \x80");
        QTest::newRow("genau 100") << 100 << QString(100, u'x') << QByteArray(100, 'x');
        // The 101st character is a different one, so that it would show if the first character
        // were dropped instead of the last.
        QTest::newRow("101 gekürzt") << 100 << QString(100, u'x') + u'Y' << QByteArray(100, 'x');
        // The capacity counts code-page bytes, one for each ß. In UTF-8, with two bytes each, just
        // 50 of them would fit.
        QTest::newRow("150 ß gekürzt") << 100 << QString(150, u'ß') << QByteArray(100, '\xDF');
        QTest::newRow("str[2] w") << 2 << QStringLiteral("w") << QByteArray("w");
        // The leading space is part of the value and must not be trimmed.
        QTest::newRow("str[2] f") << 2 << QStringLiteral(" f") << QByteArray(" f");
        QTest::newRow("str[2] gekürzt") << 2 << QStringLiteral("abc") << QByteArray("ab");
    }
    void Str_setzen()
    {
        QFETCH(int, kapazitaet);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // One character is one byte in the code page, so the cut text can be worked out from the
        // characters. Shorter texts pass through left() unchanged.
        const QString gekuerzt = text.left(kapazitaet);
        // The capacity is a template argument and cannot come from the table, so a branch picks
        // the type. A row with another capacity than 2 lands in the Str<100> branch and needs a
        // branch of its own.
        if (kapazitaet == 2) {
            Str<2> s{};
            Setzen(s, text);
            QCOMPARE(int(s.laenge), bytes.size());
            QCOMPARE(Bytes(s), bytes);
            QCOMPARE(Text(s), gekuerzt);
        } else {
            Str<100> s{};
            Setzen(s, text);
            QCOMPARE(int(s.laenge), bytes.size());
            QCOMPARE(Bytes(s), bytes);
            QCOMPARE(Text(s), gekuerzt);
            // Nothing beyond the field is touched, and unused bytes stay zero.
            QCOMPARE(QByteArray(s.zeichen + bytes.size(), 100 - bytes.size()),
                     QByteArray(100 - bytes.size(), '\0'));
        }
    }

    // Setting a text writes its length and its characters and leaves the rest of the field. "Neu"
    // over "Langer alter Text" replaces three characters and leaves "Neuger alter Text" with the
    // length 3. Aufgabensatz_schreiben carries these remains into the file, as
    // Satzaufbau_in_der_Datei checks.
    void Str_Bytes_hinter_der_Laenge_bleiben()
    {
        Str<100> s{};
        Setzen(s, QStringLiteral("Langer alter Text"));
        Setzen(s, QStringLiteral("Neu"));
        QCOMPARE(Text(s), QStringLiteral("Neu"));
        QByteArray soll = Feld(100, "Neuger alter Text");
        // Feld has put in 17, the length of the whole string; the field itself must say 3.
        soll[0] = 3;
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&s), sizeof s), soll);

        // The same between fields of different capacity.
        Str<60> alt{};
        Setzen(alt, QStringLiteral("kurz"));
        Setzen(s, alt);
        QCOMPARE(Text(s), QStringLiteral("kurz"));
        // The four characters now lie over "Neug", and the 13 behind them are still those of the
        // first text.
        QCOMPARE(QByteArray(s.zeichen, 17), QByteArray("kurzer alter Text"));
    }

    // One above the capacity, and the largest value a length byte can hold.
    void Str_beschaedigtes_Laengenbyte_data()
    {
        QTest::addColumn<int>("laenge");
        QTest::newRow("101") << 101;
        QTest::newRow("255") << 255;
    }
    void Str_beschaedigtes_Laengenbyte()
    {
        QFETCH(int, laenge);
        // The field lies inside a larger buffer; reading past it would take 'Z'.
        struct {
            // A length of 255 read without a check would reach 155 bytes past the field. That
            // still lies within the 200 bytes behind it, so the fault would show as 'Z' in the
            // result and not as a crash.
            Str<100> feld;
            char dahinter[200];
        } puffer;
        puffer.feld.laenge = static_cast<unsigned char>(laenge);
        std::memset(puffer.feld.zeichen, 'a', sizeof puffer.feld.zeichen);
        std::memset(puffer.dahinter, 'Z', sizeof puffer.dahinter);

        // A length above the capacity counts as a full field: 255 gives the 100 characters that
        // are there.
        QCOMPARE(Bytes(puffer.feld), QByteArray(100, 'a'));
        QCOMPARE(Text(puffer.feld), QString(100, u'a'));

        // Copied into a smaller field it is cut to that field's capacity.
        Str<60> klein{};
        // The length is cut twice here, from 255 to the 100 the source can hold and from there to
        // the 60 of the target.
        Setzen(klein, puffer.feld);
        QCOMPARE(int(klein.laenge), 60);
        QCOMPARE(Bytes(klein), QByteArray(60, 'a'));
    }
};

// ---------------------------------------------------------------------------

class Test_Zahlen_und_Fehler : public QObject {
    Q_OBJECT

private slots:
    // Ganzzahl takes the whole range of int with an optional minus; Anzahl_aus_Text takes digits
    // alone. The third column says whether the second function must accept the text too.
    void Gueltige_Zahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wert");
        QTest::addColumn<bool>("als_anzahl"); // also valid without a sign
        QTest::newRow("0") << "0" << 0 << true;
        QTest::newRow("40") << "40" << 40 << true;
        QTest::newRow("führende Nullen") << "007" << 7 << true;
        QTest::newRow("größter Wert") << "2147483647" << 2147483647 << true;
        QTest::newRow("negativ") << "-3" << -3 << false;
        // The value 0 would do as a count, so this row shows that the sign itself is refused and
        // not just a negative value.
        QTest::newRow("minus null") << "-0" << 0 << false;
        // Written as a long long and cast, since 2147483648 without the minus does not fit an int.
        QTest::newRow("kleinster Wert") << "-2147483648" << int(-2147483648LL) << false;
    }
    void Gueltige_Zahl()
    {
        QFETCH(QString, text);
        QFETCH(int, wert);
        QFETCH(bool, als_anzahl);
        QCOMPARE(Ganzzahl(text), wert);
        if (als_anzahl) {
            QCOMPARE(Anzahl_aus_Text(text), wert);
        } else {
            // A refused sign gives the same kind of error and the same message as a text that is
            // no number at all, with the text quoted including its sign.
            try {
                Anzahl_aus_Text(text);
                QFAIL("Eine Anzahl mit Vorzeichen wurde angenommen");
            } catch (const Standardfehler& e) {
                QCOMPARE(e.art(), Standardfehler::Art::Kein_Integer);
                QCOMPARE(e.Meldungstext(), QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
            }
        }
    }

    // Texts that a more lenient conversion would take: spaces around the number, a plus, a hex
    // prefix, a number with trailing letters.
    void Keine_Zahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("leer") << "";
        QTest::newRow("nur Minus") << "-";
        QTest::newRow("Plus") << "+5";
        QTest::newRow("Leerzeichen vorn") << " 5";
        QTest::newRow("Leerzeichen hinten") << "5 ";
        QTest::newRow("Buchstabe") << "5a";
        QTest::newRow("Wort") << QStringLiteral("zwölf");
        QTest::newRow("Dezimalpunkt") << "1.5";
        QTest::newRow("hexadezimal") << "0x10";
        QTest::newRow("doppeltes Minus") << "--1";
        // Unicode counts this character as a digit, so a check with QChar::isDigit would let it
        // pass. Only 0 to 9 may count.
        QTest::newRow("arabisch-indische Ziffer") << QStringLiteral("\u0663");
        QTest::newRow("Vollbreiten-Ziffer") << QStringLiteral("\uFF13");
        // The nearest values outside int on either side. A conversion that wraps around would
        // return a number of the opposite sign here instead of failing.
        QTest::newRow("ein über dem größten") << "2147483648";
        QTest::newRow("eins unter dem kleinsten") << "-2147483649";
        // Too large even for 64 bits, so adding up the digits in a wider type and checking the
        // range at the end would not be enough.
        QTest::newRow("zwanzig Stellen") << "99999999999999999999";
    }
    void Keine_Zahl()
    {
        QFETCH(QString, text);
        const QString meldung = QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text);
        // Both functions have the same signature, which lets one list hold their addresses, and
        // both must give the same error for every row.
        for (auto umwandeln : {&Ganzzahl, &Anzahl_aus_Text}) {
            try {
                const int wert = umwandeln(text);
                QFAIL(qPrintable(QStringLiteral("angenommen als %1").arg(wert)));
            } catch (const Standardfehler& e) {
                QCOMPARE(e.art(), Standardfehler::Art::Kein_Integer);
                QCOMPARE(e.Meldungstext(), meldung);
                // what() carries the message as UTF-8, so the umlauts have to survive the way
                // there and back.
                QCOMPARE(QString::fromUtf8(e.what()), meldung);
            }
        }
    }

    // Several system errors share one message for the user: a missing file and a file used as a
    // folder in the path are both "not found". Errors outside the two groups show their number.
    void Fehlernummer_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<Standardfehler::Art>("art");
        QTest::addColumn<QString>("meldung");
        const auto nicht_gefunden = QStringLiteral("Datei nicht gefunden");
        const auto verweigert = QStringLiteral("Dateizugriff verweigert");
        QTest::newRow("ENOENT") << ENOENT << Standardfehler::Art::Nicht_gefunden << nicht_gefunden;
        QTest::newRow("ENOTDIR") << ENOTDIR << Standardfehler::Art::Nicht_gefunden << nicht_gefunden;
        QTest::newRow("EACCES") << EACCES << Standardfehler::Art::Zugriff_verweigert << verweigert;
        QTest::newRow("EPERM") << EPERM << Standardfehler::Art::Zugriff_verweigert << verweigert;
        QTest::newRow("EROFS") << EROFS << Standardfehler::Art::Zugriff_verweigert << verweigert;
        QTest::newRow("EIO") << EIO << Standardfehler::Art::EA_Fehler << QStringLiteral("E/A-Fehler %1").arg(EIO);
        QTest::newRow("ENOSPC") << ENOSPC << Standardfehler::Art::EA_Fehler
                                << QStringLiteral("E/A-Fehler %1").arg(ENOSPC);
        QTest::newRow("EISDIR") << EISDIR << Standardfehler::Art::EA_Fehler
                                << QStringLiteral("E/A-Fehler %1").arg(EISDIR);
    }
    void Fehlernummer()
    {
        QFETCH(int, nummer);
        QFETCH(Standardfehler::Art, art);
        QFETCH(QString, meldung);
        // The original number is kept next to the derived kind, also where the message does not
        // show it.
        const Standardfehler e = Standardfehler::Aus_Fehlernummer(nummer);
        QCOMPARE(e.art(), art);
        QCOMPARE(e.nummer(), nummer);
        QCOMPARE(e.Meldungstext(), meldung);
        QCOMPARE(QString::fromUtf8(e.what()), meldung);
    }

    void Meldungstexte()
    {
        QCOMPARE(Standardfehler::Dateiende().Meldungstext(), QStringLiteral("Versuch hinter dem Dateiende zu lesen"));
        QCOMPARE(Standardfehler::Dateiende().art(), Standardfehler::Art::Dateiende);

        // The text is quoted as it is, whatever it holds.
        const Standardfehler kein = Standardfehler::Kein_Integer(QStringLiteral("%1 Städte"));
        QCOMPARE(kein.Meldungstext(), QStringLiteral("'%1 Städte' ist kein gültiger Integerwert"));
        // The text holds "%1", the marker QString::arg replaces. It must come through both forms
        // of the message as it is.
        QCOMPARE(QString::fromUtf8(kein.what()), kein.Meldungstext());

        const Standardfehler kaputt = Standardfehler::Beschaedigt(QStringLiteral("/tmp/Städte.AUS"));
        QCOMPARE(kaputt.art(), Standardfehler::Art::Beschaedigt);
        // Just the path is looked for here; the complete wording is compared in
        // Zitierter_Text_sichtbar.
        QVERIFY2(kaputt.Meldungstext().contains(QStringLiteral("/tmp/Städte.AUS")), qPrintable(kaputt.Meldungstext()));
    }

    // Quoted text from outside keeps markup as it stands; control and format
    // characters, which would break or hide themselves, show as "?".
    void Zitierter_Text_sichtbar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("Markup") << QStringLiteral("<b>3</b> &amp; Stück") << QStringLiteral("<b>3</b> &amp; Stück");
        QTest::newRow("Zeilenumbruch") << QStringLiteral("3\n4") << QStringLiteral("3?4");
        // Three characters give three question marks: replacing goes character by character and
        // drops nothing, so the user sees that something stands there.
        QTest::newRow("Steuerzeichen") << QStringLiteral("\x01\t\x7F") << QStringLiteral("???");
        // These five bytes come from a file as the control characters U+0081 to U+009D, which
        // would be invisible in a message.
        QTest::newRow("unbelegte Bytes") << Aus_1252("\x81\x8D\x8F\x90\x9D") << QStringLiteral("?????");
        QTest::newRow("weiches Trennzeichen") << QStringLiteral("3\u00AD") << QStringLiteral("3?");
        // The counterpart to the row before: 0x80 lies in the same byte range but is decoded to €,
        // a visible character, and must stay.
        QTest::newRow("Euro und Umlaute") << Aus_1252("\x80\xE4") << QStringLiteral("€ä");
    }
    void Zitierter_Text_sichtbar()
    {
        QFETCH(QString, text);
        QFETCH(QString, gezeigt);
        QCOMPARE(Standardfehler::Kein_Integer(text).Meldungstext(),
                 QStringLiteral("'%1' ist kein gültiger Integerwert").arg(gezeigt));
        // The line breaks of the message itself remain; those in the quoted text are replaced. The
        // rule therefore applies to the quoted part before it is put into the message.
        QCOMPARE(Standardfehler::Beschaedigt(text).Meldungstext(),
                 QStringLiteral("Die Datei\n%1\nist beschädigt und kann nicht gelesen werden.").arg(gezeigt));
    }
};

// ---------------------------------------------------------------------------

class Test_Dateizugriff : public QObject {
    Q_OBJECT

private slots:
    // Reads follow one another from a common position: 537 bytes, none, 21,479 and the last one,
    // which adds up to 22,017. Reading nothing must not move the position, or the next comparison
    // fails.
    void Genau_lesen()
    {
        Testordner ordner;
        const QByteArray inhalt = Muster(Dateilaenge);
        ordner.Schreiben("a.bin", inhalt);

        Lesedatei datei(ordner.Pfad("a.bin"));
        QCOMPARE(datei.Lesen(Satzlaenge), inhalt.left(Satzlaenge));
        QCOMPARE(datei.Lesen(0), QByteArray());
        QCOMPARE(datei.Lesen(Dateilaenge - Satzlaenge - 1), inhalt.mid(Satzlaenge, Dateilaenge - Satzlaenge - 1));
        QCOMPARE(datei.Lesen(1), inhalt.right(1));
        // At the end of the file Rest_lesen gives an empty result, where Lesen(1) would throw.
        QCOMPARE(datei.Rest_lesen(100), QByteArray());
    }

    void Zu_kurz_data()
    {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("vorher"); // bytes read first
        QTest::addColumn<int>("anzahl");
        QTest::newRow("leere Datei") << 0 << 0 << 1;
        QTest::newRow("ein Byte zu wenig") << 536 << 0 << 537;
        // After the first 537 of 1000 bytes 463 are left. A partial read must not be handed out as
        // a whole record.
        QTest::newRow("nach vollem Satz") << 1000 << 537 << 537;
        QTest::newRow("am Ende") << 537 << 537 << 1;
    }
    void Zu_kurz()
    {
        QFETCH(int, groesse);
        QFETCH(int, vorher);
        QFETCH(int, anzahl);
        Testordner ordner;
        ordner.Schreiben("k.bin", QByteArray(groesse, 'k'));
        Lesedatei datei(ordner.Pfad("k.bin"));
        // In the rows where nothing is read first this asks for 0 bytes, which has to work on an
        // empty file too.
        QCOMPARE(datei.Lesen(vorher).size(), vorher);
        try {
            datei.Lesen(anzahl);
            QFAIL("Über das Dateiende hinaus gelesen");
        } catch (const Standardfehler& e) {
            QCOMPARE(e.art(), Standardfehler::Art::Dateiende);
            QCOMPARE(e.Meldungstext(), QStringLiteral("Versuch hinter dem Dateiende zu lesen"));
        }
    }

    // The argument is an upper limit, not a demand: the first call stops at 3, the second asks for
    // 100 and gets the 7 that are left, the third gets none.
    void Rest_lesen()
    {
        Testordner ordner;
        ordner.Schreiben("r.bin", "0123456789");
        Lesedatei datei(ordner.Pfad("r.bin"));
        QCOMPARE(datei.Rest_lesen(3), QByteArray("012"));
        QCOMPARE(datei.Rest_lesen(100), QByteArray("3456789"));
        QCOMPARE(datei.Rest_lesen(100), QByteArray());
    }

    // The first column picks the set-up in the test, the others tell the error the constructor
    // must throw, before anything is read.
    void Oeffnen_misslingt_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<Standardfehler::Art>("art");
        QTest::addColumn<QString>("meldung");
        const auto nicht_gefunden = QStringLiteral("Datei nicht gefunden");
        QTest::newRow("fehlende Datei") << "fehlt" << Standardfehler::Art::Nicht_gefunden << nicht_gefunden;
        QTest::newRow("fehlender Ordner") << "ordner_fehlt" << Standardfehler::Art::Nicht_gefunden << nicht_gefunden;
        QTest::newRow("Datei als Ordner im Pfad") << "datei_im_pfad" << Standardfehler::Art::Nicht_gefunden
                                                  << nicht_gefunden;
        QTest::newRow("keine Leserechte") << "keine_rechte" << Standardfehler::Art::Zugriff_verweigert
                                          << QStringLiteral("Dateizugriff verweigert");
        // The system lets a folder be opened for reading and refuses only the read, yet the error
        // is expected from the constructor already.
        QTest::newRow("Ordner") << "ordner" << Standardfehler::Art::EA_Fehler
                                << QStringLiteral("E/A-Fehler %1").arg(EISDIR);
        // Opened without blocking, so this returns instead of waiting for a writer.
        QTest::newRow("benannte Pipe") << "pipe" << Standardfehler::Art::EA_Fehler
                                       << QStringLiteral("E/A-Fehler %1").arg(EINVAL);
    }
    void Oeffnen_misslingt()
    {
        QFETCH(QString, fall);
        QFETCH(Standardfehler::Art, art);
        QFETCH(QString, meldung);
        Testordner ordner;
        // The row "fehlt" needs no set-up: it matches no branch below, so the path stays one where
        // nothing lies.
        QString pfad = ordner.Pfad(fall);
        if (fall == "ordner_fehlt") {
            pfad = ordner.Pfad("nirgends/x.AUS");
        } else if (fall == "datei_im_pfad") {
            ordner.Schreiben("d.AUS", "x");
            // A plain file stands where the path needs a folder, which the system reports as
            // ENOTDIR.
            pfad = ordner.Pfad("d.AUS/x.AUS");
        } else if (fall == "keine_rechte") {
            ordner.Schreiben(fall, "geheim");
            // Write permission for the owner and nothing else, so that opening for reading is
            // refused.
            Rechte_setzen(pfad, 0200);
        } else if (fall == "ordner") {
            QVERIFY(QDir(ordner.Pfad(".")).mkdir(fall));
        } else if (fall == "pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0644), 0);
        }

        // Root passes the permission bits, so the row without read permission shows something only
        // when the process acts as another user. The object comes after the set-up, since that row
        // creates and changes a file first.
        Als_gewoehnlicher_Nutzer nutzer;
        try {
            Lesedatei datei(pfad);
            QFAIL("Geöffnet");
        } catch (const Standardfehler& e) {
            QCOMPARE(e.art(), art);
            QCOMPARE(e.Meldungstext(), meldung);
        }
    }

    // A file on a shared folder may be shortened by another machine after it
    // was opened: reading then gives what the file still holds, and asking
    // for more than that is the end of the file, never a fault of the process.
    void Nach_dem_Oeffnen_gekuerzt_data()
    {
        // 300,001 bytes are 73 pages of 4096 and 993 bytes more, so the file ends inside a page.
        // The last two rows have moved the position to 70,000 before the cut, which then falls
        // behind it or in front of it.
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("gelesen"); // before it is shortened
        QTest::addColumn<int>("gekuerzt_auf");
        QTest::newRow("auf nichts") << 300001 << 0 << 0;
        QTest::newRow("mitten in einer Seite") << 300001 << 0 << 150001;
        QTest::newRow("um ein Byte") << 300001 << 0 << 300000;
        QTest::newRow("hinter der Lesestelle") << 300001 << 70000 << 200000;
        QTest::newRow("vor die Lesestelle") << 300001 << 70000 << 4096;
    }
    void Nach_dem_Oeffnen_gekuerzt()
    {
        QFETCH(int, groesse);
        QFETCH(int, gelesen);
        QFETCH(int, gekuerzt_auf);
        const QByteArray inhalt = Muster(groesse);
        Testordner ordner;
        ordner.Schreiben("b.BMP", inhalt);
        const QByteArray pfad = QFile::encodeName(ordner.Pfad("b.BMP"));
        // Two readers, each with its own position: one takes what is left, the other asks for the
        // full length. A single one would be at the end of the file after the first check.
        Lesedatei rest(ordner.Pfad("b.BMP"));
        Lesedatei genau(ordner.Pfad("b.BMP"));
        QCOMPARE(rest.Lesen(gelesen), inhalt.left(gelesen));
        QCOMPARE(genau.Lesen(gelesen), inhalt.left(gelesen));

        // Works on the same file the two readers hold open, so both see the new size.
        QCOMPARE(::truncate(pfad.constData(), gekuerzt_auf), 0);
        // Cut to 200,000 after 70,000 read leaves 130,000 bytes. Cut to 4096 the difference is
        // negative; max() makes it 0, because mid() takes the length -1 as everything up to the
        // end.
        QCOMPARE(rest.Rest_lesen(1000000), inhalt.mid(gelesen, std::max(0, gekuerzt_auf - gelesen)));
        try {
            // Asks for what was there on opening. In the row "um ein Byte" one byte of 300,001 is
            // lacking, and that already has to be the end of the file.
            genau.Lesen(groesse - gelesen);
            QFAIL("Über das neue Dateiende hinaus gelesen");
        } catch (const Standardfehler& e) {
            QCOMPARE(e.art(), Standardfehler::Art::Dateiende);
        }
    }

    // Opening to read must not ask for write access as well, or a file with mode 0444 could not be
    // opened by an ordinary user.
    void Schreibgeschuetzt_lesbar()
    {
        Testordner ordner;
        ordner.Schreiben("s.AUS", "nur lesen");
        Rechte_setzen(ordner.Pfad("s.AUS"), 0444);
        Als_gewoehnlicher_Nutzer nutzer;
        Lesedatei datei(ordner.Pfad("s.AUS"));
        QCOMPARE(datei.Lesen(9), QByteArray("nur lesen"));
    }

    void Schreiben_ersetzt_ganz_data()
    {
        QTest::addColumn<bool>("vorhanden");
        QTest::newRow("neue Datei") << false;
        QTest::newRow("längere alte Datei") << true;
    }
    // With an old file 22,117 bytes long, a write that does not cut it would leave 'A' bytes
    // behind the three new ones.
    void Schreiben_ersetzt_ganz()
    {
        QFETCH(bool, vorhanden);
        Testordner ordner;
        if (vorhanden)
            ordner.Schreiben("w.AUS", QByteArray(Dateilaenge + 100, 'A'));
        Datei_schreiben(ordner.Pfad("w.AUS"), "neu");
        QCOMPARE(ordner.Lesen("w.AUS"), QByteArray("neu"));
        // The list shows that no second file is left lying next to the written one.
        QCOMPARE(QDir(ordner.Pfad(".")).entryList(QDir::Files), QStringList{"w.AUS"});
    }

    void Schreiben_misslingt_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<QString>("meldung");
        const auto verweigert = QStringLiteral("Dateizugriff verweigert");
        // Going over the size limit gives EFBIG; a disk that is really full would give ENOSPC.
        // Both end up as an E/A-Fehler with its number.
        const auto zu_gross = QStringLiteral("E/A-Fehler %1").arg(EFBIG);
        QTest::newRow("Ordner schreibgeschützt, Datei da") << "ordner_geschuetzt" << Dateilaenge << verweigert;
        QTest::newRow("Ordner schreibgeschützt, neue Datei") << "neu_im_geschuetzten" << Dateilaenge << verweigert;
        QTest::newRow("Datei schreibgeschützt") << "datei_geschuetzt" << Dateilaenge << verweigert;
        QTest::newRow("Ordner fehlt") << "ordner_fehlt" << Dateilaenge << QStringLiteral("Datei nicht gefunden");
        // Disk full part-way: once for a write larger than Qt's write buffer,
        // once for one that the buffer holds until the file is committed.
        QTest::newRow("voll beim Schreiben, großer Inhalt") << "voll" << Dateilaenge << zu_gross;
        // Both sizes lie above the limit of 1000 bytes set in the test, so both writes fail.
        QTest::newRow("voll beim Schreiben, kleiner Inhalt") << "voll" << 3120 << zu_gross;
    }
    void Schreiben_misslingt()
    {
        QFETCH(QString, fall);
        QFETCH(int, groesse);
        QFETCH(QString, meldung);
        Testordner ordner;
        const QByteArray alt = "alter Inhalt, der ganz bleiben muss";
        QString pfad = ordner.Pfad("z.AUS");
        // The rows with the protected folder change no rights here; the folder is used as
        // Testordner made it. "neu_im_geschuetzten" places no file at all, so that creating one is
        // what fails.
        if (fall == "ordner_geschuetzt" || fall == "voll") {
            ordner.Schreiben("z.AUS", alt);
        } else if (fall == "datei_geschuetzt") {
            // The folder is open to everyone; only the file itself is protected.
            ordner.Schreiben("z.AUS", alt);
            // Replacing a file by renaming another over it needs rights on the folder alone. This
            // case therefore asks that the writer respects the protection of the file itself, too.
            QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::ReadOther);
            // These are Qt's own hexadecimal flags, not an octal mode: one digit each for owner,
            // user, group and others, 7 being read, write and execute.
            QFile::setPermissions(ordner.Pfad("."), QFileDevice::Permissions(0x7777));
        } else if (fall == "ordner_fehlt") {
            pfad = ordner.Pfad("nirgends/z.AUS");
        }
        // Taken after the set-up and before the write. For the rows without an old file it is
        // empty, and the check of the old content is skipped.
        const QStringList dateien_vorher = QDir(ordner.Pfad(".")).entryList(QDir::Files);

        try {
            // One of the two is needed, chosen at run time. The full-disk case must do without the
            // ordinary user: in the same folder that user is refused at once, as the first row
            // shows, and the size limit would not be reached. Both objects are gone when the
            // handler starts, so the checks run with the usual rights and limit.
            std::optional<Als_gewoehnlicher_Nutzer> nutzer;
            std::optional<Dateigroesse_begrenzt> grenze;
            if (fall == "voll")
                grenze.emplace(1000);
            else
                nutzer.emplace();
            Datei_schreiben(pfad, QByteArray(groesse, 'n'));
            QFAIL("Schreiben gelang");
        } catch (const Standardfehler& e) {
            QCOMPARE(e.Meldungstext(), meldung);
        }
        // The old file is whole, and no half-written file is left behind.
        if (!dateien_vorher.isEmpty())
            QCOMPARE(ordner.Lesen("z.AUS"), alt);
        QCOMPARE(QDir(ordner.Pfad(".")).entryList(QDir::Files), dateien_vorher);
    }

    // A file named without a folder lies in the working folder fixed at
    // start-up, also after the current folder has changed, as a file dialog
    // may change it; a path with its folder goes where it says.
    void Ohne_Ordner_im_Arbeitsordner()
    {
        Testordner ordner; // fixes the working folder
        QTemporaryDir anderswo;
        // The current folder belongs to the whole process, so after this line a relative path
        // resolved by the system would lead to the other folder.
        QVERIFY(QDir::setCurrent(anderswo.path()));
        // Files of the same name lie in both folders with different contents, so the content read
        // tells which folder was used.
        ordner.Schreiben("P_3.SIC", "im Arbeitsordner");
        QFile fremd(QDir(anderswo.path()).filePath("P_3.SIC"));
        QVERIFY(fremd.open(QIODevice::WriteOnly) && fremd.write("im anderen Ordner") > 0);
        // Closing writes Qt's buffer out, so the content is on disk before the reading below.
        fremd.close();

        QCOMPARE(Lesedatei(QStringLiteral("P_3.SIC")).Rest_lesen(100), QByteArray("im Arbeitsordner"));
        Datei_schreiben(QStringLiteral("Erg_Gesa.GES"), "neu");
        QCOMPARE(ordner.Lesen("Erg_Gesa.GES"), QByteArray("neu"));
        Datei_schreiben(QDir(anderswo.path()).filePath("mit_Ordner.bin"), "dort");
        // The list shows that Erg_Gesa.GES did not land here. QDir sorts names without regard to
        // case, hence "mit" before "P".
        QCOMPARE(QDir(anderswo.path()).entryList(QDir::Files), (QStringList{"mit_Ordner.bin", "P_3.SIC"}));
        // Just the path is compared; this test creates no file of that name.
        QCOMPARE(Im_Arbeitsordner(QStringLiteral("HG_800_hell_c.BMP")), ordner.Pfad("HG_800_hell_c.BMP"));
    }
};

// ---------------------------------------------------------------------------

class Test_Aufgabensatz : public QObject {
    Q_OBJECT

    static void Laden_misslingt(Aufgabensatz& satz, const QString& pfad, const QString& meldung)
    {
        // Shared by the tests of failing loads. It stands outside the slots, so the test framework
        // does not run it by itself, and it differs from the slot of the same name by its
        // parameters. A failed check leaves just this helper; the test that called it goes on, but
        // counts as failed.
        const QByteArray vorher = Abbild(satz);
        try {
            Aufgabensatz_laden(satz, pfad);
            QFAIL("Geladen");
        } catch (const Standardfehler& e) {
            QCOMPARE(e.Meldungstext(), meldung);
        }
        // The rule for every failure: the set in memory stays as it was to the last byte, so
        // nothing may be written into it before the whole file has proved good.
        QCOMPARE(Unterschied(Abbild(satz), vorher), QString());
    }

private slots:
    // Fills the set through the program's own functions and compares the file with offsets counted
    // by hand. That ties the structure in memory to the layout on disk.
    void Satzaufbau_in_der_Datei()
    {
        Testordner ordner;
        auto satz = Leerer_Satz();
        Setzen(satz->Kopf.Satz_Thema, QStringLiteral("Flüsse"));
        Setzen(satz->Kopf.Satz_Anzahl, QStringLiteral("40"));
        // Gives the unused part of the header the values 1 to 200 in turn, none of them zero, so
        // that a writer which clears or shifts it is noticed.
        for (int i = 0; i < 335; ++i)
            satz->Kopf.Rest[i] = static_cast<unsigned char>(i % 200 + 1);
        for (int t = 1; t <= Max_Aufgaben; ++t) {
            Aufgabe& a = satz->Nr(t);
            Setzen(a.Aussagenanfang, QStringLiteral("Anfang %1").arg(t));
            for (int k = 1; k <= 4; ++k) {
                Setzen(Aussagenende(a, k), QStringLiteral("Ende %1.%2 ä").arg(t).arg(k));
                // Takes the truth values from the low four bits of t: t = 5 makes the endings 1
                // and 3 true, which the file must hold as 2 + 8 = 10, that is (5 & 15) << 1.
                Setze_wahr(a, k, (t >> (k - 1)) & 1);
            }
        }
        // Bytes behind a field's length are written as they stand.
        Setzen(satz->Nr(40).Aussagenende_3, QStringLiteral("Langer alter Text"));
        Setzen(satz->Nr(40).Aussagenende_3, QStringLiteral("Neu"));

        Aufgabensatz_schreiben(*satz, ordner.Pfad("s.AUS"));
        const QByteArray datei = ordner.Lesen("s.AUS");
        QCOMPARE(datei.size(), Dateilaenge);

        QCOMPARE(datei.mid(0, 101), Feld(100, Latin(QStringLiteral("Flüsse"))));
        QCOMPARE(datei.mid(101, 101), Feld(100, "40"));
        for (int i = 0; i < 335; ++i)
            QCOMPARE(uchar(datei[202 + i]), uchar(i % 200 + 1));
        for (int t = 1; t <= Max_Aufgaben; ++t) {
            // No "- 1" is needed, because the header takes the place of record 0: task 1 starts at
            // 537.
            const qsizetype satzanfang = qsizetype(t) * Satzlaenge;
            QCOMPARE(datei.mid(satzanfang, 101), Feld(100, "Anfang " + QByteArray::number(t)));
            for (int k = 1; k <= 4; ++k) {
                // This field holds the remains of a longer text behind its length and is compared
                // after the loop.
                if (t == 40 && k == 3)
                    continue;
                const QByteArray text = QStringLiteral("Ende %1.%2 ä").arg(t).arg(k).toLatin1();
                QCOMPARE(datei.mid(satzanfang + 101 * k, 101), Feld(100, text));
            }
            // Ending k true is bit k of byte 0: masks 2, 4, 8, 16.
            QCOMPARE(uchar(datei[satzanfang + 505]), uchar((t & 15) << 1));
            QCOMPARE(datei.mid(satzanfang + 506, 31), QByteArray(31, '\0'));
        }
        QByteArray stehen_geblieben = Feld(100, "Neuger alter Text");
        stehen_geblieben[0] = 3;
        // Ending 3 lies at 3 * 101 = 303 in its record, so the field starts at 40 * 537 + 303 =
        // 21,783.
        QCOMPARE(datei.mid(40 * Satzlaenge + 303, 101), stehen_geblieben);
    }

    void Immer_ganze_Datei_data()
    {
        QTest::addColumn<QString>("anzahl");
        QTest::newRow("0") << "0";
        QTest::newRow("4") << "4";
        QTest::newRow("40") << "40";
    }
    // The count in the header says how many tasks are valid, not how many are written. With a
    // count of 0 the file still has its 22,017 bytes.
    void Immer_ganze_Datei()
    {
        QFETCH(QString, anzahl);
        Testordner ordner;
        auto satz = Leerer_Satz();
        Beispielsatz_laden(*satz);
        Setzen(satz->Kopf.Satz_Anzahl, anzahl);
        const QByteArray vorher = Abbild(*satz);
        // Over a longer file, so that a writer that does not truncate is seen.
        ordner.Schreiben("g.AUS", QByteArray(2 * Dateilaenge, 'x'));
        Aufgabensatz_schreiben(*satz, ordner.Pfad("g.AUS"));
        // All 41 records, the slots behind the count included.
        QCOMPARE(Unterschied(ordner.Lesen("g.AUS"), vorher), QString());
        // Saving must not change the set, for instance by cutting lengths or clearing slots in
        // memory.
        QCOMPARE(Unterschied(Abbild(*satz), vorher), QString());
    }

    // A file of a single record is complete when its count is 0. Loading replaces the header and
    // leaves all 40 task slots as they were.
    void Nur_Kopf_mit_Anzahl_0()
    {
        Testordner ordner;
        ordner.Schreiben("leer.AUS", Kopf("Leerer Satz", "0"));
        auto satz = Gefuellter_Satz();
        const QByteArray vorher = Abbild(*satz);
        Aufgabensatz_laden(*satz, ordner.Pfad("leer.AUS"));
        QCOMPARE(Text(satz->Kopf.Satz_Thema), QStringLiteral("Leerer Satz"));
        QCOMPARE(Anzahl(*satz), 0);
        QCOMPARE(Abbild(*satz).left(Satzlaenge), Kopf("Leerer Satz", "0"));
        QCOMPARE(Unterschied(Abbild(*satz).mid(Satzlaenge), vorher.mid(Satzlaenge)), QString());
    }

    void Drei_Aufgaben_hin_und_zurueck_data()
    {
        QTest::addColumn<bool>("ganze_datei");
        QTest::newRow("ganze Datei, fremde Sätze dahinter") << true;
        QTest::newRow("nur Kopf und drei Sätze") << false;
    }
    void Drei_Aufgaben_hin_und_zurueck()
    {
        QFETCH(bool, ganze_datei);
        Testordner ordner;
        auto satz = Leerer_Satz();
        Setzen(satz->Kopf.Satz_Thema, QStringLiteral("Drei"));
        Setzen(satz->Kopf.Satz_Anzahl, QStringLiteral("3"));
        // Ending 1 alone, all four, and none: 2, 2 + 4 + 8 + 16 = 30, and 0.
        const unsigned char wahr[] = {2, 30, 0};
        for (int t = 1; t <= 3; ++t) {
            Setzen(satz->Nr(t).Aussagenanfang, QStringLiteral("Frage %1 über Öl €").arg(t));
            for (int k = 1; k <= 4; ++k)
                Setzen(Aussagenende(satz->Nr(t), k), QStringLiteral("Ende %1 von %2").arg(k).arg(t));
            satz->Nr(t).Wahrheitswerte[0] = wahr[t - 1];
        }
        Aufgabensatz_schreiben(*satz, ordner.Pfad("drei.AUS"));

        QByteArray datei = ordner.Lesen("drei.AUS");
        if (ganze_datei) {
            // Puts other tasks into the slots 4 to 40 of the file. They lie behind the count and
            // must not get into the loaded set.
            for (int t = 4; t <= Max_Aufgaben; ++t)
                datei.replace(t * Satzlaenge, Satzlaenge, Satz(Aufgabe_mit("fremd", 30)));
        } else {
            // Header and three tasks, 4 * 537 = 2148 bytes: a file need not hold more than its
            // count says.
            datei.truncate(4 * Satzlaenge);
        }
        ordner.Schreiben("drei.AUS", datei);

        auto gelesen = Gefuellter_Satz();
        // The set loaded into is not empty, so the image tells apart what the load wrote and what
        // it left alone.
        const QByteArray vorher = Abbild(*gelesen);
        Aufgabensatz_laden(*gelesen, ordner.Pfad("drei.AUS"));
        QCOMPARE(Anzahl(*gelesen), 3);
        QCOMPARE(Unterschied(Abbild(*gelesen).left(4 * Satzlaenge), Abbild(*satz).left(4 * Satzlaenge)), QString());
        QCOMPARE(Unterschied(Abbild(*gelesen).mid(4 * Satzlaenge), vorher.mid(4 * Satzlaenge)), QString());
        QCOMPARE(Text(gelesen->Nr(1).Aussagenanfang), QStringLiteral("Frage 1 über Öl €"));
    }

    void Altes_Format_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("keine Aufgabe") << 0;
        QTest::newRow("eine Aufgabe") << 1;
        QTest::newRow("drei Aufgaben") << 3;
        QTest::newRow("40 Aufgaben") << 40;
    }
    // Loads a file of 337-byte records, compares it field by field, saves it and loads it again in
    // the current layout. With n = 40 the old file has 41 * 337 = 13,817 bytes.
    void Altes_Format()
    {
        QFETCH(int, n);
        Testordner ordner;
        // Texts as files of the older layout hold them: full 60 characters, code-page bytes.
        const QByteArray thema = "Alte Hauptst\xE4" "dte \x80";
        // 60 characters fill an older field to its last byte. The text goes into ending 4 of task
        // 1, right in front of the truth set, where a wrong field length would show first.
        const QByteArray voll(60, '\xDF');
        QList<Testaufgabe> aufgaben;
        QByteArray datei = Kopf_alt(thema, QByteArray::number(n));
        for (int t = 1; t <= n; ++t) {
            // Gives even values from 0 to 30, so bit 0 stays clear: t = 3 gives 6, the endings 1
            // and 2.
            Testaufgabe a = Aufgabe_mit("alt " + QByteArray::number(t), static_cast<unsigned char>(t % 16 * 2));
            if (t == 1)
                a.enden[3] = voll;
            aufgaben << a;
            datei += Satz_alt(a);
        }
        ordner.Schreiben("alt.AUS", datei);

        auto satz = Gefuellter_Satz();
        const QByteArray vorher = Abbild(*satz);
        Aufgabensatz_laden(*satz, ordner.Pfad("alt.AUS"));

        QCOMPARE(Bytes(satz->Kopf.Satz_Thema), thema);
        QCOMPARE(Text(satz->Kopf.Satz_Thema), QStringLiteral("Alte Hauptstädte €"));
        QCOMPARE(Anzahl(*satz), n);
        for (int t = 1; t <= n; ++t) {
            const Aufgabe& a = satz->Nr(t);
            // The list counts from 0, the tasks from 1.
            const Testaufgabe& soll = aufgaben[t - 1];
            QCOMPARE(Bytes(a.Aussagenanfang), soll.anfang);
            for (int k = 1; k <= 4; ++k)
                QCOMPARE(Bytes(Aussagenende(a, k)), soll.enden[k - 1]);
            // The set has the same 32 bytes in both layouts; on loading it moves from offset 305
            // to 505.
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(a.Wahrheitswerte), 32),
                     char(soll.wahr) + QByteArray(31, '\0'));
        }
        // Slots behind n keep what they held.
        QCOMPARE(Unterschied(Abbild(*satz).mid((n + 1) * Satzlaenge), vorher.mid((n + 1) * Satzlaenge)), QString());

        // Written again it is a file of the current layout, which reads back the same.
        Aufgabensatz_schreiben(*satz, ordner.Pfad("neu.AUS"));
        const QByteArray neu = ordner.Lesen("neu.AUS");
        QCOMPARE(neu.size(), Dateilaenge);
        // Compares just the length byte and the characters. What lies behind them in a converted
        // field is checked in Gelesene_Felder_sind_sauber.
        QCOMPARE(neu.mid(0, 1 + thema.size()), Feld(100, thema).left(1 + thema.size()));
        // Without a task there is no ending to look at. Ending 4 lies at 4 * 101 = 404; its length
        // byte must still be 60, though the field now has room for 100.
        if (n >= 1)
            QCOMPARE(neu.mid(Satzlaenge + 404, 61), Feld(60, voll));
        auto wieder = Leerer_Satz();
        Aufgabensatz_laden(*wieder, ordner.Pfad("neu.AUS"));
        // The second set started out all zero, so it can agree with the first one in the header
        // and the n loaded tasks, not in the slots behind them.
        QCOMPARE(Unterschied(Abbild(*wieder).left((n + 1) * Satzlaenge), Abbild(*satz).left((n + 1) * Satzlaenge)),
                 QString());
    }

    // A file of whole older records is read in the older layout only, even
    // when its header happens to hold, at offsets 101 and 102, what the
    // current layout would take for a count of 0.
    void Alte_Datei_sieht_aus_wie_eine_neue()
    {
        Testordner ordner;
        // Three older records, 1011 bytes. That is long enough for a current header, so a reader
        // that tried the current layout first would find a count of 0 there and accept the file
        // with no tasks.
        QByteArray datei = Kopf_alt("Alt", "2") + Satz_alt(Aufgabe_mit("a", 2)) + Satz_alt(Aufgabe_mit("b", 4));
        // In the older header offset 101 lies inside the count field, which starts at 61, but
        // behind its single character "2". The older reading is therefore not disturbed by it.
        datei[101] = 1;
        datei[102] = '0';
        ordner.Schreiben("alt.AUS", datei);
        auto satz = Gefuellter_Satz();
        Aufgabensatz_laden(*satz, ordner.Pfad("alt.AUS"));
        QCOMPARE(Anzahl(*satz), 2);
        QCOMPARE(Bytes(satz->Nr(2).Aussagenanfang), QByteArray("Anfang b"));
    }

    // A length byte larger than its field is cut to the field on reading, and
    // converted older texts leave nothing of the set read before in their fields.
    void Gelesene_Felder_sind_sauber()
    {
        Testordner ordner;
        QByteArray neu = Kopf("Thema", "1") + Satz(Aufgabe_mit("x", 2));
        // Offset 537 is the length byte of the first field of task 1.
        neu[Satzlaenge] = char(255);
        ordner.Schreiben("neu.AUS", neu);
        auto satz = Gefuellter_Satz();
        Aufgabensatz_laden(*satz, ordner.Pfad("neu.AUS"));
        QCOMPARE(int(satz->Nr(1).Aussagenanfang.laenge), 100);
        Aufgabensatz_schreiben(*satz, ordner.Pfad("wieder.AUS"));
        // The corrected length must be in the set itself, so that saving does not pass the damage
        // on.
        QCOMPARE(int(uchar(ordner.Lesen("wieder.AUS").at(Satzlaenge))), 100);

        ordner.Schreiben("alt.AUS", Kopf_alt("Alt", "1") + Satz_alt(Aufgabe_mit("y", 2)));
        // A new filled set, so that the fields hold sample texts and a pattern without zeros
        // before the conversion. Each one is then compared over its whole 101 bytes, zeros behind
        // the text included.
        satz = Gefuellter_Satz();
        Aufgabensatz_laden(*satz, ordner.Pfad("alt.AUS"));
        Aufgabensatz_schreiben(*satz, ordner.Pfad("neu2.AUS"));
        const QByteArray geschrieben = ordner.Lesen("neu2.AUS");
        QCOMPARE(geschrieben.left(101), Feld(100, "Alt"));
        for (int feld = 0; feld < 5; ++feld) {
            // Field 0 is the beginning of the task, the fields 1 to 4 are its endings.
            const QByteArray soll = feld == 0 ? Feld(100, "Anfang y") : Feld(100, "Ende " + QByteArray::number(feld) + " y");
            QCOMPARE(geschrieben.mid(Satzlaenge + 101 * feld, 101), soll);
        }
    }

    void Laden_misslingt_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("meldung"); // %1: the file's path

        const auto kein_integer = QStringLiteral("'%1' ist kein gültiger Integerwert");
        const auto dateiende = QStringLiteral("Versuch hinter dem Dateiende zu lesen");
        // Count and number of records are given separately, so that a file can promise more or
        // less than it holds.
        auto neu = [](const QByteArray& anzahl, int saetze) {
            QByteArray d = Kopf("Thema", anzahl);
            for (int t = 1; t <= saetze; ++t)
                d += Satz(Aufgabe_mit(QByteArray::number(t), 2));
            return d;
        };
        auto alt = [](const QByteArray& anzahl, int saetze) {
            QByteArray d = Kopf_alt("Thema", anzahl);
            for (int t = 1; t <= saetze; ++t)
                d += Satz_alt(Aufgabe_mit(QByteArray::number(t), 2));
            return d;
        };

        // A current-layout file that fails is read again in the older layout,
        // where the count lies at offset 61, inside the topic field, and is
        // empty. The error told is that of the reading which came as far as
        // its count: a cut file is too short, a count of 41 is damage.
        QTest::newRow("Anzahl kein Integer") << neu("drei", 40) << kein_integer.arg("drei");
        QTest::newRow("Anzahl leer") << neu("", 40) << kein_integer.arg("");
        // 41 tasks do follow here, so the file is not too short for its count. What is wrong is
        // the count itself, as a set has room for 40.
        QTest::newRow("Anzahl 41")
            << neu("41", 40) + Satz(Aufgabe_mit("41", 2))
            << QStringLiteral("Die Datei\n%1\nist beschädigt und kann nicht gelesen werden.");
        QTest::newRow("Anzahl 3, nur zwei Sätze") << neu("3", 2) << dateiende;
        // The last record lacks 100 bytes, so the end of the file falls inside task 3, not between
        // two records.
        QTest::newRow("mitten in einer Aufgabe abgeschnitten") << neu("3", 3).chopped(100) << dateiende;

        QTest::newRow("alt: Anzahl kein Integer") << alt("zw\xF6lf", 3) << kein_integer.arg(QStringLiteral("zwölf"));
        QTest::newRow("alt: Anzahl mit Vorzeichen") << alt("-1", 3) << kein_integer.arg("-1");
        QTest::newRow("alt: Anzahl leer") << alt("", 3) << kein_integer.arg("");
        QTest::newRow("alt: Anzahl 41")
            << alt("41", 41)
            << QStringLiteral("Die Datei\n%1\nist beschädigt und kann nicht gelesen werden.");
        // Two tasks and the header are 1011 bytes, whole older records, so the length alone does
        // not give the fault away; the count does.
        QTest::newRow("alt: Anzahl 3, nur zwei Sätze") << alt("3", 2) << dateiende;

        QTest::newRow("leere Datei") << QByteArray() << dateiende;
        // One byte less than an older header, so neither layout gets as far as a count.
        QTest::newRow("kürzer als ein alter Satz") << Kopf("Thema", "0").left(336) << dateiende;
    }
    void Laden_misslingt()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, meldung);
        Testordner ordner;
        ordner.Schreiben("f.AUS", inhalt);
        auto satz = Gefuellter_Satz();
        // Just the messages about damage still hold a "%1", and the path takes its place. In the
        // others replace() finds nothing.
        Laden_misslingt(*satz, ordner.Pfad("f.AUS"), meldung.replace("%1", ordner.Pfad("f.AUS")));
    }

    void Laden_fehlende_Datei_und_Ordner()
    {
        Testordner ordner;
        auto satz = Gefuellter_Satz();
        Laden_misslingt(*satz, ordner.Pfad("fehlt.AUS"), QStringLiteral("Datei nicht gefunden"));
        // A folder with the name of a task file: the error must come from the system's number, not
        // from the ending of the name.
        QVERIFY(QDir(ordner.Pfad(".")).mkdir("ordner.AUS"));
        Laden_misslingt(*satz, ordner.Pfad("ordner.AUS"), QStringLiteral("E/A-Fehler %1").arg(EISDIR));
    }

    void Laden_ohne_Leserechte()
    {
        Testordner ordner;
        // The content would load without fault, so a failure can only come from the missing right
        // to read.
        ordner.Schreiben("g.AUS", Kopf("Geheim", "0"));
        Rechte_setzen(ordner.Pfad("g.AUS"), 0200);
        auto satz = Gefuellter_Satz();
        Als_gewoehnlicher_Nutzer nutzer;
        Laden_misslingt(*satz, ordner.Pfad("g.AUS"), QStringLiteral("Dateizugriff verweigert"));
    }

    void Schreibgeschuetzte_Datei_laden()
    {
        Testordner ordner;
        ordner.Schreiben("s.AUS", Kopf("Geschützt", "1") + Satz(Aufgabe_mit("eins", 22)));
        Rechte_setzen(ordner.Pfad("s.AUS"), 0444);
        auto satz = Gefuellter_Satz();
        Als_gewoehnlicher_Nutzer nutzer;
        Aufgabensatz_laden(*satz, ordner.Pfad("s.AUS"));
        QCOMPARE(Anzahl(*satz), 1);
        QCOMPARE(Bytes(satz->Nr(1).Aussagenanfang), QByteArray("Anfang eins"));
    }

    // Loading two tasks over the sample set of four leaves the tasks 3 and 4 in their slots,
    // hidden by the count. The next save writes them out, so they stay in the file behind the
    // valid ones.
    void Weniger_Aufgaben_lassen_alte_Slots_stehen()
    {
        Testordner ordner;
        auto satz = Leerer_Satz();
        Beispielsatz_laden(*satz);
        const QByteArray beispiel = Abbild(*satz);

        QByteArray datei = Kopf("Zwei", "2");
        datei += Satz(Aufgabe_mit("eins", 2));
        datei += Satz(Aufgabe_mit("zwei", 4));
        // The file's header rest is taken over as it stands.
        datei[300] = 'R';
        ordner.Schreiben("zwei.AUS", datei);
        Aufgabensatz_laden(*satz, ordner.Pfad("zwei.AUS"));

        QCOMPARE(Anzahl(*satz), 2);
        // The file has three records, 1611 bytes, and all of them must be taken over unchanged,
        // the marked byte in the unused part of the header included.
        QCOMPARE(Unterschied(Abbild(*satz).left(3 * Satzlaenge), datei), QString());
        QCOMPARE(Text(satz->Nr(3).Aussagenanfang), QStringLiteral("Sankt Petersburg ..."));
        QCOMPARE(Unterschied(Abbild(*satz).mid(3 * Satzlaenge), beispiel.mid(3 * Satzlaenge)), QString());

        // The next save writes the stale tasks too.
        Aufgabensatz_schreiben(*satz, ordner.Pfad("zwei.AUS"));
        const QByteArray geschrieben = ordner.Lesen("zwei.AUS");
        QCOMPARE(Unterschied(geschrieben.mid(3 * Satzlaenge), beispiel.mid(3 * Satzlaenge)), QString());
    }

    void Wahrheitswerte_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("wahr"); // endings 1 to 4: 'w' true, '-' false
        QTest::newRow("2: nur Ende 1") << 2 << "w---";
        QTest::newRow("30: alle") << 30 << "wwww";
        QTest::newRow("0: keines") << 0 << "----";
        QTest::newRow("22: 1, 2 und 4") << 22 << "ww-w";
        QTest::newRow("16: nur Ende 4") << 16 << "---w";
        // 0xE1 sets the bits 0, 5, 6 and 7, none of which belongs to an ending, so every ending
        // reads as false.
        QTest::newRow("Bits außerhalb 1 bis 4") << 0xE1 << "----";
    }
    void Wahrheitswerte()
    {
        QFETCH(int, byte);
        QFETCH(QString, wahr);
        Testordner ordner;
        // The bytes come from a file written by hand, so reading the bits is tested without the
        // program's own setter.
        ordner.Schreiben("w.AUS", Kopf("W", "1") + Satz({"A", {"1", "2", "3", "4"}, static_cast<unsigned char>(byte)}));
        auto satz = Leerer_Satz();
        Aufgabensatz_laden(*satz, ordner.Pfad("w.AUS"));
        const Aufgabe& a = satz->Nr(1);
        for (int k = 1; k <= 4; ++k)
            QVERIFY2(Ist_wahr(a, k) == (wahr[k - 1] == u'w'), qPrintable(QStringLiteral("Ende %1").arg(k)));

        // Setting the endings one by one gives the same byte, without the foreign bits.
        Aufgabe neu{};
        for (int k = 1; k <= 4; ++k)
            Setze_wahr(neu, k, wahr[k - 1] == u'w');
        // 0x1E is the mask of the bits 1 to 4. For 22 nothing changes, 0xE1 becomes 0.
        QCOMPARE(int(neu.Wahrheitswerte[0]), byte & 0x1E);
        // Clearing an ending takes only its own bit.
        Aufgabe voll{};
        std::memset(voll.Wahrheitswerte, 0xFF, 32);
        Setze_wahr(voll, 3, false);
        // Ending 3 is bit 3 with the value 8, and 0xFF without it is 0xF7.
        QCOMPARE(int(voll.Wahrheitswerte[0]), 0xF7);
        QCOMPARE(int(voll.Wahrheitswerte[1]), 0xFF);
    }

    // Two different fillings are needed: over zeros a superfluous zero would not be noticed, over
    // 0xA5 it is.
    void Beispielsatz_data()
    {
        QTest::addColumn<int>("vorher"); // every byte of the table before
        QTest::newRow("Tabelle leer") << 0x00;
        QTest::newRow("Tabelle voller Bytes") << 0xA5;
    }
    void Beispielsatz()
    {
        QFETCH(int, vorher);
        struct Zeile {
            const char16_t* anfang;
            const char16_t* enden[4];
            char wahr;
        };
        // The texts are compared byte for byte, so spelling, spaces and dots here have to match
        // the sample set exactly.
        const Zeile aufgaben[] = {
            {u"Die Stadt Genua liegt ...",
             {u"in Italien.", u"am Mittelmeer.", u"an der Adria.", u"südlich von Mailand."},
             22},
            {u"Die Stadt Göteborg liegt...",
             {u"in Schweden.", u"westlich von Stockholm.", u"auf einer Insel.", u"an einer Meeresküste."},
             22},
            {u"Sankt Petersburg ...",
             {u"ist ein russische Stadt.", u"war ein Sitz von Zaren.", u"hat mehr Einwohner als Moskau.",
              u"liegt näher zu Finnland als zu Moskau."},
             22},
            {u"Wien ...",
             {u"ist die Hauptstadt Österreichs.", u"liegt an der Drau.", u"liegt am Rhein.",
              u"liegt näher bei München als bei Budapest."},
             2},
        };

        // Only the length bytes, the characters and truth byte 0 are written.
        QByteArray soll(Dateilaenge, char(vorher));
        // Overwrites as many bytes as it puts in, the length byte and the text, so the image keeps
        // its size and the filling behind the text stays.
        auto text_setzen = [&](qsizetype stelle, const QString& text) {
            const QByteArray bytes = Latin(text);
            soll.replace(stelle, 1 + bytes.size(), char(bytes.size()) + bytes);
        };
        text_setzen(0, QStringLiteral("Europäische Städte"));
        text_setzen(101, QStringLiteral("4"));
        for (int t = 1; t <= 4; ++t) {
            const Zeile& z = aufgaben[t - 1];
            text_setzen(t * Satzlaenge, QString::fromUtf16(z.anfang));
            for (int k = 1; k <= 4; ++k)
                text_setzen(t * Satzlaenge + 101 * k, QString::fromUtf16(z.enden[k - 1]));
            soll[t * Satzlaenge + 505] = z.wahr;
        }

        auto satz = Leerer_Satz();
        // Fills the same value into the set that the expected image started from; any byte the
        // loader does not write then agrees by itself.
        std::memset(static_cast<void*>(satz.get()), vorher, sizeof(Aufgabensatz));
        Beispielsatz_laden(*satz);
        QCOMPARE(Unterschied(Abbild(*satz), soll), QString());

        QCOMPARE(Text(satz->Kopf.Satz_Thema), QStringLiteral("Europäische Städte"));
        QCOMPARE(Anzahl(*satz), 4);
        QCOMPARE(Text(satz->Nr(4).Aussagenende_1), QStringLiteral("ist die Hauptstadt Österreichs."));
    }
};

// Whether the set holds changes no file holds: the document alone decides,
// from what was done to the set.
class Test_Dokument : public QObject {
    Q_OBJECT

    Testordner m_ordner;

    // One step on the document: a change, an edit begun, a save or a load
    // that works or fails, the set replaced by an empty one or by tasks.
    void Schritt(Aufgabensatz_Dokument& dokument, const QString& schritt)
    {
        // The folder belongs to the test object and is shared by its rows, so a file may be left
        // from a row before. Rows that load therefore save first and do not depend on the order.
        const QString datei = m_ordner.Pfad(QStringLiteral("satz.AUS"));
        // The folder in this path is not created, so that saving fails as well as loading.
        const QString fehlt = m_ordner.Pfad(QStringLiteral("fehlt/satz.AUS"));
        // The count has to be set to "0" by hand: a cleared set has an empty count, which is not a
        // valid number.
        const auto leeren = [](Aufgabensatz& satz) {
            satz = Aufgabensatz{};
            Setzen(satz.Kopf.Satz_Anzahl, QStringLiteral("0"));
        };
        try {
            if (schritt == QStringLiteral("ändern"))
                dokument.Aendern([](Aufgabensatz& satz) { Setzen(satz.Kopf.Satz_Thema, QStringLiteral("neu")); });
            else if (schritt == QStringLiteral("Bearbeitung"))
                dokument.Bearbeitung_begonnen();
            else if (schritt == QStringLiteral("speichern"))
                dokument.Speichern(datei);
            else if (schritt == QStringLiteral("speichern scheitert"))
                dokument.Speichern(fehlt);
            else if (schritt == QStringLiteral("laden"))
                dokument.Laden(datei);
            else if (schritt == QStringLiteral("laden scheitert"))
                dokument.Laden(fehlt);
            else if (schritt == QStringLiteral("leer ersetzen"))
                dokument.Ersetzen(leeren);
            else if (schritt == QStringLiteral("durch Aufgaben ersetzen"))
                dokument.Ersetzen([&](Aufgabensatz& satz) {
                    // Two tasks by the count, with empty texts. The count is what sets this set
                    // apart from the empty one.
                    leeren(satz);
                    Setzen(satz.Kopf.Satz_Anzahl, QStringLiteral("2"));
                });
            else
                QFAIL(qPrintable(QStringLiteral("unbekannter Schritt ") + schritt));
        } catch (const Standardfehler&) {
            // An error is accepted in the steps that are meant to fail and in no other, so a
            // failed save cannot pass for a successful one.
            QVERIFY(schritt.endsWith(QStringLiteral("scheitert")));
        }
    }

private slots:
    void Gesichert_data()
    {
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<bool>("gesichert");
        // The values the signal must have carried, in their order; an empty list means that it was
        // not sent.
        QTest::addColumn<QList<bool>>("gemeldet");

        using L = QList<bool>;
        const auto row = [](const char* name, QStringList schritte, bool gesichert, L gemeldet) {
            QTest::newRow(name) << schritte << gesichert << gemeldet;
        };
        row("ein Beispielsatz ist gesichert", {}, true, {});
        // The signal tells of a change of state, not of a change of the set: the second edit finds
        // the state already at false and sends nothing.
        row("Änderungen melden sich einmal", {"ändern", "ändern"}, false, {false});
        row("begonnene Bearbeitung", {"Bearbeitung"}, false, {false});
        row("gespeichert", {"ändern", "speichern"}, true, {false, true});
        // A failed save keeps the state at unsaved and sends no signal, so the user is not led to
        // believe the changes are on disk.
        row("Speichern gescheitert", {"ändern", "speichern scheitert"}, false, {false});
        // The first save finds the state already secured and sends nothing, so the list starts
        // with the false of the edit.
        row("geladen", {"speichern", "ändern", "laden"}, true, {false, true});
        row("Laden gescheitert", {"speichern", "ändern", "laden scheitert"}, false, {false});
        // An empty set counts as secured although no file holds it, since nothing in it could be
        // lost. The next row replaces the set in the same way but with tasks, and there the state
        // must be false.
        row("leerer neuer Satz", {"ändern", "leer ersetzen"}, true, {false, true});
        row("Aufgaben in keiner Datei", {"durch Aufgaben ersetzen"}, false, {false});
    }

    void Gesichert()
    {
        QFETCH(QStringList, schritte);
        QFETCH(bool, gesichert);
        QFETCH(QList<bool>, gemeldet);
        Aufgabensatz_Dokument dokument;
        dokument.Beispiel_laden();
        QVERIFY(dokument.Gesichert());
        // Connected after the sample set is loaded, so the list holds just what the steps send.
        QSignalSpy meldungen(&dokument, &Aufgabensatz_Dokument::Gesichert_geaendert);
        for (const QString& schritt : schritte)
            Schritt(dokument, schritt);
        QCOMPARE(dokument.Gesichert(), gesichert);
        QList<bool> gesehen;
        // Each entry of the spy is the argument list of one signal, and its first argument is the
        // new state.
        for (const QList<QVariant>& meldung : meldungen)
            gesehen << meldung.value(0).toBool();
        QCOMPARE(gesehen, gemeldet);
    }
};

// A test class added above runs only once it is named in this list.
int main(int argc, char** argv)
{
    return Testlauf<Test_Text, Test_Zahlen_und_Fehler, Test_Dateizugriff, Test_Aufgabensatz, Test_Dokument>(argc,
                                                                                                            argv);
}

#include "test_daten.moc"
