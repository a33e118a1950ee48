/*
 * Checks the password rules without any window: building, writing and reading the record of 102
 * bytes, comparing a typed password with it, judging a change, and filtering what is typed. A
 * password goes through Passwortsatz_aufbauen into a record and through Passwortsatz_schreiben
 * into the file; Passwortsatz_aus turns the bytes back into a record, and Passwort_stimmt compares
 * it with the text as Wie_eingegeben delivers it. Records of the older layout take the same way
 * back. Most tests hash at Schneller_Aufwand to stay quick; the limit on costly hashes and the
 * delivered file are checked against the program's own cost.
 */
#include "test_passwortregeln.h"

#include "data/dateizugriff.h"
#include "data/standardfehler.h"
#include "data/zeichensatz.h"
#include "editor/passwort_pruefung.h"
#include "editor/passwortsatz.h"
#include "editorhilfen.h"
#include "testordner.h"

#include <QFile>
#include <QTest>

#include <cstring>
#include <sodium.h>

// Makes both types known to QMetaType, as they serve as column types in the tables below.
Q_DECLARE_METATYPE(Passwortaenderung)
Q_DECLARE_METATYPE(Passwort_Pruefung::Feld)

void Test_Passwortregeln::Hashsatz_data()
{
    QTest::addColumn<QString>("gesetzt");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<bool>("angenommen");

    QTest::newRow("richtig") << "TESSARO" << "TESSARO" << true;
    QTest::newRow("falsch") << "TESSARO" << "TESSARX" << false;
    QTest::newRow("zu kurz") << "TESSARO" << "TESSAR" << false;
    QTest::newRow("leer getippt") << "TESSARO" << "" << false;
    QTest::newRow("klein gesetzt und getippt") << "geheim" << "geheim" << true;
    QTest::newRow("klein gesetzt, groß getippt") << "geheim" << "GEHEIM" << true;
    QTest::newRow("ä") << "ä" << "ä" << true;
    QTest::newRow("Ä für ä") << "ä" << "Ä" << true;
    // Both sides end up as STRASSE, since the capital form of ß is SS.
    QTest::newRow("ß") << "Straße" << "STRASSE" << true;
    QTest::newRow("Euro") << "€uro" << "€URO" << true;
    QTest::newRow("20 Zeichen") << "abcdefghijklmnopqrst" << "ABCDEFGHIJKLMNOPQRST" << true;
    // An empty password is a valid one. It is matched by empty input, while the space in the next
    // row counts as a character and is refused.
    QTest::newRow("leer gesetzt und getippt") << "" << "" << true;
    QTest::newRow("leer gesetzt, Leerzeichen getippt") << "" << " " << false;
}

// What the program writes, read back from the file: the hash in the field,
// and what the prompt delivers for the typed text compared with it.
void Test_Passwortregeln::Hashsatz()
{
    QFETCH(QString, gesetzt);
    QFETCH(QString, getippt);
    QFETCH(bool, angenommen);
    // Has to exist before the record is written: the writing call gets no path, and the file is
    // then read back through this folder.
    Testordner ordner;
    Passwortsatz_schreiben(Passwortsatz_aufbauen(gesetzt, Schneller_Aufwand));

    const QByteArray bytes = ordner.Lesen(Passwortdatei);
    // The layout is one length byte (100), the field of 100 bytes, and one more length byte at
    // index 101.
    QCOMPARE(bytes.size(), 102);
    QCOMPARE(uchar(bytes[0]), 100);
    QVERIFY(bytes.mid(1).startsWith("$argon2id$v=19$"));
    // The hash ends at the first zero byte. The index counts the length byte in front, hence the
    // minus one: a zero at index 98 means 97 characters of hash, at 1 to 97.
    const QByteArray hash = bytes.mid(1, bytes.indexOf('\0') - 1);
    QVERIFY(hash.size() > 80 && hash.size() < 100);
    QCOMPARE(bytes.mid(1 + hash.size(), 100 - hash.size()), QByteArray(100 - hash.size(), '\0'));
    // This byte is 20 for every password in the table, the empty one included, so the file does
    // not tell how long the password is.
    QCOMPARE(uchar(bytes[101]), 20);

    const Passwortsatz satz = Passwortsatz_aus(Lesedatei(Passwortdatei).Lesen(102));
    QCOMPARE(Passwort_stimmt(satz, Wie_eingegeben(getippt)), angenommen);
}

