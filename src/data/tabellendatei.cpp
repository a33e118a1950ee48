#include "data/tabellendatei.h"

#include "data/zeichensatz.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <map>

#include <csv.h>


namespace {

const QByteArray Bom("\xEF\xBB\xBF");
const QByteArray Bom_utf16le("\xFF\xFE");
const QByteArray Bom_utf16be("\xFE\xFF");

std::optional<QString> Dekodiert(QStringConverter::Encoding zeichensatz, QByteArrayView bytes)
{
    QStringDecoder dekodierer(zeichensatz, QStringConverter::Flag::Stateless);
    QString text = dekodierer(bytes);
    if (dekodierer.hasError())
        return std::nullopt;
    return text;
}

// True when the bytes hold a valid multi-byte UTF-8 sequence. Invalid bytes
// decode as the replacement character, so any other character beyond ASCII
// came from a valid sequence; so did a replacement character that the file
// itself holds encoded.
bool Hat_utf8_Folge(const QByteArray& bytes)
{
    const QString text = QStringDecoder(QStringConverter::Utf8)(bytes);
    return bytes.contains("\xEF\xBF\xBD")
           || std::any_of(text.begin(), text.end(),
                          [](QChar c) { return c.unicode() >= 0x80 && c != QChar::ReplacementCharacter; });
}

// Cells keep every blank: a text may begin or end with one.
int Kein_Leerraum(unsigned char)
{
    return 0;
}

// A row's cells as the file's bytes, before they are decoded.
struct Rohzeile {
    int nummer = 0;
    QList<QByteArray> zellen;
};

// Collects what libcsv reports: cells, and row ends, of which a CR directly
// followed by an LF is one. For finding the separator it only counts.
struct Sammler {
    bool nur_zaehlen = false;
    std::vector<Rohzeile> zeilen;
    std::map<qsizetype, int> zeilen_mit_zellen; // when counting: how many rows have how many cells
    QList<QByteArray> zellen;
    qsizetype anzahl = 0; // cells of the row so far
    int nummer = 1;
    bool nach_cr = false;

    static void Zelle(void* daten, size_t laenge, void* sammler)
    {
        auto& s = *static_cast<Sammler*>(sammler);
        if (!s.nur_zaehlen)
            s.zellen << QByteArray(static_cast<const char*>(daten), qsizetype(laenge));
        ++s.anzahl;
        s.nach_cr = false;
    }

