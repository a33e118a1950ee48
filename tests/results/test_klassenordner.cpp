#include "test_klassenordner.h"

#include "formate.h"
#include "klassenordner.h"
#include "testordner.h"

#include "results/gesamtergebnis.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <memory>
#include <numeric>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace formate;

namespace {

QString Schreiber()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/protokoll_schreiber");
}

// The class folder "klasse", in a folder every account may pass, beside a
// copy of the second program that every account may run.
class Klassenordner {
public:
    Klassenordner()
    {
        const QString pfad = Pfad();
        m_schreiber = m_aussen.Pfad(QStringLiteral("protokoll_schreiber"));
        if (!QDir().mkdir(pfad) || !QFile::copy(Schreiber(), m_schreiber)
            || ::chmod(QFile::encodeName(m_schreiber).constData(), 0755) != 0)
            qFatal("Klassenordner nicht eingerichtet");
        Als_Klassenordner(pfad);
    }

    QString Pfad(const QString& name = {}) const
    {
        return m_aussen.Pfad(QStringLiteral("klasse")) + (name.isEmpty() ? QString() : u'/' + name);
    }

    // The second program in the class folder, as the pupil `konto`: his own
    // group first and the class's beside it, and an umask that gives the
    // group nothing, as most accounts have.
    std::unique_ptr<QProcess> Starten(uid_t konto, const QStringList& argumente) const
    {
        auto programm = std::make_unique<QProcess>();
        programm->setWorkingDirectory(Pfad());
        programm->setChildProcessModifier([] { ::umask(022); });
        programm->start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=%1").arg(konto),
                                                               QStringLiteral("--regid=%1").arg(konto),
                                                               QStringLiteral("--groups=%1").arg(Klasse), m_schreiber}
                                                       + argumente);
        programm->waitForStarted(60000);
        return programm;
    }

private:
    Testordner m_aussen;
    QString m_schreiber;
};

// Waits for the program's next line; empty when it ended before.
QByteArray Zeile(QProcess& programm)
{
    while (!programm.canReadLine() && programm.state() == QProcess::Running)
        programm.waitForReadyRead(60000);
    return programm.readLine();
}

// A program started by Klassenordner::Starten with NAME ANZAHL THEMA: lets it
// append its games to the last but one, and waits until it is "bereit".
QString Bis_zum_letzten(QProcess& programm)
{
    programm.write("\n");
    programm.waitForBytesWritten(60000);
    const QByteArray zeile = Zeile(programm);
    return zeile == "bereit\n" ? QString() : QString::fromLocal8Bit(zeile + programm.readAllStandardError());
}

// Lets it append its last game and end; empty when all went well.
QString Zu_Ende(QProcess& programm)
{
    programm.write("\n");
    programm.waitForBytesWritten(60000);
    programm.waitForFinished(60000);
    const QByteArray fehler = programm.readAllStandardError();
    if (programm.exitStatus() != QProcess::NormalExit || programm.exitCode() != 0 || !fehler.isEmpty())
        return QStringLiteral("Ende %1: %2").arg(programm.exitCode()).arg(QString::fromLocal8Bit(fehler));
    return {};
}

// Starts an append as `konto` that stops at `schritt` and kills it there with
// SIGKILL; empty when it stopped there and was killed.
QString Abschiessen(const Klassenordner& ordner, uid_t konto, const QString& schritt, const QString& name)
{
    const auto programm = ordner.Starten(konto, {QStringLiteral("--halten"), schritt, name});
    const QByteArray zeile = Zeile(*programm);
    if (zeile != "halte\n")
        return QStringLiteral("hält nicht: ") + QString::fromLocal8Bit(zeile + programm->readAllStandardError());
    programm->kill();
    programm->waitForFinished(60000);
    return programm->exitStatus() == QProcess::CrashExit ? QString() : QStringLiteral("nicht abgeschossen");
}

