#include "data/tabellendatei.h"

#include "data/zeichensatz.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <csv.h>


namespace {

const QByteArray Bom("\xEF\xBB\xBF");

std::optional<QString> Utf8(const QByteArray& bytes)
{
    QStringDecoder dekodierer(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = dekodierer(bytes);
    if (dekodierer.hasError())
        return std::nullopt;
    return text;
}

// A spreadsheet writes no control characters but tabs and line ends; a file
// with others (a workbook, a picture, UTF-16 text) is no CSV text.
bool Nur_Text(const QString& text)
{
    for (QChar c : text)
        if (c.category() == QChar::Other_Control && c != u'\t' && c != u'\n' && c != u'\r')
            return false;
    return true;
}

// Cells keep every blank: a text may begin or end with one.
int Kein_Leerraum(unsigned char)
{
    return 0;
}

// Collects what libcsv reports: cells, and row ends, of which a CR directly
// followed by an LF is one.
struct Sammler {
    std::vector<Tabellenzeile> zeilen;
    QStringList zellen;
    int nummer = 1;
    bool nach_cr = false;
    bool nur_erste = false; // stop collecting after the first row that holds anything

    static void Zelle(void* daten, size_t laenge, void* sammler)
    {
        auto& s = *static_cast<Sammler*>(sammler);
        s.zellen << QString::fromUtf8(static_cast<const char*>(daten), qsizetype(laenge));
        s.nach_cr = false;
    }

    static void Zeilenende(int zeichen, void* sammler)
    {
        auto& s = *static_cast<Sammler*>(sammler);
        if (zeichen == '\n' && s.nach_cr && s.zellen.isEmpty()) {
            s.nach_cr = false;
            return;
        }
        s.nach_cr = zeichen == '\r';
        const bool leer = s.zellen.join(QString()).isEmpty();
        if (!s.nur_erste || (s.zeilen.empty() && !leer))
            s.zeilen.push_back({s.nummer, s.zellen});
        s.zellen.clear();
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
    bool Lesen(const QByteArray& utf8, Sammler& sammler)
    {
        const size_t gelesen = csv_parse(&p, utf8.constData(), size_t(utf8.size()), Sammler::Zelle,
                                         Sammler::Zeilenende, &sammler);
        if (gelesen < size_t(utf8.size()))
            return false;
        csv_fini(&p, Sammler::Zelle, Sammler::Zeilenende, &sammler);
        return csv_error(&p) == CSV_SUCCESS;
    }
};

// A row of a task table has at least five cells, its texts. Of tab, semicolon
// and comma, in this order, the first that splits the first row into that
// many is the separator: texts hold commas and semicolons far more often
// than tabs, and commas more often than semicolons. A row with fewer cells
// takes the one that splits it into the most.
char Trennzeichen_finden(const QByteArray& utf8)
{
    constexpr qsizetype Genug = 5;
    char bestes = ';';
    qsizetype meiste = 0;
    for (char trenner : {'\t', ';', ','}) {
        Sammler sammler;
        sammler.nur_erste = true;
        Parser(CSV_REPALL_NL, trenner).Lesen(utf8, sammler);
        const qsizetype zellen = sammler.zeilen.empty() ? 0 : sammler.zeilen.front().Zellen.size();
        if (zellen >= Genug)
            return trenner;
        if (zellen > meiste || (zellen == meiste && trenner == ';')) {
            meiste = zellen;
            bestes = trenner;
        }
    }
    return bestes;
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

std::optional<QString> Tabellentext(const QByteArray& bytes)
{
    std::optional<QString> text;
    if (bytes.startsWith(Bom))
        text = Utf8(bytes.mid(Bom.size()));
    else if (!bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF")) {
        text = Utf8(bytes);
        if (!text)
            text = Aus_1252(bytes);
    }
    // The bytes Windows-1252 leaves without a character come back as control
    // characters, so a file holding them is refused here too.
    if (text && !Nur_Text(*text))
        text.reset();
    return text;
}

Gelesene_Tabelle Tabelle_lesen(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    Gelesene_Tabelle tabelle;
    tabelle.Trennzeichen = Trennzeichen_finden(utf8);
    Sammler sammler;
    // A broken row is never handed over: the rows collected are those before it.
    if (!Parser(CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL, tabelle.Trennzeichen).Lesen(utf8, sammler))
        tabelle.Fehlerhafte_Zeile = sammler.nummer;
    tabelle.Zeilen = std::move(sammler.zeilen);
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
