#include "test_installation.h"

#include "installationshilfen.h"
#include "testordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <functional>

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