QByteArray Inhalt(const QString& pfad)
{
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

QList<Eintrag> Gelesen(const Klassenordner& ordner)
{
    Gesamtergebnisliste liste;
    Gesamtergebnisse_lesen(liste, ordner.Pfad(Gesamtprotokoll));
    QList<Eintrag> eintraege;
    for (int i = 0; i < liste.Anzahl; ++i)
        eintraege << Eintrag::Aus(QByteArray(reinterpret_cast<const char*>(&liste.Eintraege[i]), Eintragslaenge));
    return eintraege;
}

} // namespace

void Test_Klassenordner::init()
{
    if (::geteuid() != 0)
        QSKIP("Nur root kann als die Konten der Schüler handeln");
}

void Test_Klassenordner::Konten_zugleich_data()
{
    QTest::addColumn<int>("je_schueler");

    // No more games than the log keeps: every one must be in it.
    QTest::newRow("drei Schüler, je 6 Spiele") << 6;
    // More: the newest 20 are kept, the log in place grows and is cut.
    QTest::newRow("drei Schüler, je 40 Spiele") << 40;
}

// Three pupils play at the same time, while the programs of two others are
// killed holding the lock; the first pupil's program made the log, the
// others may write it but not replace it. No game that was entered is lost,
// none is refused, and the log stays the first pupil's, writable by the class.
void Test_Klassenordner::Konten_zugleich()
{
    QFETCH(int, je_schueler);
    const Klassenordner ordner;
    const QString thema = QStringLiteral("Klasse 7b");

    const auto erster = ordner.Starten(Schueler_1, {QStringLiteral("Erster"), QStringLiteral("1"), thema});
    QCOMPARE(Bis_zum_letzten(*erster), QString());
    QCOMPARE(Zu_Ende(*erster), QString());
    // The umask gave 0644.
    for (const QString& datei : {Gesamtprotokoll, Gesamtprotokoll + QStringLiteral(".lock")})
        QCOMPARE(Besitz_von(ordner.Pfad(datei)), (Besitz{Schueler_1, Klasse, 0664}));

    const QStringList namen{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    std::vector<std::unique_ptr<QProcess>> schueler;
    for (int i = 0; i < namen.size(); ++i)
        schueler.push_back(ordner.Starten(Schueler_1 + uid_t(i), {namen[i], QString::number(je_schueler), thema}));
    for (auto& programm : schueler)
        programm->write("\n");
    for (auto& programm : schueler)
        programm->waitForBytesWritten(60000);
    // While they play: one killed holding the lock before writing, one after
    // writing in place.
    QCOMPARE(Abschiessen(ordner, Schueler_1 + 3, QStringLiteral("gesperrt"), QStringLiteral("K1")), QString());
    QCOMPARE(Abschiessen(ordner, Schueler_1 + 4, QStringLiteral("geschrieben"), QStringLiteral("K2")), QString());
    for (auto& programm : schueler) {
        const QByteArray zeile = Zeile(*programm);
        QVERIFY2(zeile == "bereit\n", qPrintable(zeile + programm->readAllStandardError()));
    }
    // Every pupil's last game is among the last appends.
    for (auto& programm : schueler)
        programm->write("\n");
    for (auto& programm : schueler) {
        programm->waitForBytesWritten(60000);
        programm->waitForFinished(60000);
        QCOMPARE(programm->readAllStandardError(), QByteArray());
        QCOMPARE(programm->exitStatus(), QProcess::NormalExit);
        QCOMPARE(programm->exitCode(), 0);
    }

    QCOMPARE(Inhalt(ordner.Pfad(Gesamtprotokoll)).size() % Eintragslaenge, 0);
    const QList<Eintrag> gelesen = Gelesen(ordner);
    QCOMPARE(gelesen.size(), Max_Gesamtergebnisse);
    QMap<QByteArray, QList<int>> spiele;
    for (const Eintrag& e : gelesen)
        spiele[e.name] << e.punkte;
    QVERIFY(!spiele.contains("K1"));
    const bool alle = 1 + 3 * je_schueler + 1 <= Max_Gesamtergebnisse;
    if (alle) {
        // The game written in place before its program was killed stays.
        QCOMPARE(spiele.value("K2"), QList<int>{0});
        QCOMPARE(spiele.value("Erster"), QList<int>{1});
    }
    for (const QString& name : namen) {
        const QList<int>& eigene = spiele[name.toLatin1()];
        QVERIFY2(!eigene.isEmpty(), qPrintable(name));
        if (alle)
            QCOMPARE(eigene.size(), je_schueler);
        QList<int> soll(eigene.size());
        std::iota(soll.begin(), soll.end(), je_schueler - int(eigene.size()) + 1);
        QCOMPARE(eigene, soll);
    }

    QCOMPARE(Besitz_von(ordner.Pfad(Gesamtprotokoll)), (Besitz{Schueler_1, Klasse, 0664}));
}

namespace {

QStringList Namen(const QList<Eintrag>& eintraege)
{
    QStringList namen;
    for (const Eintrag& e : eintraege)
        namen << QString::fromLatin1(e.name);
    return namen;
}

QStringList Alte_Namen(int von, int bis)
{
    return Namen(Alte(von, bis));
}

} // namespace

void Test_Klassenordner::Abgebrochen_beim_Anhaengen_data()
{
    QTest::addColumn<int>("vorher"); // entries in the log
    QTest::addColumn<QString>("schritt");
    QTest::addColumn<QStringList>("nach_abbruch"); // the newest 20 as read then, by name
    QTest::addColumn<QStringList>("danach");       // after the next pupil's game N

    QTest::newRow("gesperrt") << 5 << "gesperrt" << Alte_Namen(1, 5) << Alte_Namen(1, 5) + QStringList{"N"};
    QTest::newRow("geschrieben") << 5 << "geschrieben" << Alte_Namen(1, 5) + QStringList{"K"}
                                 << Alte_Namen(1, 5) + QStringList{"K", "N"};
    QTest::newRow("geschrieben, die Datei ist nun voll")
        << 39 << "geschrieben" << Alte_Namen(21, 39) + QStringList{"K"} << Alte_Namen(22, 39) + QStringList{"K", "N"};
    // Its newest 19 and K were written to the front, the file not yet cut.
    QTest::newRow("vorn geschrieben, nicht gekürzt")
        << 40 << "geschrieben" << Alte_Namen(21, 40) << Alte_Namen(22, 40) + QStringList{"N"};
}

// A pupil's program is killed at a point of its append in place: the log
// still reads as whole entries, the lock is free, and the next pupil's game
// is entered behind the newest.
void Test_Klassenordner::Abgebrochen_beim_Anhaengen()
{
    QFETCH(int, vorher);
    QFETCH(QString, schritt);
    QFETCH(QStringList, nach_abbruch);
    QFETCH(QStringList, danach);

    const Klassenordner ordner;
    const QString log = ordner.Pfad(Gesamtprotokoll);
    QFile datei(log);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(Protokoll(Alte(1, vorher)));
    datei.close();
    // The first pupil's log, as his program made it.
    Uebergeben(log, Schueler_1, 0664);

    QCOMPARE(Abschiessen(ordner, Schueler_1 + 1, schritt, QStringLiteral("K")), QString());
    QCOMPARE(Inhalt(log).size() % Eintragslaenge, 0);
    QCOMPARE(Namen(Gelesen(ordner)), nach_abbruch);

    const auto naechster = ordner.Starten(Schueler_1 + 2, {QStringLiteral("N"), QStringLiteral("1"), QStringLiteral("T")});
    QCOMPARE(Bis_zum_letzten(*naechster), QString());
    QCOMPARE(Zu_Ende(*naechster), QString());
    QCOMPARE(Namen(Gelesen(ordner)), danach);
    QCOMPARE(Besitz_von(log).nutzer, Schueler_1);
}