void Test_Passwortregeln::Zwei_Saetze_desselben_Passworts_unterscheiden_sich()
{
    const Passwortsatz a = Passwortsatz_aufbauen(QStringLiteral("TESSARO"), Schneller_Aufwand);
    const Passwortsatz b = Passwortsatz_aufbauen(QStringLiteral("TESSARO"), Schneller_Aufwand);
    // Same password, same cost: the difference comes from the salt, and both records still accept
    // the password.
    QVERIFY(std::memcmp(&a, &b, sizeof a) != 0);
    QVERIFY(Passwort_stimmt(a, QStringLiteral("TESSARO")) && Passwort_stimmt(b, QStringLiteral("TESSARO")));
}

void Test_Passwortregeln::Satz_mit_Salz_data()
{
    QTest::addColumn<QString>("passwort");
    QTest::newRow("mitgeliefert") << "TESSARO";
    QTest::newRow("leer") << "";
    QTest::newRow("Umlaut und ß") << "Grüße";
    QTest::newRow("20 Zeichen") << "abcdefghijklmnopqrst";
}

// With a salt given, the record holds the hash string the library itself
// writes for that salt: built from the salt of a string the library made for
// the same password, it is that string.
void Test_Passwortregeln::Satz_mit_Salz()
{
    QFETCH(QString, passwort);
    // What gets hashed is the capitalised text in Windows-1252, one byte a character: "Grüße"
    // becomes GRÜSSE, six bytes.
    const QByteArray bytes = Nach_1252(Wie_eingegeben(passwort));
    char hash[crypto_pwhash_STRBYTES];
    QCOMPARE(crypto_pwhash_str_alg(hash, bytes.constData(), bytes.size(), Schneller_Aufwand.Durchlaeufe,
                                   Schneller_Aufwand.Speicher, crypto_pwhash_ALG_ARGON2ID13),
             0);
    const QList<QByteArray> teile = QByteArray(hash).split('$'); // "", argon2id, v=19, m=…,t=…,p=1, salt, hash
    QCOMPARE(teile.size(), 6);
    // With this option a foreign character makes the result invalid; by default it would be
    // skipped and a wrong salt would go unnoticed.
    const auto salz = QByteArray::fromBase64Encoding(teile[4], QByteArray::AbortOnBase64DecodingErrors);
    QVERIFY(salz);
    QCOMPARE(salz.decoded.size(), qsizetype(Salzlaenge));

    // Gets the password as it was set, not capitalised. The equal hash below shows that the
    // function applies the same capital rule itself.
    const Passwortsatz satz = Passwortsatz_mit_Salz(passwort, salz.decoded, Schneller_Aufwand);
    const QByteArray feld(satz.Zeichenfeld.zeichen, sizeof satz.Zeichenfeld.zeichen);
    QCOMPARE(feld.left(feld.indexOf('\0')), QByteArray(hash));
    QCOMPARE(feld.mid(qsizetype(std::strlen(hash))), QByteArray(100 - qsizetype(std::strlen(hash)), '\0'));
    QCOMPARE(int(satz.Zeichenfeld.laenge), 100);
    QCOMPARE(int(satz.Passwortlaenge), 20);
    QVERIFY(Passwort_stimmt(satz, Wie_eingegeben(passwort)));
    // In the row with 20 characters this makes 21, which must not be cut back to 20 and accepted.
    QVERIFY(!Passwort_stimmt(satz, Wie_eingegeben(passwort) + QStringLiteral("X")));
}

// A password file planted with a hash that asks more work than the program's
// own would keep the gate busy for minutes: it is refused without checking.
void Test_Passwortregeln::Teurer_Hash_abgewiesen()
{
    // One pass above the program's own number, with the memory kept small, so the passes alone
    // decide. The second record below asks exactly the program's number and must be accepted: the
    // limit itself is allowed.
    const Hashaufwand teurer{Passwort_Aufwand.Durchlaeufe + 1, Schneller_Aufwand.Speicher};
    QVERIFY(!Passwort_stimmt(Passwortsatz_aufbauen(QStringLiteral("TESSARO"), teurer), QStringLiteral("TESSARO")));
    const Hashaufwand gleich{Passwort_Aufwand.Durchlaeufe, Schneller_Aufwand.Speicher};
    QVERIFY(Passwort_stimmt(Passwortsatz_aufbauen(QStringLiteral("TESSARO"), gleich), QStringLiteral("TESSARO")));
}

