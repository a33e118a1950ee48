#include "game/tform1.h"
#include "laufendes_programm.h"
#include "testlauf.h"
#include "ui/qt_umgebung.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

// The real screen queries on a screen 1024 device pixels wide at large size:
// the process runs with the toolkit scaling by 1.25, which is how a desktop
// set to 120 pixels per inch appears, so Qt's own figures for the screen are
// 819 wide at 96 per inch.
class Test_Bildschirm : public QObject {
    Q_OBJECT
private slots:
    void Wie_der_Bildschirm_wirklich_ist();
    void Bild_Skalierung_und_Schrift_nach_der_Tabelle();
};

void Test_Bildschirm::Wie_der_Bildschirm_wirklich_ist()
{
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    QCOMPARE(bildschirm->devicePixelRatio(), 1.25);
    QCOMPARE(bildschirm->geometry().width(), 819);

    const Bildschirmmasse masse = Qt_Umgebung().Bildschirm();
    QCOMPARE(masse.Breite, 1024);
    QCOMPARE(masse.Arbeitsbereich, QSize(1024, 768));
    QCOMPARE(masse.Pixel_pro_Zoll, 120.0);
    QCOMPARE(masse.Pixelverhaeltnis, 1.25);
}

void Test_Bildschirm::Bild_Skalierung_und_Schrift_nach_der_Tabelle()
{
    Laufendes_Programm p(Qt_Umgebung().Bildschirm());

    // 1024 pixels choose the 1024 picture, drawn pixel for pixel on the screen.
    const QPixmap bild = p.Element<QLabel>("Image1")->pixmap();
    QCOMPARE(bild.width(), 1024);
    QCOMPARE(bild.devicePixelRatio(), 1.25);

    // s = Round(1024 / 800 * 96 / 120 * 100) = 102 on top of the toolkit's 1.25:
    // Stopp, designed 655, 10, 115 x 36, stands at 668, 10, 117 x 37. The
    // fonts, which the toolkit enlarges by 1.25 too, are those of a screen
    // 819 logical pixels wide: F = 8.
    QCOMPARE(p.Element("But_Stopp")->geometry(), QRect(668, 10, 117, 37));
    QCOMPARE(p.Hauptfenster().font().pointSize(), 8);
    QVERIFY(p.umgebung.Meldungen.isEmpty());
}

int main(int argc, char** argv)
{
    return Testlauf<Test_Bildschirm>(argc, argv);
}

#include "test_bildschirm.moc"
