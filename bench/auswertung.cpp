// The class analysis of a class of 30 pupils with 40 games each: 1,200
// result files written through the program's own writer. Times, in turn,
// reading the files' bytes with `cat` to /dev/null and opening their
// analysis in the real window, from the folder's choice to the first painted
// chart, both with a warm cache; and the memory the analysis keeps for 120
// and for 1,200 of the files.

#include "ergebnisdatei.h"
#include "laufendes_programm.h"

#include "results/auswertung.h"
#include "results/tform_auswertung.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int Schueler = 30;
constexpr int Spiele_je_Schueler = 40;
constexpr int Themen = 4;

// Four task sets of 40 tasks; each game asks 10 to 40 tasks of one, in random order.
QStringList Klasse_schreiben(const QString& ordner)
{
    std::mt19937 zufall(26);
    std::vector<std::unique_ptr<Aufgabensatz>> saetze;
    for (int s = 1; s <= Themen; ++s) {
        auto satz = std::make_unique<Aufgabensatz>();
        Setzen(satz->Kopf.Satz_Thema, QStringLiteral("Thema %1").arg(s));
        Setzen(satz->Kopf.Satz_Anzahl, QStringLiteral("40"));
        for (int t = 1; t <= Max_Aufgaben; ++t) {
            Setzen(satz->Nr(t).Aussagenanfang, QStringLiteral("Aussage %1 des Themas %2, ").arg(t).arg(s) + QString(60, u'x'));
            for (int k = 1; k <= 4; ++k) {
                Setzen(Aussagenende(satz->Nr(t), k), QStringLiteral("Ende %1.%2 ").arg(t).arg(k) + QString(70, u'y'));
                Setze_wahr(satz->Nr(t), k, (t + k) % 3 == 0);
            }
        }
        saetze.push_back(std::move(satz));
    }
    QStringList dateien;
    for (int p = 1; p <= Schueler; ++p) {
        QDir(ordner).mkdir(QStringLiteral("schueler%1").arg(p));
        for (int g = 1; g <= Spiele_je_Schueler; ++g) {
            const Aufgabensatz& satz = *saetze[zufall() % Themen];
            std::array<int, Max_Aufgaben> folge;
            for (int t = 0; t < Max_Aufgaben; ++t)
                folge[t] = t + 1;
            std::shuffle(folge.begin(), folge.end(), zufall);
            std::vector<std::pair<int, QString>> gestellt(10 + zufall() % 31);
            for (std::size_t r = 0; r < gestellt.size(); ++r) {
                const int t = folge[r];
                gestellt[r].first = t;
                for (int k = 1; k <= 4; ++k)
                    gestellt[r].second += zufall() % 100 < unsigned(50 + t) ? u'r' : u'f';
            }
            dateien << ordner + QStringLiteral("/schueler%1/spiel%2.ERG").arg(p).arg(g);
            Ergebnisdatei_schreiben(satz, QStringLiteral("Schüler %1").arg(p), gestellt, dateien.back());
        }
    }
    return dateien;
}

double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

// The resident memory now, in KiB.
long Speicher_kib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& zeile : status.readAll().split('\n'))
        if (zeile.startsWith("VmRSS:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Sets a flag once the chart has been painted.
class Gezeichnet_Melder : public QObject {
public:
    bool gezeichnet = false;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && objekt->objectName() == QLatin1String("Diagramm"))
            gezeichnet = true;
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runden = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    Laufendes_Programm p(1366);
    QTemporaryDir klasse;
    const QStringList dateien = Klasse_schreiben(klasse.path());
    qint64 bytes = 0;
    for (const QString& datei : dateien)
        bytes += QFileInfo(datei).size();
    std::printf("%lld result files, %.1f MB\n", static_cast<long long>(dateien.size()), bytes / 1e6);

    // What the analysis keeps, for a tenth of the files and for all of them,
    // measured before anything else is analysed; both results stay alive.
    std::vector<std::unique_ptr<Klassenauswertung>> behalten;
    for (int n : {120, 1200}) {
        const long vorher = Speicher_kib();
        behalten.push_back(std::make_unique<Klassenauswertung>(Klasse_auswerten(dateien.mid(0, n))));
        std::size_t aufgaben = 0;
        for (const Themenauswertung& t : behalten.back()->Themen)
            aufgaben += t.Aufgaben.size();
        std::printf("%4d files: %zu distinct tasks, resident memory grew by %ld KiB\n", n, aufgaben,
                    Speicher_kib() - vorher);
    }

    auto& fenster = static_cast<TForm_Auswertung&>(*p.programm.Fenster(QStringLiteral("Form_Auswertung")));
    QAction* ordner_oeffnen = fenster.findChild<QAction*>(QStringLiteral("Ordneroeffnen1"));
    fenster.show();
    QCoreApplication::processEvents();
    Gezeichnet_Melder melder;
    qApp->installEventFilter(&melder);

    auto cat = [&] {
        QProcess prozess;
        prozess.setStandardOutputFile(QProcess::nullDevice());
        prozess.start(QStringLiteral("cat"), dateien);
        prozess.waitForFinished(-1);
    };
    auto auswertung = [&] {
        p.umgebung.Ordnernamen << klasse.path();
        melder.gezeichnet = false;
        ordner_oeffnen->trigger();
        while (!melder.gezeichnet)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    cat(); // the cache warmed
    auswertung();
    std::vector<double> cat_ms, auswertung_ms;
    for (int i = 0; i < runden; ++i) {
        QElapsedTimer uhr;
        uhr.start();
        cat();
        cat_ms.push_back(uhr.nsecsElapsed() / 1e6);
        uhr.restart();
        auswertung();
        auswertung_ms.push_back(uhr.nsecsElapsed() / 1e6);
    }
    const double c = Median(cat_ms), a = Median(auswertung_ms);
    std::printf("median of %d runs in turn: cat %.1f ms, analysis to the first painted chart %.1f ms: %.2fx\n",
                runden, c, a, a / c);

    if (!p.umgebung.Unerwartet.isEmpty())
        std::printf("unexpected: %s\n", qPrintable(p.umgebung.Unerwartet.join(QStringLiteral("; "))));
    return 0;
}
