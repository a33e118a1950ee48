/*
 * Runs the install command and the installed starter as separate processes and reports back as
 * text. `Ausfuehren` is for commands that end by themselves, where an empty text means success;
 * `Starten_und_beenden` is for the program that stays open until it is killed, and its checks
 * report through QTest instead.
 */
#include "installationshilfen.h"

#include "testordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

QString Ausfuehren(const QString& programm, const QStringList& argumente, const QProcessEnvironment& umgebung,
                   QByteArray* ausgabe)
{
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.start(programm, argumente);
    // Four minutes at most; after that the failure text is returned and the QProcess destructor
    // kills the command.
    const bool beendet = p.waitForFinished(240000);
    // Read once and kept, since reading empties the buffer and both `ausgabe` and the failure text
    // need it.
    const QByteArray stdout_text = p.readAllStandardOutput();
    if (ausgabe)
        *ausgabe = stdout_text;
    // The command's name leads the text, so a failure never looks like success even when nothing
    // was written; `errorString()` gives the cause when the command could not start.
    if (!beendet || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return programm + QStringLiteral(": ") + QString::fromUtf8(stdout_text + p.readAllStandardError())
               + p.errorString();
    return {};
}

// A file that cannot be opened reads like an empty one.
QByteArray Lesen(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

QString Installieren(const QString& praefix)
{
    return Ausfuehren(QStringLiteral(TESSARO_CMAKE), {QStringLiteral("--install"), Bauordner, QStringLiteral("--prefix"), praefix});
}

QProcessEnvironment Startumgebung(const QString& datenordner)
{
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), datenordner);
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return umgebung;
}

namespace {

// A failing check macro returns from the function it stands in, which must be void. Kept apart, it
// returns to `Starten_und_beenden`, which still ends the process.
void Laufen_lassen_und_beenden(QProcess& tessaro, const QString& starter, const QString& programm)
{
    QVERIFY2(tessaro.waitForStarted(60000), qPrintable(starter));
    // The starter hands its process over to the program.
    const QString erwartet = QFileInfo(programm).canonicalFilePath();
    // The process id survives an exec, so for id 4711 `/proc/4711/exe` names the program only if
    // it replaced the starter; a child process would not match. The comparison is repeated because
    // the change takes a moment.
    const QString laufend = QStringLiteral("/proc/%1/exe").arg(tessaro.processId());
    QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(laufend).canonicalFilePath(), erwartet, 30000);
    // Running with its window shown until it is ended from outside.
    if (tessaro.waitForFinished(1500))
        QFAIL(tessaro.readAllStandardError().constData());
}

} // namespace

QString Starten_und_beenden(const QString& starter, const QString& programm, const QProcessEnvironment& umgebung,
                            const QString& startordner, const QStringList& als)
{
    QProcess tessaro;
    tessaro.setProcessEnvironment(umgebung);
    tessaro.setWorkingDirectory(startordner);
    // With `als` the first entry is the command and the starter comes last, after its options:
    // `setpriv --reuid=… --regid=… --groups=… starter`.
    if (als.isEmpty())
        tessaro.start(starter, {});
    else
        tessaro.start(als.constFirst(), als.mid(1) << starter);
    Laufen_lassen_und_beenden(tessaro, starter, programm);
    tessaro.kill();
    tessaro.waitForFinished(60000);
    return QString::fromUtf8(tessaro.readAllStandardError());
}

QStringList Als_Konto_der_Klasse(uint nutzer, uint gruppe)
{
    return {QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(nutzer), QStringLiteral("--regid=%1").arg(gruppe),
            QStringLiteral("--groups=%1").arg(gruppe)};
}

QString Einfuehrung_geoeffnet(const QString& starter, const Testordner& ordner)
{
    QDir().mkpath(ordner.Pfad(QStringLiteral("browser")));
    const QString xdg_open = ordner.Pfad(QStringLiteral("browser/xdg-open"));
    const QString notiz = ordner.Pfad(QStringLiteral("browser/geoeffnet"));
    // Notes its arguments without a line end, so the note holds exactly the path.
    ordner.Schreiben(QStringLiteral("browser/xdg-open"),
                     QStringLiteral("#!/bin/sh\nprintf '%s' \"$*\" > '%1'\n").arg(notiz).toUtf8());
    // `Schreiben` sets no execute permission, and without it the search through PATH would pass
    // this file over.
    QFile::setPermissions(xdg_open, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // In front, so that it is found before the desktop's own xdg-open.
    umgebung.insert(QStringLiteral("PATH"), ordner.Pfad(QStringLiteral("browser")) + u':' + umgebung.value("PATH"));
    const QString fehler = Ausfuehren(starter, {QStringLiteral("--einfuehrung")}, umgebung);
    if (!fehler.isEmpty())
        return fehler;
    const QString geoeffnet = QString::fromUtf8(Lesen(notiz));
    const QFileInfo datei(geoeffnet);
    // A target that does not exist comes back as it was passed, so a failed comparison shows it.
    return datei.exists() ? datei.canonicalFilePath() : geoeffnet;
}
