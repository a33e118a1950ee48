#include "test_klassenordner.h"

#include "data/dateizugriff.h"
#include "data/standardfehler.h"
#include "editorhilfen.h"
#include "klassenordner.h"

#include <QDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

using Antwort = Umgebung::Antwort;

const QString Nicht_Eigentuemer = QStringLiteral(
    "Das Paßwort wurde nicht geändert: Die Datei P_3.SIC\ngehört einem anderen Benutzer. Ändern darf das "
    "Paßwort\nnur ihr Eigentümer, meist die Lehrkraft, die den\nKlassenordner eingerichtet hat.");

QByteArray Name(const QString& pfad)
{
    return QFile::encodeName(pfad);
}

// The errno of a refused system call, 0 when it succeeded.
int Verweigert(int ergebnis)
{
    return ergebnis < 0 ? errno : 0;
}

// What the folder holds, hidden files too.
QStringList Eintraege(const Testordner& ordner)
{
    return QDir(ordner.Pfad({})).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The program's working folder made the class's, with the delivered password
// file handed to the teacher in the given mode.
void Klasse_einrichten(Editorprogramm& p, mode_t modus = 0644)
{
    Als_Klassenordner(p.ordner.Pfad({}));
    Uebergeben(p.ordner.Pfad(Passwortdatei), Lehrerin, modus);
}

} // namespace

void Test_Klassenordner::init()
{
    if (::geteuid() != 0)
        QSKIP("Nur root kann die Konten einer Klasse annehmen.");
}

void Test_Klassenordner::Fremde_Passwortdatei_data()
{
    QTest::addColumn<int>("fehlernummer");
    QTest::addColumn<int>("eigentuemer"); // -1: no file
    QTest::addColumn<bool>("nur_der_eigentuemer");

    QTest::newRow("verweigert, Datei der Lehrerin") << EACCES << int(Lehrerin) << true;
    QTest::newRow("Umbenennen verweigert, Datei der Lehrerin") << EPERM << int(Lehrerin) << true;
    QTest::newRow("verweigert, eigene Datei") << EACCES << 0 << false;
    QTest::newRow("verweigert, keine Datei") << EACCES << -1 << false;
    QTest::newRow("schreibgeschütztes Medium") << EROFS << int(Lehrerin) << false;
    QTest::newRow("Platte voll") << ENOSPC << int(Lehrerin) << false;
}

// Which refusals are the password file's owner's right, looked at as root,
// whose is no file but his own.
void Test_Klassenordner::Fremde_Passwortdatei()
{
    QFETCH(int, fehlernummer);
    QFETCH(int, eigentuemer);
    QFETCH(bool, nur_der_eigentuemer);
    Testordner ordner;
    if (eigentuemer >= 0) {
        Passwortsatz_schreiben(Passwortsatz_aufbauen(QStringLiteral("x"), Schneller_Aufwand));
        Uebergeben(ordner.Pfad(Passwortdatei), uid_t(eigentuemer), 0644);
    }
    QCOMPARE(Nur_der_Eigentuemer_darf_aendern(Standardfehler::Aus_Fehlernummer(fehlernummer)), nur_der_eigentuemer);
}

void Test_Klassenordner::Schueler_kann_die_Passwortdatei_nicht_ersetzen_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("neu_beschreiben"); // the errno of opening it for writing

    QTest::newRow("für die Gruppe nur lesbar") << 0644 << EACCES;
    // What the set-up must avoid: the pupil cannot replace the file, but he
    // can write into it.
    QTest::newRow("für die Gruppe beschreibbar") << 0664 << 0;
}

// A pupil reads the teacher's password file and cannot replace, delete or
// rewrite it, neither with the program's own write nor by hand.
void Test_Klassenordner::Schueler_kann_die_Passwortdatei_nicht_ersetzen()
{
    QFETCH(int, modus);
    QFETCH(int, neu_beschreiben);
    Testordner ordner;
    Als_Klassenordner(ordner.Pfad({}));
    const QString datei = ordner.Pfad(Passwortdatei);
    Passwortsatz_schreiben(Passwortsatz_aufbauen(QStringLiteral("Lehrerin"), Schneller_Aufwand));
    Uebergeben(datei, Lehrerin, mode_t(modus));
    const QByteArray vorher = ordner.Lesen(Passwortdatei);
    const Besitz besitz = Besitz_von(datei);
    {
        Als_Konto schueler(Schueler_1, Klasse);
        QVERIFY(Passwort_stimmt(Passwortsatz_aus(Lesedatei(Passwortdatei).Lesen(sizeof(Passwortsatz))),
                                QStringLiteral("LEHRERIN")));
        try {
            Passwortsatz_schreiben(Passwortsatz_aufbauen(QStringLiteral("Schueler"), Schneller_Aufwand));
            QFAIL("Der Schüler hat die Passwortdatei ersetzt");
        } catch (const Standardfehler& fehler) {
            QCOMPARE(fehler.art(), Standardfehler::Art::Zugriff_verweigert);
            QVERIFY(Nur_der_Eigentuemer_darf_aendern(fehler));
        }

        ordner.Schreiben(QStringLiteral("kopie"), vorher.left(10));
        QCOMPARE(Verweigert(::rename(Name(ordner.Pfad(QStringLiteral("kopie"))).constData(), Name(datei).constData())),
                 EPERM);
        QCOMPARE(Verweigert(::unlink(Name(datei).constData())), EPERM);
        const int fd = ::open(Name(datei).constData(), O_WRONLY);
        QCOMPARE(Verweigert(fd), neu_beschreiben);
        if (fd >= 0)
            ::close(fd);
    }
    QCOMPARE(ordner.Lesen(Passwortdatei), vorher);
    QCOMPARE(Besitz_von(datei), besitz);
    QCOMPARE(Eintraege(ordner), (QStringList{Passwortdatei, QStringLiteral("kopie")}));
}

