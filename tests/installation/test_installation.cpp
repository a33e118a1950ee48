#include "test_installation.h"

#include "installationshilfen.h"
#include "klassenordner.h"
#include "testordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>

#include <functional>
#include <unistd.h>

void Test_Installation::Desktop_Eintrag_und_Metainfo_gueltig()
{
    QCOMPARE(Ausfuehren(QStringLiteral("desktop-file-validate"), {Quelle + QStringLiteral("/desktop/org.tessaro.Tessaro.desktop")}),
             QString());
    const QString metainfo = Bauordner + QStringLiteral("/org.tessaro.Tessaro.metainfo.xml");
    QCOMPARE(Ausfuehren(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo}),
             QString());
    // The version the build was given, with its release day.
    QVERIFY(Lesen(metainfo).contains(QStringLiteral("<release version=\"%1\" date=\"").arg(Version).toUtf8()));
}

void Test_Installation::Installiert_und_gestartet()
{
    Testordner ordner;
    const QString praefix = ordner.Pfad(QStringLiteral("praefix"));
    QCOMPARE(Installieren(praefix), QString());
    const QString daten = praefix + QStringLiteral("/share/");
    for (const QString& datei : Mitgeliefert)
        QVERIFY2(QFile::exists(daten + QStringLiteral("tessaro/") + datei), qPrintable(datei));
    for (const QString& pfad : {QStringLiteral("bin/tessaro"), QStringLiteral("libexec/tessaro/tessaro"),
                                QStringLiteral("share/applications/org.tessaro.Tessaro.desktop"),
                                QStringLiteral("share/metainfo/org.tessaro.Tessaro.metainfo.xml"),
                                QStringLiteral("share/doc/tessaro/Tessaro_Einfuehrung.html")})
        QVERIFY2(QFileInfo::exists(praefix + u'/' + pfad), qPrintable(pfad));
    for (int groesse : {16, 22, 24, 32, 48, 64, 128, 256})
        QVERIFY(QFile::exists(daten + QStringLiteral("icons/hicolor/%1x%1/apps/org.tessaro.Tessaro.png").arg(groesse)));

    // Started from its desktop entry's command with a fresh data folder, it
    // prepares its working folder; a second start replaces nothing there.
    const QProcessEnvironment umgebung = Startumgebung(ordner.Pfad(QStringLiteral("daten")));
    const QString arbeitsordner = ordner.Pfad(QStringLiteral("daten/tessaro"));
    const QString starter = praefix + QStringLiteral("/bin/tessaro");
    const QString programm = praefix + QStringLiteral("/libexec/tessaro/tessaro");
    Starten_und_beenden(starter, programm, umgebung, ordner.Pfad({}));
    if (QTest::currentTestFailed())
        return;
    for (const QString& datei : Mitgeliefert)
        QCOMPARE(Lesen(arbeitsordner + u'/' + datei), Lesen(daten + QStringLiteral("tessaro/") + datei));

    QFile geaendert(arbeitsordner + QStringLiteral("/P_3.SIC"));
    QVERIFY(geaendert.open(QIODevice::WriteOnly));
    geaendert.write("vom Lehrer geändert");
    geaendert.close();
    QFile::remove(arbeitsordner + QStringLiteral("/HG_800_hell_c.BMP"));
    Starten_und_beenden(starter, programm, umgebung, ordner.Pfad({}));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Lesen(arbeitsordner + QStringLiteral("/P_3.SIC")), QByteArray("vom Lehrer geändert"));
    QCOMPARE(Lesen(arbeitsordner + QStringLiteral("/HG_800_hell_c.BMP")), Lesen(daten + QStringLiteral("tessaro/HG_800_hell_c.BMP")));
    // No copy in the making is left behind.
    QCOMPARE(QDir(arbeitsordner).entryList(QDir::Files | QDir::Hidden).size(), Mitgeliefert.size());

    // The desktop entry's action "Einführung" opens the installed guide.
    QCOMPARE(Einfuehrung_geoeffnet(starter, ordner),
             QFileInfo(daten + QStringLiteral("doc/tessaro/Tessaro_Einfuehrung.html")).canonicalFilePath());
}

