#include "testlauf.h"
#include "testordner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <csignal>

// Tessaro installed into a prefix as a school's administrator installs it:
// the starter, the program, what comes with it, desktop entry, metainfo and
// icons; and the working folder the starter prepares.
class Test_Installation : public QObject {
    Q_OBJECT
private slots:
    void Desktop_Eintrag_und_Metainfo_gueltig();
    void Installiert_und_gestartet();
};

namespace {

const QString Quelle = QStringLiteral(TESSARO_QUELLORDNER);

// Runs a command to its end; its output when it failed.
QString Ausfuehren(const QString& programm, const QStringList& argumente,
                   const QProcessEnvironment& umgebung = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programm, argumente);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return programm + QStringLiteral(": ") + QString::fromUtf8(p.readAll()) + p.errorString();
    return {};
}

QByteArray Lesen(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

void Test_Installation::Desktop_Eintrag_und_Metainfo_gueltig()
{
    QCOMPARE(Ausfuehren(QStringLiteral("desktop-file-validate"), {Quelle + QStringLiteral("/desktop/org.tessaro.Tessaro.desktop")}),
             QString());
    QCOMPARE(Ausfuehren(QStringLiteral("appstreamcli"),
                        {QStringLiteral("validate"), QStringLiteral("--no-net"),
                         Quelle + QStringLiteral("/desktop/org.tessaro.Tessaro.metainfo.xml")}),
             QString());
}

void Test_Installation::Installiert_und_gestartet()
{
    Testordner ordner;
    const QString praefix = ordner.Pfad(QStringLiteral("praefix"));
    QCOMPARE(Ausfuehren(QStringLiteral(TESSARO_CMAKE),
                        {QStringLiteral("--install"), QStringLiteral(TESSARO_BAUORDNER), QStringLiteral("--prefix"), praefix}),
             QString());
    const QString daten = praefix + QStringLiteral("/share/");
    const QStringList mitgeliefert = {"HG_800_hell_c.BMP", "HG_1024_hell_c.BMP", "HG_1300_hell_c.BMP", "P_3.SIC"};
    for (const QString& datei : mitgeliefert)
        QVERIFY2(QFile::exists(daten + QStringLiteral("tessaro/") + datei), qPrintable(datei));
    for (const QString& pfad : {QStringLiteral("bin/tessaro"), QStringLiteral("libexec/tessaro/tessaro"),
                                QStringLiteral("share/applications/org.tessaro.Tessaro.desktop"),
                                QStringLiteral("share/metainfo/org.tessaro.Tessaro.metainfo.xml")})
        QVERIFY2(QFileInfo::exists(praefix + u'/' + pfad), qPrintable(pfad));
    for (int groesse : {16, 22, 24, 32, 48, 64, 128, 256})
        QVERIFY(QFile::exists(daten + QStringLiteral("icons/hicolor/%1x%1/apps/org.tessaro.Tessaro.png").arg(groesse)));

    // Started from its desktop entry's command with a fresh data folder, it
    // prepares its working folder; a second start replaces nothing there.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), ordner.Pfad(QStringLiteral("daten")));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString arbeitsordner = ordner.Pfad(QStringLiteral("daten/tessaro"));
    auto starten = [&] {
        QProcess tessaro;
        tessaro.setProcessEnvironment(umgebung);
        tessaro.start(praefix + QStringLiteral("/bin/tessaro"), {});
        QVERIFY(tessaro.waitForStarted(60000));
        // Running with its window shown until it is ended from outside.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(arbeitsordner + QStringLiteral("/P_3.SIC")), 30000);
        QVERIFY(!tessaro.waitForFinished(1500));
        tessaro.kill();
        tessaro.waitForFinished(60000);
    };
    starten();
    for (const QString& datei : mitgeliefert)
        QCOMPARE(Lesen(arbeitsordner + u'/' + datei), Lesen(daten + QStringLiteral("tessaro/") + datei));

    QFile geaendert(arbeitsordner + QStringLiteral("/P_3.SIC"));
    QVERIFY(geaendert.open(QIODevice::WriteOnly));
    geaendert.write("vom Lehrer geändert");
    geaendert.close();
    QFile::remove(arbeitsordner + QStringLiteral("/HG_800_hell_c.BMP"));
    starten();
    QCOMPARE(Lesen(arbeitsordner + QStringLiteral("/P_3.SIC")), QByteArray("vom Lehrer geändert"));
    QCOMPARE(Lesen(arbeitsordner + QStringLiteral("/HG_800_hell_c.BMP")), Lesen(daten + QStringLiteral("tessaro/HG_800_hell_c.BMP")));
}

int main(int argc, char** argv)
{
    return Testlauf<Test_Installation>(argc, argv);
}

#include "test_installation.moc"