void Test_Passwortregeln::Aelterer_Satz_data()
{
    QTest::addColumn<QByteArray>("zeichen");
    QTest::addColumn<int>("laenge");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("angenommen");

    QTest::newRow("richtig") << QByteArray("TESSARO") << 7 << "TESSARO" << true;
    QTest::newRow("falsch") << QByteArray("TESSARO") << 7 << "TESSARX" << false;
    // The stored length decides how much counts: of TESSARO with length 5, TESSA is the password,
    // and the whole word is refused in the next row.
    QTest::newRow("kürzer gelesen") << QByteArray("TESSARO") << 5 << "TESSA" << true;
    QTest::newRow("ganzes Wort bei kürzerer Länge") << QByteArray("TESSARO") << 5 << "TESSARO" << false;
    QTest::newRow("Länge 0") << QByteArray() << 0 << "" << true;
    const QByteArray zwanzig("ABCDEFGHIJKLMNOPQRST");
    QTest::newRow("20 Zeichen") << zwanzig << 20 << "ABCDEFGHIJKLMNOPQRST" << true;
    // A length byte of 25 is treated as 20, the most letters a record holds.
    QTest::newRow("Länge über 20") << zwanzig << 25 << "ABCDEFGHIJKLMNOPQRST" << true;
    QTest::newRow("Umlaut als Großbuchstabe") << QByteArray("\xC4") << 1 << "Ä" << true;
    // Stored unchanged by the older rule, while the prompt delivers the capital.
    QTest::newRow("kleines ä") << QByteArray("\xE4") << 1 << "Ä" << false;
}

void Test_Passwortregeln::Aelterer_Satz()
{
    QFETCH(QByteArray, zeichen);
    QFETCH(int, laenge);
    QFETCH(QString, eingabe);
    QFETCH(bool, angenommen);
    const QByteArray bytes = Passwortsatz_alt(zeichen, laenge);
    QCOMPARE(bytes.size(), 102);
    // The input goes in without Wie_eingegeben, so the table itself has to give it in capitals, as
    // the prompt would deliver it.
    QCOMPARE(Passwort_stimmt(Passwortsatz_aus(bytes), eingabe), angenommen);
}

void Test_Passwortregeln::Kurzer_Satz()
{
    try {
        Passwortsatz_aus(QByteArray(101, 'A'));
        // Reached when nothing was thrown. The text compared below is the one the gate shows for a
        // file that is too short.
        QFAIL("Ein zu kurzer Satz wurde gelesen");
    } catch (const Standardfehler& fehler) {
        QCOMPARE(fehler.Meldungstext(), QStringLiteral("Versuch hinter dem Dateiende zu lesen"));
    }
}

void Test_Passwortregeln::Aenderung_data()
{
    QTest::addColumn<QString>("neu");
    QTest::addColumn<QString>("bestaetigt");
    QTest::addColumn<Passwortaenderung>("ergebnis");

    QTest::newRow("gleich") << "Geheim" << "Geheim" << Passwortaenderung::Speichern;
    // Being equal comes before being empty: two empty fields are saved as an empty password, and
    // an empty new password is refused only when the confirmation holds something.
    QTest::newRow("beide leer") << "" << "" << Passwortaenderung::Speichern;
    QTest::newRow("nur Bestätigung") << "" << "Geheim" << Passwortaenderung::Kein_Passwort;
    QTest::newRow("anders") << "Geheim" << "Geheimer" << Passwortaenderung::Nicht_bestaetigt;
    // Capitals count here, although they make no difference later at the gate.
    QTest::newRow("andere Großschreibung") << "Geheim" << "GEHEIM" << Passwortaenderung::Nicht_bestaetigt;
    QTest::newRow("Bestätigung leer") << "Geheim" << "" << Passwortaenderung::Nicht_bestaetigt;
}

void Test_Passwortregeln::Aenderung()
{
    QFETCH(QString, neu);
    QFETCH(QString, bestaetigt);
    QFETCH(Passwortaenderung, ergebnis);
    QCOMPARE(Passwortaenderung_pruefen(neu, bestaetigt), ergebnis);
}