    static void Zeilenende(int zeichen, void* sammler)
    {
        auto& s = *static_cast<Sammler*>(sammler);
        if (zeichen == '\n' && s.nach_cr && s.anzahl == 0) {
            s.nach_cr = false;
            return;
        }
        s.nach_cr = zeichen == '\r';
        if (s.nur_zaehlen)
            ++s.zeilen_mit_zellen[s.anzahl];
        else
            s.zeilen.push_back({s.nummer, std::move(s.zellen)});
        s.zellen.clear();
        s.anzahl = 0;
        ++s.nummer;
    }
};

struct Parser {
    csv_parser p{};
    explicit Parser(unsigned char optionen, char trenner)
    {
        csv_init(&p, optionen);
        csv_set_delim(&p, static_cast<unsigned char>(trenner));
        csv_set_space_func(&p, Kein_Leerraum);
    }
    ~Parser() { csv_free(&p); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    // False when the text breaks the rules at some point.
    bool Lesen(const QByteArray& bytes, Sammler& sammler)
    {
        const size_t gelesen = csv_parse(&p, bytes.constData(), size_t(bytes.size()), Sammler::Zelle,
                                         Sammler::Zeilenende, &sammler);
        if (gelesen < size_t(bytes.size()))
            return false;
        csv_fini(&p, Sammler::Zelle, Sammler::Zeilenende, &sammler);
        return csv_error(&p) == CSV_SUCCESS;
    }
};

// How well a separator splits the file: in how many rows it gives the
// number of cells it gives most often, and that number.
struct Aufteilung {
    int zeilen = 0;
    qsizetype zellen = 0;
    bool operator>(const Aufteilung& andere) const
    {
        return zeilen != andere.zeilen ? zeilen > andere.zeilen : zellen > andere.zellen;
    }
};

Aufteilung Aufteilung_mit(const QByteArray& bytes, char trenner)
{
    // Leniently: a quoting fault further down must not change the separator.
    Sammler sammler;
    sammler.nur_zaehlen = true;
    Parser(CSV_REPALL_NL, trenner).Lesen(bytes, sammler);
    Aufteilung beste;
    for (const auto& [zellen, zeilen] : sammler.zeilen_mit_zellen)
        if (zellen >= 2 && Aufteilung{zeilen, zellen} > beste)
            beste = {zeilen, zellen};
    return beste;
}

char Trennzeichen_finden(const QByteArray& bytes)
{
    char bestes = ';';
    Aufteilung beste;
    for (char trenner : {'\t', ';', ','})
        if (const Aufteilung aufteilung = Aufteilung_mit(bytes, trenner); aufteilung > beste) {
            beste = aufteilung;
            bestes = trenner;
        }
    return bestes;
}

// The file's bytes without a byte-order mark, in UTF-8 when the mark said
// UTF-16.
struct Kodierte_Bytes {
    QByteArray bytes;
    bool utf8_marke = false;
};

// Nothing for a file that is no text.
std::optional<Kodierte_Bytes> Ohne_Marke(const QByteArray& datei)
{
    for (const auto& [marke, zeichensatz] : {std::pair{Bom_utf16le, QStringConverter::Utf16LE},
                                             std::pair{Bom_utf16be, QStringConverter::Utf16BE}})
        if (datei.startsWith(marke)) {
            // Qt's decoder lets an odd byte and a lone surrogate half pass
            // (as a replacement character and as a "?" later): both are
            // broken UTF-16, and so no text.
            const std::optional<QString> text = Dekodiert(zeichensatz, QByteArrayView(datei).sliced(2));
            if (datei.size() % 2 != 0 || !text || !QStringView(*text).isValidUtf16() || text->contains(QChar::Null))
                return std::nullopt;
            return Kodierte_Bytes{text->toUtf8(), false};
        }
    if (datei.contains('\0'))
        return std::nullopt;
    if (datei.startsWith(Bom))
        return Kodierte_Bytes{datei.sliced(Bom.size()), true};
    return Kodierte_Bytes{datei, false};
}

bool Ist_utf8(const QByteArray& zelle)
{
    return Dekodiert(QStringConverter::Utf8, zelle).has_value();
}

bool Braucht_Anfuehrung(const QByteArray& zelle)
{
    if (zelle.isEmpty())
        return false;
    const char erstes = zelle.front();
    const char letztes = zelle.back();
    return zelle.contains(';') || zelle.contains('"') || zelle.contains('\n') || zelle.contains('\r')
           || erstes == ' ' || erstes == '\t' || letztes == ' ' || letztes == '\t';
}

QByteArray Angefuehrt(const QByteArray& zelle)
{
    QByteArray ergebnis(qsizetype(csv_write(nullptr, 0, zelle.constData(), size_t(zelle.size()))), '\0');
    csv_write(ergebnis.data(), size_t(ergebnis.size()), zelle.constData(), size_t(zelle.size()));
    return ergebnis;
}

const QRegularExpression Zahl(QStringLiteral(R"(^-?\d+(,\d+)?$)"));
const QRegularExpression Formelanfang(QStringLiteral(R"(^'*[=+\-@\t\r])"));
const QRegularExpression Geschuetzt(QStringLiteral(R"(^'+[=+\-@\t\r])"));

} // namespace

Gelesene_Tabelle Tabelle_lesen(const QByteArray& datei)
{
    Gelesene_Tabelle tabelle;
    const std::optional<Kodierte_Bytes> kodiert = Ohne_Marke(datei);
    if (!kodiert) {
        tabelle.Kein_Text = true;
        return tabelle;
    }
    const QByteArray& bytes = kodiert->bytes;
    tabelle.Trennzeichen = Trennzeichen_finden(bytes);
    Sammler sammler;
    // A broken row is never handed over: the rows collected are those before it.
    if (!Parser(CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL, tabelle.Trennzeichen).Lesen(bytes, sammler))
        tabelle.Fehlerhafte_Zeile = sammler.nummer;

    // Cell by cell only when the whole is not UTF-8: the bytes that are not
    // may lie behind a quoting fault, in no cell read.
    bool utf8 = Dekodiert(QStringConverter::Utf8, bytes).has_value();
    if (!utf8) {
        const auto nicht_utf8 = std::find_if(sammler.zeilen.begin(), sammler.zeilen.end(), [](const Rohzeile& zeile) {
            return !std::all_of(zeile.zellen.begin(), zeile.zellen.end(), Ist_utf8);
        });
        if (nicht_utf8 != sammler.zeilen.end() && (kodiert->utf8_marke || Hat_utf8_Folge(datei))) {
            tabelle.Zeile_nicht_utf8 = nicht_utf8->nummer;
            tabelle.Fehlerhafte_Zeile.reset();
            return tabelle;
        }
        utf8 = nicht_utf8 == sammler.zeilen.end();
    }
    for (const Rohzeile& zeile : sammler.zeilen) {
        Tabellenzeile gelesen{zeile.nummer, {}};
        for (const QByteArray& zelle : zeile.zellen)
            gelesen.Zellen << (utf8 ? QString::fromUtf8(zelle) : Aus_1252(zelle));
        tabelle.Zeilen.push_back(std::move(gelesen));
    }
    return tabelle;
}

QByteArray Tabelle_schreiben(const std::vector<QStringList>& zeilen)
{
    QByteArray bytes = Bom;
    for (const QStringList& zeile : zeilen) {
        for (qsizetype i = 0; i < zeile.size(); ++i) {
            if (i > 0)
                bytes += ';';
            const QByteArray zelle = Zelle_schuetzen(zeile[i]).toUtf8();
            bytes += Braucht_Anfuehrung(zelle) ? Angefuehrt(zelle) : zelle;
        }
        bytes += "\r\n";
    }
    return bytes;
}

QString Zelle_schuetzen(const QString& zelle)
{
    if (Zahl.match(zelle).hasMatch() || !Formelanfang.match(zelle).hasMatch())
        return zelle;
    return u'\'' + zelle;
}

QString Zelle_entschuetzen(const QString& zelle)
{
    return Geschuetzt.match(zelle).hasMatch() ? zelle.mid(1) : zelle;
}
