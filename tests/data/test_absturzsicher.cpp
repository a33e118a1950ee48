#include "speicherstaende.h"
#include "testlauf.h"
#include "testordner.h"

#include "data/standardfehler.h"

#include <QProcess>
#include <QTest>

#include <csignal>

// Saving survives a program killed at any moment: a file on disk is always
// the whole old or the whole new one, the log always holds whole entries,
// and no lock is left that keeps the next game from being entered.
class Test_Absturzsicher : public QObject {
    Q_OBJECT
private slots:
    void Getoetet_mitten_im_Speichern();
};

namespace {

QString Kind()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/speicher_kind");
}

template <typename T>
QByteArray Abbild(const T& wert)
{
    return QByteArray(reinterpret_cast<const char*>(&wert), sizeof wert);
}

} // namespace

void Test_Absturzsicher::Getoetet_mitten_im_Speichern()
{
    Testordner ordner;
    const auto saetze = Zwei_Aufgabensaetze();
    const auto tabellen = Zwei_Ergebnistabellen();
    const QList<QByteArray> satz_fassungen = {Abbild(*saetze[0]), Abbild(*saetze[1])};
    const QList<QByteArray> tabellen_fassungen = {Abbild(*tabellen[0]), Abbild(*tabellen[1])};
    const auto passwoerter = Zwei_Passwortsaetze();
    const QList<QByteArray> passwort_fassungen = {Abbild(passwoerter[0]), Abbild(passwoerter[1])};
    constexpr int Laenge = sizeof(Gesamtergebnis);

    // The kills fall at moments spread over a round of saving and beyond it.
    for (int versuch = 0; versuch < 60; ++versuch) {
        QProcess kind;
        kind.setWorkingDirectory(ordner.Pfad("."));
        kind.start(Kind(), {});
        QVERIFY(kind.waitForStarted(60000));
        while (!kind.canReadLine() && kind.state() == QProcess::Running)
            kind.waitForReadyRead(60000);
        QCOMPARE(kind.readLine(), QByteArray("bereit\n"));
        QTest::qSleep(versuch % 20);
        ::kill(kind.processId(), SIGKILL);
        QVERIFY(kind.waitForFinished(60000));

        const QByteArray satz = ordner.Lesen("satz.AUS");
        QVERIFY2(satz_fassungen.contains(satz), qPrintable(QStringLiteral("Versuch %1: Aufgabensatz mit %2 Bytes").arg(versuch).arg(satz.size())));
        const QByteArray ergebnis = ordner.Lesen("ergebnis.ERG");
        QVERIFY2(tabellen_fassungen.contains(ergebnis), qPrintable(QStringLiteral("Versuch %1: Ergebnisdatei mit %2 Bytes").arg(versuch).arg(ergebnis.size())));
        QVERIFY2(passwort_fassungen.contains(ordner.Lesen(Passwortdatei)), qPrintable(QStringLiteral("Versuch %1: Passwortdatei").arg(versuch)));

        // The next game is entered at once, behind whole entries of the killed program.
        Gesamtergebnis eigenes{};
        Setzen(eigenes.Spielername, QStringLiteral("Test"));
        eigenes.Punkte = versuch;
        try {
            Gesamtergebnis_anhaengen(eigenes, ordner.Pfad(Gesamtprotokoll));
        } catch (const Standardfehler& fehler) {
            QFAIL(qPrintable(QStringLiteral("Versuch %1: %2").arg(versuch).arg(fehler.Meldungstext())));
        }
        const QByteArray protokoll = ordner.Lesen(Gesamtprotokoll);
        QVERIFY(protokoll.size() % Laenge == 0 && protokoll.size() <= Max_Gesamtergebnisse * Laenge);
        QCOMPARE(protokoll.right(Laenge), Abbild(eigenes));
        for (int i = 0; i + Laenge < protokoll.size(); i += Laenge) {
            Gesamtergebnis e;
            std::memcpy(&e, protokoll.constData() + i, Laenge);
            const bool vom_Kind = Abbild(e) == Abbild(Eintrag_des_Kindes(e.Punkte));
            const bool vom_Test = Text(e.Spielername) == QStringLiteral("Test");
            QVERIFY2(vom_Kind || vom_Test, qPrintable(QStringLiteral("Versuch %1: Eintrag bei %2").arg(versuch).arg(i)));
        }
    }
}

int main(int argc, char** argv)
{
    return Testlauf<Test_Absturzsicher>(argc, argv);
}

#include "test_absturzsicher.moc"
