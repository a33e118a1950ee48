// Any bytes as the password file: the gate's comparison never fails, never
// takes long, and a record of the older kind opens with the password that
// stands at its positions 5, 10, 15, ...
#include "fuzzhilfen.h"

#include "data/standardfehler.h"
#include "data/zeichensatz.h"
#include "editor/passwortsatz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    Passwortsatz satz;
    try {
        satz = Passwortsatz_aus(bytes);
    } catch (const Standardfehler&) {
        Muss(groesse < sizeof(Passwortsatz), "nur ein zu kurzer Satz wird abgewiesen");
        return 0;
    }
    Passwort_stimmt(satz, QStringLiteral("TESSARO"));
    if (!bytes.mid(1).startsWith("$argon2id$")) {
        QByteArray zeichen;
        for (int i = 1; i <= std::min<int>(satz.Passwortlaenge, 20); ++i)
            zeichen.append(bytes[5 * i]);
        Muss(Passwort_stimmt(satz, Aus_1252(zeichen)), "ein älterer Satz öffnet mit seinem Passwort");
    }
    return 0;
}
