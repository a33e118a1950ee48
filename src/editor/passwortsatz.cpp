#include "editor/passwortsatz.h"

#include "data/arbeitsordner.h"
#include "data/dateizugriff.h"
#include "data/standardfehler.h"

#include <QFile>
#include <QRegularExpression>
#include <sodium.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The start of every hash string Tessaro writes; a record of the older kind
// has upper-case filler letters there and never begins like this.
const QByteArray Hashkennung = QByteArrayLiteral("$argon2id$");

// The older record holds at most 20 characters, at the positions 5, 10, … 100.
constexpr int Hoechstens_alt = 20;

// What a reader of the older record takes for the length: more than it can
// hold, so that it finds no password anybody could type.
constexpr unsigned char Laenge_im_Hashsatz = 20;

void Bibliothek_bereit()
{
    // Fails only when the system offers no randomness, and then no salt can be drawn.
    if (sodium_init() < 0)
        throw Standardfehler::Aus_Fehlernummer(EIO);
}

// The hash's bytes in the string, as many as the library's own strings hold.
constexpr std::size_t Hashlaenge = 32;

// Base64 as the hash strings have it: the standard alphabet without padding.
QByteArray Base64(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals);
}

// The hash string in the field, zero-padded.
Passwortsatz Satz_mit_Hash(const QByteArray& hash)
{
    Passwortsatz satz{};
    if (hash.size() > qsizetype(sizeof satz.Zeichenfeld.zeichen))
        qFatal("Der Hash von %lld Zeichen passt nicht in den Passwortsatz", qlonglong(hash.size()));
    satz.Zeichenfeld.laenge = sizeof satz.Zeichenfeld.zeichen;
    std::memcpy(satz.Zeichenfeld.zeichen, hash.constData(), size_t(hash.size()));
    satz.Passwortlaenge = Laenge_im_Hashsatz;
    return satz;
}

QByteArray Feld(const Passwortsatz& satz)
{
    return QByteArray(satz.Zeichenfeld.zeichen, sizeof satz.Zeichenfeld.zeichen);
}

// A hash string names the work its check takes. One that asks more than the
// program's own would let a planted password file make the gate run for
// minutes or take gigabytes; it is refused unchecked.
bool Aufwand_zulaessig(const QByteArray& hash)
{
    static const QRegularExpression kopf(QStringLiteral(R"(^\$argon2id\$v=19\$m=(\d{1,10}),t=(\d{1,10}),p=1\$)"));
    const QRegularExpressionMatch treffer = kopf.match(QString::fromLatin1(hash));
    return treffer.hasMatch() && treffer.captured(1).toULongLong() * 1024 <= Passwort_Aufwand.Speicher
           && treffer.captured(2).toULongLong() <= Passwort_Aufwand.Durchlaeufe;
}

bool Hash_stimmt(const QByteArray& feld, const QString& eingabe)
{
    const qsizetype ende = feld.indexOf('\0');
    const QByteArray hash = ende < 0 ? feld : feld.left(ende);
    if (!Aufwand_zulaessig(hash))
        return false;
    const QByteArray passwort = Nach_1252(eingabe);
    Bibliothek_bereit();
    return crypto_pwhash_str_verify(hash.constData(), passwort.constData(), passwort.size()) == 0;
}

QString Klartext_alt(const Passwortsatz& satz)
{
    const int n = std::min<int>(satz.Passwortlaenge, Hoechstens_alt);
    QByteArray zeichen;
    for (int i = 1; i <= n; ++i)
        zeichen.append(satz.Zeichenfeld.zeichen[5 * i - 1]); // position p lies at offset p of the record
    return Aus_1252(zeichen);
}

} // namespace

const Hashaufwand Passwort_Aufwand{crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};

QString Wie_eingegeben(const QString& passwort)
{
    return passwort.toUpper();
}

Passwortsatz Passwortsatz_aufbauen(const QString& passwort, const Hashaufwand& aufwand)
{
    const QByteArray bytes = Nach_1252(Wie_eingegeben(passwort));
    char hash[crypto_pwhash_STRBYTES];
    Bibliothek_bereit();
    if (crypto_pwhash_str_alg(hash, bytes.constData(), bytes.size(), aufwand.Durchlaeufe, aufwand.Speicher,
                              crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw Standardfehler::Aus_Fehlernummer(ENOMEM);
    return Satz_mit_Hash(QByteArray(hash));
}

Passwortsatz Passwortsatz_mit_Salz(const QString& passwort, const QByteArray& salz, const Hashaufwand& aufwand)
{
    static_assert(Salzlaenge == crypto_pwhash_SALTBYTES);
    if (salz.size() != qsizetype(Salzlaenge))
        qFatal("Ein Salz von %lld Bytes statt %zu", qlonglong(salz.size()), Salzlaenge);
    // The library's hash string takes no salt but draws its own; so the hash
    // is made raw and written as the library writes its strings.
    const QByteArray bytes = Nach_1252(Wie_eingegeben(passwort));
    unsigned char roh[Hashlaenge];
    Bibliothek_bereit();
    if (crypto_pwhash(roh, sizeof roh, bytes.constData(), bytes.size(),
                      reinterpret_cast<const unsigned char*>(salz.constData()), aufwand.Durchlaeufe, aufwand.Speicher,
                      crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw Standardfehler::Aus_Fehlernummer(ENOMEM);
    return Satz_mit_Hash(QByteArrayLiteral("$argon2id$v=19$m=") + QByteArray::number(quint64(aufwand.Speicher / 1024))
                         + ",t=" + QByteArray::number(aufwand.Durchlaeufe) + ",p=1$" + Base64(salz) + '$'
                         + Base64(QByteArray(reinterpret_cast<const char*>(roh), sizeof roh)));
}

bool Passwort_stimmt(const Passwortsatz& satz, const QString& eingabe)
{
    const QByteArray feld = Feld(satz);
    if (feld.startsWith(Hashkennung))
        return Hash_stimmt(feld, eingabe);
    return Klartext_alt(satz) == eingabe;
}

Passwortaenderung Passwortaenderung_pruefen(const QString& neu, const QString& bestaetigt)
{
    // Two empty fields are confirmed too: the empty password.
    if (neu == bestaetigt)
        return Passwortaenderung::Speichern;
    return neu.isEmpty() ? Passwortaenderung::Kein_Passwort : Passwortaenderung::Nicht_bestaetigt;
}

Passwortsatz Passwortsatz_aus(const QByteArray& bytes)
{
    if (bytes.size() < qsizetype(sizeof(Passwortsatz)))
        throw Standardfehler::Dateiende();
    Passwortsatz satz;
    std::memcpy(&satz, bytes.constData(), sizeof satz);
    return satz;
}

void Passwortsatz_schreiben(const Passwortsatz& satz, const QString& datei)
{
    Datei_schreiben(datei, QByteArray(reinterpret_cast<const char*>(&satz), sizeof satz));
}

bool Nur_der_Eigentuemer_darf_aendern(const Standardfehler& fehler, const QString& datei)
{
    if (fehler.art() != Standardfehler::Art::Zugriff_verweigert || fehler.nummer() == EROFS)
        return false;
    // The file a link names, as the write replaces that one.
    struct stat info {};
    if (::stat(QFile::encodeName(Im_Arbeitsordner(datei)).constData(), &info) != 0)
        return false;
    return info.st_uid != ::geteuid();
}