// A working folder the starter cannot prepare as usual: the program starts all
// the same, every link stays as it was and nothing is written through one.
void Test_Installation::Starter_startet_immer_und_schreibt_nicht_durch_Links()
{
    Testordner ordner;
    const QString praefix = ordner.Pfad(QStringLiteral("praefix"));
    QCOMPARE(Installieren(praefix), QString());
    const QString starter = praefix + QStringLiteral("/bin/tessaro");
    const QString programm = praefix + QStringLiteral("/libexec/tessaro/tessaro");
    const QString teilen = ordner.Pfad(QStringLiteral("freigabe")); // a share that is not mounted: no such folder

    struct Fall {
        const char* name;
        // Prepares the data folder (the parent of the working folder).
        std::function<void(const QString& daten)> vorbereiten;
        // Files the working folder holds afterwards, copied from what comes with the program.
        QStringList kopiert;
    };
    const Fall faelle[] = {
        {"P_3.SIC verweist auf eine nicht eingehängte Freigabe",
         [&](const QString& daten) {
             QDir().mkpath(daten + QStringLiteral("/tessaro"));
             QFile::link(teilen + QStringLiteral("/P_3.SIC"), daten + QStringLiteral("/tessaro/P_3.SIC"));
         },
         {"HG_800_hell_c.BMP", "HG_1024_hell_c.BMP", "HG_1300_hell_c.BMP"}},
        {"P_3.SIC verweist auf die Passwortdatei der Klasse",
         [&](const QString& daten) {
             QDir().mkpath(daten + QStringLiteral("/tessaro"));
             QDir().mkpath(ordner.Pfad(QStringLiteral("klasse")));
             ordner.Schreiben(QStringLiteral("klasse/P_3.SIC"), "das Passwort der Klasse");
             QFile::link(ordner.Pfad(QStringLiteral("klasse/P_3.SIC")), daten + QStringLiteral("/tessaro/P_3.SIC"));
         },
         {"HG_800_hell_c.BMP", "HG_1024_hell_c.BMP", "HG_1300_hell_c.BMP"}},
        {"der Arbeitsordner verweist auf eine nicht eingehängte Freigabe",
         [&](const QString& daten) {
             QDir().mkpath(daten);
             QFile::link(teilen + QStringLiteral("/tessaro"), daten + QStringLiteral("/tessaro"));
         },
         {}},
        {"der Datenordner ist eine Datei",
         [&](const QString& daten) { ordner.Schreiben(QFileInfo(daten).fileName(), "kein Ordner"); },
         {}},
    };
    int nummer = 0;
    for (const Fall& fall : faelle) {
        const QString daten = ordner.Pfad(QStringLiteral("daten%1").arg(++nummer));
        fall.vorbereiten(daten);
        const QDir startordner(ordner.Pfad(QStringLiteral("start%1").arg(nummer)));
        QDir().mkpath(startordner.path());
        Starten_und_beenden(starter, programm, Startumgebung(daten), startordner.path());
        if (QTest::currentTestFailed()) {
            qWarning("%s", fall.name);
            return;
        }

        for (const QString& datei : fall.kopiert)
            QVERIFY2(Lesen(daten + QStringLiteral("/tessaro/") + datei) == Lesen(praefix + QStringLiteral("/share/tessaro/") + datei),
                     fall.name);
        // Nothing came into being behind a link, nor where the program was started.
        QVERIFY2(!QFileInfo::exists(teilen), fall.name);
        QVERIFY2(startordner.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), fall.name);
    }
    QCOMPARE(QFileInfo(ordner.Pfad(QStringLiteral("daten1/tessaro/P_3.SIC"))).symLinkTarget(), teilen + QStringLiteral("/P_3.SIC"));
    QCOMPARE(ordner.Lesen(QStringLiteral("klasse/P_3.SIC")), QByteArray("das Passwort der Klasse"));
    QVERIFY(QFileInfo(ordner.Pfad(QStringLiteral("daten3/tessaro"))).isSymLink());
}

namespace {

// A file placed by an account of the class.
void Anlegen(const QString& pfad, const QByteArray& inhalt, uid_t konto, mode_t modus)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size())
        qFatal("%s nicht angelegt", qPrintable(pfad));
    datei.close();
    Uebergeben(pfad, konto, modus);
}

} // namespace