// The teacher changes the password in the editor; the file stays hers and
// read-only for the class, and the gate opens for the new password only,
// for her and for the pupils.
void Test_Klassenordner::Lehrerin_aendert_das_Passwort_fuer_alle()
{
    Editorprogramm p;
    Klasse_einrichten(p);
    const QString datei = p.ordner.Pfad(Passwortdatei);
    const QByteArray vorher = p.ordner.Lesen(Passwortdatei);
    const QStringList eintraege = Eintraege(p.ordner);
    {
        Als_Konto lehrerin(Lehrerin, Klasse);
        Passwort_wechseln(p, QStringLiteral("TESSARO"), QStringLiteral("Klasse7b"), QStringLiteral("Klasse7b"));
        QVERIFY(::Einlass(p, QStringLiteral("klasse7b")));
    }
    QVERIFY(p.ordner.Lesen(Passwortdatei) != vorher);
    QCOMPARE(Besitz_von(datei), (Besitz{Lehrerin, Klasse, 0644}));
    QCOMPARE(Eintraege(p.ordner), eintraege);
    for (uid_t schueler : {Schueler_1, Schueler_2}) {
        Als_Konto konto(schueler, Klasse);
        QVERIFY(!::Einlass(p, QStringLiteral("TESSARO")));
        QVERIFY(::Einlass(p, QStringLiteral("KLASSE7B")));
    }
    QCOMPARE(p.umgebung.Meldungstexte(), (QStringList{Passwort_Rat, Falsches_Passwort, Falsches_Passwort}));
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Klassenordner::Schueler_kann_das_Passwort_nicht_aendern_data()
{
    QTest::addColumn<bool>("ueber_den_rat");
    QTest::addColumn<int>("modus");

    QTest::newRow("aus dem Menü") << false << 0644;
    QTest::newRow("aus dem Rat zum mitgelieferten Passwort") << true << 0644;
    // Writable for the group, the file is still the teacher's to replace.
    QTest::newRow("Datei für die Gruppe beschreibbar") << false << 0664;
}

// A pupil who knows the delivered password enters the editor but cannot
// change it: he is told why, and the file stays as it was.
void Test_Klassenordner::Schueler_kann_das_Passwort_nicht_aendern()
{
    QFETCH(bool, ueber_den_rat);
    QFETCH(int, modus);
    Editorprogramm p;
    Klasse_einrichten(p, mode_t(modus));
    const QString datei = p.ordner.Pfad(Passwortdatei);
    const QByteArray vorher = p.ordner.Lesen(Passwortdatei);
    const Besitz besitz = Besitz_von(datei);
    const QStringList eintraege = Eintraege(p.ordner);
    {
        Als_Konto schueler(Schueler_1, Klasse);
        if (ueber_den_rat) {
            p.umgebung.Antworten << Antwort::Ja;
            Passwort_vormerken(p.umgebung, QStringLiteral("TESSARO"));
            Aenderung_vormerken(p.umgebung, QStringLiteral("Meins"), QStringLiteral("Meins"));
            Editor_verlassen(p.umgebung);
            p.Klicken("But_Datenbearbeitung");
        } else {
            Passwort_wechseln(p, QStringLiteral("TESSARO"), QStringLiteral("Meins"), QStringLiteral("Meins"));
        }
        QCOMPARE(p.umgebung.Modale_Fenster,
                 (QStringList{"Form_Passwort", "Form_Speich", "Form_Passwort_aendern"}));
        QCOMPARE(p.umgebung.Meldungstexte(), (QStringList{Passwort_Rat, Nicht_Eigentuemer}));
        QCOMPARE(p.umgebung.Meldungen.constLast().symbol, Umgebung::Symbol::Fehler);
        QVERIFY(!::Einlass(p, QStringLiteral("meins")));
        QVERIFY(::Einlass(p, QStringLiteral("TESSARO")));
    }
    QCOMPARE(p.ordner.Lesen(Passwortdatei), vorher);
    QCOMPARE(Besitz_von(datei), besitz);
    QCOMPARE(Eintraege(p.ordner), eintraege);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}