void Test_Passwortregeln::Eingaberegeln_data()
{
    QTest::addColumn<Passwort_Pruefung::Feld>("feld");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("angenommen");
    QTest::addColumn<QString>("ergebnis");
    QTest::addColumn<int>("position_danach");

    using F = Passwort_Pruefung::Feld;
    QTest::newRow("Eingabe in Großbuchstaben") << F::Eingabe << "abc" << 2 << true << "ABC" << 2;
    // The cursor behind the ß, at 2, has to move to 3, because one character before it has become
    // two.
    QTest::newRow("Eingabe ß wird SS") << F::Eingabe << "aßb" << 2 << true << "ASSB" << 3;
    QTest::newRow("Eingabe Euro und Umlaut") << F::Eingabe << "€ä" << 2 << true << "€Ä" << 2;
    QTest::newRow("Eingabe µ ohne Großbuchstaben") << F::Eingabe << "µ" << 1 << false << "µ" << 1;
    QTest::newRow("Eingabe Ł") << F::Eingabe << "Ł" << 1 << false << "Ł" << 1;
    // Cursor 4 stands in front of the c. Two hyphens before it disappear, which leaves 2.
    QTest::newRow("neues ohne Bindestrich") << F::Neues_Passwort << "a-b-c" << 4 << true << "abc" << 2;
    QTest::newRow("neues bleibt klein") << F::Neues_Passwort << "äb" << 2 << true << "äb" << 2;
    // Refused here as at the gate, so a password cannot be set with a character the gate does not
    // let through.
    QTest::newRow("neues µ") << F::Neues_Passwort << "µ" << 1 << false << "µ" << 1;
    QTest::newRow("Bestätigung mit Bindestrich") << F::Bestaetigung << "a-b" << 3 << true << "a-b" << 3;
    QTest::newRow("Bestätigung Ł") << F::Bestaetigung << "Ł" << 1 << false << "Ł" << 1;
    // An umlaut typed as a letter and a combining mark is the one character.
    QTest::newRow("Eingabe zerlegtes ä") << F::Eingabe << u"ba\u0308c"_qs << 3 << true << "BÄC" << 2;
    // The cursor stood at the end, at 4; joining letter and mark takes one place and the dropped
    // hyphen another, which leaves 2.
    QTest::newRow("neues zerlegtes ä") << F::Neues_Passwort << u"a\u0308-b"_qs << 4 << true << "äb" << 2;
}

void Test_Passwortregeln::Eingaberegeln()
{
    QFETCH(Passwort_Pruefung::Feld, feld);
    QFETCH(QString, eingabe);
    QFETCH(int, position);
    QFETCH(bool, angenommen);
    QFETCH(QString, ergebnis);
    QFETCH(int, position_danach);
    const Passwort_Pruefung pruefung(feld, nullptr);
    // validate changes text and cursor in place, so both are compared afterwards. In the refused
    // rows they must come back as they went in.
    QCOMPARE(pruefung.validate(eingabe, position) == QValidator::Acceptable, angenommen);
    QCOMPARE(eingabe, ergebnis);
    QCOMPARE(position, position_danach);
}

// What comes with the program: the initial password, hashed at the program's
// cost, and nowhere in readable form.
void Test_Passwortregeln::Mitgelieferte_Passwortdatei()
{
    QFile datei(QStringLiteral(TESSARO_MITGELIEFERT "/P_3.SIC"));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QByteArray bytes = datei.readAll();
    QCOMPARE(bytes.size(), 102);
    QVERIFY(bytes.mid(1).startsWith("$argon2id$v=19$m=65536,t=2,p=1$"));
    QVERIFY(!bytes.toUpper().contains("TESSARO"));
    QByteArray an_den_alten_Stellen;
    // Collects the bytes at 5, 10 and so on up to 100, twenty in all. A word spread over every
    // fifth byte would escape the plain search above.
    for (int p = 5; p <= 100; p += 5)
        an_den_alten_Stellen.append(bytes[p]);
    QVERIFY(!an_den_alten_Stellen.toUpper().contains("TESSARO"));

    const Passwortsatz satz = Passwortsatz_aus(bytes);
    QVERIFY(Passwort_stimmt(satz, QStringLiteral("TESSARO")));
    QVERIFY(!Passwort_stimmt(satz, QStringLiteral("TESSAR")));
}