// Started by a member of a class in the folder the class shares, the starter
// leaves the password file to the teacher and every file there as it is; in
// a sticky folder of the user's own it places everything, as in any other
// folder of his own.
void Test_Installation::Starter_im_Klassenordner()
{
    if (::geteuid() != 0)
        QSKIP("Nur root kann die Konten einer Klasse annehmen.");
    Testordner ordner;
    const QString praefix = ordner.Pfad(QStringLiteral("praefix"));
    QCOMPARE(Installieren(praefix), QString());
    const QString starter = praefix + QStringLiteral("/bin/tessaro");
    const QString programm = praefix + QStringLiteral("/libexec/tessaro/tessaro");
    const QString geliefert = praefix + QStringLiteral("/share/tessaro/");
    const QString nicht_kopiert = QStringLiteral("im Klassenordner %1 fehlt die Paßwortdatei P_3.SIC");

    struct Fall {
        const char* name;
        uid_t konto;
        // Prepares the working folder, which exists, as root's.
        std::function<void(const QString& arbeitsordner)> vorbereiten;
        // Delivered files the starter places there, owned by the account.
        QStringList kopiert;
        bool passwortdatei_fehlt;
    };
    const QStringList bilder{"HG_1024_hell_c.BMP", "HG_1300_hell_c.BMP"};
    const Fall faelle[] = {
        {"Klassenordner ohne Passwortdatei", Schueler_1,
         [&](const QString& arbeitsordner) {
             Als_Klassenordner(arbeitsordner);
             Anlegen(arbeitsordner + QStringLiteral("/HG_800_hell_c.BMP"), "von der Lehrerin", Lehrerin, 0664);
         },
         bilder, true},
        // Started by the teacher, whose file she could change.
        {"Klassenordner mit der Passwortdatei der Lehrerin", Lehrerin,
         [&](const QString& arbeitsordner) {
             Als_Klassenordner(arbeitsordner);
             Anlegen(arbeitsordner + QStringLiteral("/P_3.SIC"), "das Passwort der Klasse", Lehrerin, 0644);
         },
         bilder + QStringList{"HG_800_hell_c.BMP"}, false},
        // The sticky bit alone makes no class folder: this one is the pupil's.
        {"eigener Ordner mit Sticky-Bit", Schueler_1,
         [&](const QString& arbeitsordner) { Uebergeben(arbeitsordner, Schueler_1, 01755); },
         Mitgeliefert, false},
    };
    int nummer = 0;
    for (const Fall& fall : faelle) {
        const QString daten = ordner.Pfad(QStringLiteral("daten%1").arg(++nummer));
        const QString arbeitsordner = daten + QStringLiteral("/tessaro");
        QDir().mkpath(arbeitsordner);
        fall.vorbereiten(arbeitsordner);
        QMap<QString, Besitz> vorher;
        QMap<QString, QByteArray> inhalt_vorher;
        const QStringList da = QDir(arbeitsordner).entryList(QDir::Files | QDir::Hidden) << QStringLiteral(".");
        for (const QString& name : da) {
            vorher[name] = Besitz_von(arbeitsordner + u'/' + name);
            inhalt_vorher[name] = Lesen(arbeitsordner + u'/' + name);
        }

        const QString fehlerausgabe = Starten_und_beenden(starter, programm, Startumgebung(daten), ordner.Pfad({}),
                                                          Als_Konto_der_Klasse(fall.konto, Klasse));
        if (QTest::currentTestFailed()) {
            qWarning("%s", fall.name);
            return;
        }

        QVERIFY2(fehlerausgabe.contains(nicht_kopiert.arg(arbeitsordner)) == fall.passwortdatei_fehlt,
                 qPrintable(QStringLiteral("%1: %2").arg(fall.name, fehlerausgabe)));
        QVERIFY2(QFileInfo::exists(arbeitsordner + QStringLiteral("/P_3.SIC")) != fall.passwortdatei_fehlt, fall.name);
        for (const QString& datei : fall.kopiert) {
            QVERIFY2(Lesen(arbeitsordner + u'/' + datei) == Lesen(geliefert + datei), qPrintable(datei));
            QVERIFY2(Besitz_von(arbeitsordner + u'/' + datei).nutzer == fall.konto, qPrintable(datei));
        }
        // What was there keeps its content, owner and mode; the folder too.
        for (auto i = vorher.cbegin(); i != vorher.cend(); ++i) {
            QVERIFY2(Besitz_von(arbeitsordner + u'/' + i.key()) == i.value(), qPrintable(i.key()));
            if (i.key() != QStringLiteral("."))
                QVERIFY2(Lesen(arbeitsordner + u'/' + i.key()) == inhalt_vorher[i.key()], qPrintable(i.key()));
        }
        // No copy in the making is left behind.
        QCOMPARE(QDir(arbeitsordner).entryList(QDir::Files | QDir::Hidden).size(),
                 vorher.size() - 1 + fall.kopiert.size());
    }
}
