#include "app/programm.h"
#include "data/standardfehler.h"
#include "game/tform1.h"
#include "laufendes_programm.h"
#include "testlauf.h"
#include "ui/hintergrundbild.h"
#include "ui/auswahldialog.h"
#include "ui/fensterbau.h"
#include "ui/meldungsfenster.h"
#include "ui/panelrahmen.h"
#include "ui/skalierung.h"

#include <QAccessible>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QtEndian>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScreen>
#include <QStyle>
#include <qdrawutil.h>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

Q_DECLARE_METATYPE(Bildschirmmasse)

namespace {

// A picture as the toolkit saves it: a 24-bit bitmap.
QByteArray Als_Bitmap(const QImage& bild)
{
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "BMP");
    return bytes;
}

} // namespace

// Scaling every window to the screen, the background pictures, the about box
// and the help message.
class Test_Fensterhilfe : public QObject {
    Q_OBJECT
private slots:
    void Skalierung_data();
    void Skalierung();
    void Einpassen_data();
    void Einpassen();
    void Zeilenfenster_data();
    void Zeilenfenster();
    void Hauptfenster_skaliert_data();
    void Hauptfenster_skaliert();
    void Hauptfenster_nach_dem_wahren_Rahmen();
    void Auswahl_mit_den_Pfeiltasten();
    void Panelrahmen_wie_das_Toolkit_data();
    void Panelrahmen_wie_das_Toolkit();
    void Panel_sieht_aus_wie_im_Toolkit();
    void Hintergrundbild_nach_Breite_data();
    void Hintergrundbild_nach_Breite();
    void Transparente_Farbe();
    void Bitmap_lesen_data();
    void Bitmap_lesen();
    void Hintergrundbild_im_Hauptfenster_data();
    void Hintergrundbild_im_Hauptfenster();
    void Fehlendes_oder_kaputtes_Bild_data();
    void Fehlendes_oder_kaputtes_Bild();
    void Bild_beim_Lesen_ersetzt();
    void Info_und_Hilfe_waehrend_eines_Spiels();
    void Meldung_zeigt_Text_wie_er_steht_data();
    void Meldung_zeigt_Text_wie_er_steht();
    void Meldung_Antworten();
    void Beschriftungen_sind_reiner_Text();
    void Bedienelemente_haben_Namen();
    void Ankreuzkaestchen_ganz_und_lesbar_data();
    void Ankreuzkaestchen_ganz_und_lesbar();
    void Wiederhergestellt_passt_auf_den_Bildschirm_data();
    void Wiederhergestellt_passt_auf_den_Bildschirm();
};

void Test_Fensterhilfe::Skalierung_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<double>("p");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("F");
    QTest::addColumn<int>("F_Ergebnisse");
    QTest::addColumn<int>("Editor");

    const struct {
        int w;
        double p;
        int s, F, Fe, E;
    } faelle[] = {
        {640, 96, 75, 7, 7, 12},      {640, 120, 50, 7, 7, 12},     {720, 96, 89, 7, 7, 12},
        {800, 96, 100, 8, 8, 16},     {800, 120, 76, 8, 8, 16},     {1000, 96, 125, 8, 8, 16},
        {1024, 96, 128, 10, 9, 16},   {1024, 120, 102, 10, 9, 16},  {1152, 96, 144, 12, 10, 18},
        {1250, 96, 156, 12, 11, 20},  {1280, 96, 160, 13, 12, 20},  {1600, 96, 200, 16, 14, 26},
    };
    for (const auto& f : faelle)
        QTest::addRow("%d/%g", f.w, f.p) << f.w << f.p << f.s << f.F << f.Fe << f.E;
}

void Test_Fensterhilfe::Skalierung()
{
    QFETCH(int, w);
    QFETCH(double, p);
    QFETCH(int, s);
    QFETCH(int, F);
    QFETCH(int, F_Ergebnisse);
    QFETCH(int, Editor);
    QCOMPARE(Skalierungsfaktor(w, p), s);
    QCOMPARE(Schriftgroesse(w), F);
    QCOMPARE(Schriftgroesse_Ergebnisse(w), F_Ergebnisse);
    QCOMPARE(Schrifthoehe_Editor(w), Editor);
}

void Test_Fensterhilfe::Einpassen_data()
{
    QTest::addColumn<Bildschirmmasse>("bildschirm");
    QTest::addColumn<QSize>("entwurf");
    QTest::addColumn<QMargins>("rahmen");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("schriftbreite");
    QTest::addColumn<int>("einzug");

    // A window of 800 x 570 (as the editor, 800 x 550 under a menu bar),
    // maximised under a title bar of 24; a small dialog of 330 x 130 with a
    // whole frame.
    const QSize editor(800, 570);
    const QMargins titelleiste(0, 24, 0, 0);
    const QSize dialog(330, 130);
    const QMargins rahmen(4, 28, 4, 4);
    const auto ganz = [](int w, int h, double d = 1) { return Bildschirmmasse{w, QSize(w, h), 96 * d, d}; };
    const auto leiste = [](int w, int h) { return Bildschirmmasse{w, QSize(w, h - 32), 96, 1}; };

    // 4:3 screens hold the designed window: the width's factor stands.
    QTest::newRow("800 x 600") << ganz(800, 600) << editor << titelleiste << 100 << 800 << 0;
    QTest::newRow("1024 x 768") << ganz(1024, 768) << editor << titelleiste << 128 << 1024 << 0;
    QTest::newRow("1600 x 1200") << ganz(1600, 1200) << editor << titelleiste << 200 << 1600 << 0;
    // Wider screens: the height decides. 1366 x 768 with a panel leaves 712
    // below the title bar; 570 x 124 % = 707, 570 x 125 % = 713. The layout,
    // 992 wide, keeps to the middle: (1366 - 992) / 2 = 187 from the left.
    QTest::newRow("1366 x 768, Leiste") << leiste(1366, 768) << editor << titelleiste << 124 << 992 << 187;
    QTest::newRow("1920 x 1080, Leiste") << leiste(1920, 1080) << editor << titelleiste << 179 << 1432 << 244;
    QTest::newRow("1280 x 800") << ganz(1280, 800) << editor << titelleiste << 136 << 1088 << 96;
    QTest::newRow("2560 x 1440") << ganz(2560, 1440) << editor << titelleiste << 248 << 1984 << 288;
    // The toolkit's own scaling: 1920 x 1080 is 1536 x 864 logical pixels at
    // 1.25 (120 pixels per inch), 1280 x 720 at 1.5 and 960 x 540 at 2.
    QTest::newRow("1920 x 1080 bei 1,25") << ganz(1920, 1080, 1.25) << editor << titelleiste << 147 << 1176 << 180;
    QTest::newRow("1920 x 1080 bei 1,5") << ganz(1920, 1080, 1.5) << editor << titelleiste << 122 << 976 << 152;
    QTest::newRow("1920 x 1080 bei 2") << ganz(1920, 1080, 2) << editor << titelleiste << 90 << 720 << 120;
    // A small dialog fits everywhere and keeps the width's factor; its fonts
    // are those of the screen's logical width.
    QTest::newRow("Dialog, 1920 x 1080 bei 2") << ganz(1920, 1080, 2) << dialog << rahmen << 120 << 960 << 278;
    QTest::newRow("Dialog, 1366 x 768, Leiste") << leiste(1366, 768) << dialog << rahmen << 171 << 1366 << 397;
    // Nothing designed, nothing to fit: the width alone.
    QTest::newRow("ohne Entwurf") << leiste(1920, 1080) << QSize() << QMargins() << 240 << 1920 << 0;
}

void Test_Fensterhilfe::Einpassen()
{
    QFETCH(Bildschirmmasse, bildschirm);
    QFETCH(QSize, entwurf);
    QFETCH(QMargins, rahmen);
    QFETCH(int, s);
    QFETCH(int, schriftbreite);
    QFETCH(int, einzug);
    const Fensterskalierung skalierung = Fenster_einpassen(bildschirm, entwurf, rahmen);
    QCOMPARE(skalierung.s, s);
    QCOMPARE(skalierung.Schriftbreite, schriftbreite);
    QCOMPARE(skalierung.Einzug, einzug);
}

void Test_Fensterhilfe::Zeilenfenster_data()
{
    QTest::addColumn<Bildschirmmasse>("bildschirm");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("schriftbreite");
    QTest::addColumn<int>("einzug");

    // Maximised under a title bar of 19 and a menu bar of 31: 50 pixels of
    // the screen's height go to them. The rows need 299 designed pixels.
    const auto ganz = [](int w, int h, double d = 1) { return Bildschirmmasse{w, QSize(w, h), 96 * d, d}; };
    // Up to 21:9 the width's factor stands, the layout where it is designed:
    // at 2560, 299 x 320 % = 957 of the 1030 left.
    QTest::newRow("2560 x 1080") << ganz(2560, 1080) << 320 << 2560 << 0;
    QTest::newRow("1920 x 1080") << ganz(1920, 1080) << 240 << 1920 << 0;
    QTest::newRow("1080 x 1920") << ganz(1080, 1920) << 135 << 1080 << 0;
    // At 3000 the rows take 299 x 375 % = 1121: a screen 1171 high holds
    // them, one a pixel lower does not, and 299 x 374 % = 1118 fits its 1120.
    // The fonts are those of a screen 8 x 374 = 2992 wide; the bars' controls,
    // 790 x 374 % = 2955 wide, keep (3000 - 2955) / 2 = 22 from the left.
    QTest::newRow("3000 x 1171") << ganz(3000, 1171) << 375 << 3000 << 0;
    QTest::newRow("3000 x 1170") << ganz(3000, 1170) << 374 << 2992 << 22;
    // 32:9: 1030 left, 299 x 344 % = 1029, 299 x 345 % = 1032; the fonts of a
    // screen 2752 wide; (3840 - 2718) / 2 = 561.
    QTest::newRow("3840 x 1080") << ganz(3840, 1080) << 344 << 2752 << 561;
    // At a scale factor of 2 that screen is 1920 x 540 logical pixels, 490 of
    // them left: 299 x 163 % = 487.
    QTest::newRow("3840 x 1080 bei 2") << ganz(3840, 1080, 2) << 163 << 1304 << 316;
}

void Test_Fensterhilfe::Zeilenfenster()
{
    QFETCH(Bildschirmmasse, bildschirm);
    QFETCH(int, s);
    QFETCH(int, schriftbreite);
    QFETCH(int, einzug);
    const Fensterskalierung skalierung = Zeilenfenster_einpassen(bildschirm, QMargins(0, 50, 0, 0));
    QCOMPARE(skalierung.s, s);
    QCOMPARE(skalierung.Schriftbreite, schriftbreite);
    QCOMPARE(skalierung.Einzug, einzug);
}

void Test_Fensterhilfe::Hauptfenster_skaliert_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<QRect>("bearbeitung");
    QTest::addColumn<QRect>("stopp");
    QTest::addColumn<QSize>("namensdialog");
    QTest::addColumn<int>("punkte");

    // Designed: Aufgaben&bearbeitung 632, 5, 137 x 28; Stopp 655, 10, 115 x 36;
    // the name dialog 330 x 130. At 640 pixels s is 75, at 1600 it is 200.
    // The edges are scaled: Stopp's right edge 770 x 0.75 = 577.5 rounds to
    // the even 578, its bottom 46 x 0.75 = 34.5 to 34.
    QTest::newRow("640") << 640 << QRect(474, 4, 103, 21) << QRect(491, 8, 87, 26) << QSize(248, 98) << 7;
    QTest::newRow("1600") << 1600 << QRect(1264, 10, 274, 56) << QRect(1310, 20, 230, 72) << QSize(660, 260) << 16;
}

void Test_Fensterhilfe::Hauptfenster_skaliert()
{
    QFETCH(int, breite);
    QFETCH(QRect, bearbeitung);
    QFETCH(QRect, stopp);
    QFETCH(QSize, namensdialog);
    QFETCH(int, punkte);
    Laufendes_Programm p(breite);
    QCOMPARE(p.Element("But_Datenbearbeitung")->geometry(), bearbeitung);
    QCOMPARE(p.Element("But_Stopp")->geometry(), stopp);
    QCOMPARE(p.Element("Form_Name")->size(), namensdialog);
    QCOMPARE(p.Element("But_Stopp")->font().pointSize(), punkte);
    QCOMPARE(p.Element("Panel_Wertung")->font().pointSize(), punkte);
    QCOMPARE(p.Hauptfenster().font().pointSize(), punkte);
}

namespace {

QString Masse(const TForm1& fenster)
{
    const auto* stopp = fenster.findChild<QWidget*>(QStringLiteral("But_Stopp"));
    return QStringLiteral("Leiste %1, Zeile %2, Stopp %3 x %4, Schrift %5")
        .arg(fenster.findChild<QWidget*>(QStringLiteral("Panel_oben"))->height())
        .arg(fenster.findChild<QWidget*>(QStringLiteral("Panel_Frage"))->height())
        .arg(stopp->width())
        .arg(stopp->height())
        .arg(fenster.font().pointSize());
}

} // namespace

// The offscreen screen frames every window with 2 pixels on each side. A main
// window made before any window was shown takes the style's title bar for
// its frame; on a screen of 3840 x 1080 the frame decides its factor. Once
// it is on the screen, maximised, it is fitted again with the frame it got,
// and then looks as one that knew the frame from the start.
void Test_Fensterhilfe::Hauptfenster_nach_dem_wahren_Rahmen()
{
    Testordner ordner;
    Skript_Umgebung geschaetzt;
    Skript_Umgebung gewusst;
    geschaetzt.Masse = gewusst.Masse = Bildschirmmasse{3840, QSize(3840, 1080), 96, 1};
    gewusst.Rahmen_maximiert = QMargins(2, 2, 2, 2);
    Programm erst_geschaetzt(geschaetzt);
    Programm gleich_gewusst(gewusst);
    erst_geschaetzt.Fenster_erzeugen();
    gleich_gewusst.Fenster_erzeugen();
    TForm1& neu_eingepasst = erst_geschaetzt.Hauptfenster();
    TForm1& eingepasst = gleich_gewusst.Hauptfenster();
    const QString vorher = Masse(neu_eingepasst);
    QVERIFY2(vorher != Masse(eingepasst), qPrintable(vorher));

    for (TForm1* fenster : {&neu_eingepasst, &eingepasst}) {
        fenster->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
    }
    QTRY_COMPARE(Masse(neu_eingepasst), Masse(eingepasst));
    QVERIFY(geschaetzt.Unerwartet.isEmpty());
}

// A choice among more entries than the dialog shows at once, made with the
// keyboard alone: the first entry has the focus, each arrow key chooses the
// next, which comes into view with its explanation, and Return takes it.
void Test_Fensterhilfe::Auswahl_mit_den_Pfeiltasten()
{
    Laufendes_Programm p;
    std::vector<Auswahl_Eintrag> eintraege;
    for (int i = 0; i < 12; ++i)
        eintraege.push_back({QStringLiteral("Kategorie %1").arg(i), QStringLiteral("%1 Fragen").arg(i + 3)});
    QString im_Fokus;
    bool immer_zu_sehen = true;
    p.umgebung.Fensterschritte << [&](QDialog& dialog) {
        im_Fokus = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
        auto* liste = dialog.findChild<QScrollArea*>(QStringLiteral("Wahl_Liste"));
        for (int i = 1; i <= 10; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            auto* erklaerung = dialog.findChild<QLabel*>(QStringLiteral("Wahl_Erklaerung_%1").arg(i));
            const QRect ort(erklaerung->mapTo(liste->viewport(), QPoint(0, 0)), erklaerung->size());
            immer_zu_sehen = immer_zu_sehen && liste->viewport()->rect().contains(ort);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    const std::optional<int> wahl = Auswahl_treffen(p.umgebung, &p.Hauptfenster(), QStringLiteral("Wahl"),
                                                    QStringLiteral("Kategorie"), QStringLiteral("Welche?"), eintraege);
    QCOMPARE(im_Fokus, QStringLiteral("Wahl_0"));
    QVERIFY(immer_zu_sehen);
    QCOMPARE(wahl, std::optional<int>(10));
    QVERIFY(p.umgebung.Unerwartet.isEmpty());
}

void Test_Fensterhilfe::Panelrahmen_wie_das_Toolkit_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<int>("linienbreite");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<bool>("selbst"); // filled in as rectangles, not left to the toolkit
    const struct {
        const char* name;
        qreal dpr;
        int l;
        QSize groesse;
        bool selbst;
    } faelle[] = {
        {"Zeile des Hauptfensters", 1, 1, QSize(700, 24), true},
        {"breites Panel", 1, 1, QSize(1918, 41), true},
        {"kleinstes Panel", 1, 1, QSize(4, 4), true},
        {"zu schmal", 1, 1, QSize(3, 30), false},
        {"zwei Pixel breit", 1, 2, QSize(30, 6), true},
        {"drei Pixel, zu niedrig", 1, 3, QSize(30, 7), false},
        {"drei Pixel", 1, 3, QSize(30, 8), true},
        {"Skalierung 1,25", 1.25, 1, QSize(700, 24), false},
        {"Skalierung 2", 2, 1, QSize(700, 24), false},
    };
    for (const auto& f : faelle)
        QTest::newRow(f.name) << f.dpr << f.l << f.groesse << f.selbst;
}

// The bevel filled in as rectangles has the toolkit's pixels, sunken and
// raised, on a painter moved to odd places; where it would not, it leaves the
// bevel to the toolkit.
void Test_Fensterhilfe::Panelrahmen_wie_das_Toolkit()
{
    QFETCH(qreal, dpr);
    QFETCH(int, linienbreite);
    QFETCH(QSize, groesse);
    QFETCH(bool, selbst);
    const QPalette farben = QGuiApplication::palette();
    for (const bool eingelassen : {true, false}) {
        QImage erwartet(groesse.width() * 2 + 20, groesse.height() * 2 + 20, QImage::Format_ARGB32_Premultiplied);
        erwartet.setDevicePixelRatio(dpr);
        erwartet.fill(Qt::blue);
        QImage gezeichnet = erwartet;
        const QRect ort(QPoint(2, 3), groesse);
        {
            QPainter maler(&erwartet);
            maler.translate(3, 1);
            qDrawShadePanel(&maler, ort, farben, eingelassen, linienbreite);
        }
        QPainter maler(&gezeichnet);
        maler.translate(3, 1);
        QCOMPARE(Panelrahmen_zeichnen(maler, ort, farben, eingelassen, linienbreite), selbst);
        maler.end();
        QCOMPARE(gezeichnet == erwartet, selbst);
    }
}

// A panel of the program's windows, caption and all, as the toolkit's own
// style draws it.
void Test_Fensterhilfe::Panel_sieht_aus_wie_im_Toolkit()
{
    QWidget fenster;
    fenster.resize(400, 100);
    QLabel* panel = Panel_anlegen(&fenster, QStringLiteral("Panel"), QFrame::Sunken);
    panel->setGeometry(5, 7, 300, 40);
    panel->setText(QStringLiteral("Aussagenende 1"));
    const QImage mit_eigenem_Stil = panel->grab().toImage();
    panel->setStyle(QApplication::style());
    QCOMPARE(mit_eigenem_Stil, panel->grab().toImage());
}

void Test_Fensterhilfe::Hintergrundbild_nach_Breite_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<QString>("datei");
    QTest::newRow("1") << 1 << "HG_800_hell_c.BMP";
    QTest::newRow("850") << 850 << "HG_800_hell_c.BMP";
    QTest::newRow("851") << 851 << "HG_1024_hell_c.BMP";
    QTest::newRow("1024") << 1024 << "HG_1024_hell_c.BMP";
    QTest::newRow("1060") << 1060 << "HG_1024_hell_c.BMP";
    QTest::newRow("1061") << 1061 << "HG_1300_hell_c.BMP";
    QTest::newRow("1360") << 1360 << "HG_1300_hell_c.BMP";
    QTest::newRow("1361") << 1361 << "";
    QTest::newRow("1600") << 1600 << "";
}

void Test_Fensterhilfe::Hintergrundbild_nach_Breite()
{
    QFETCH(int, breite);
    QFETCH(QString, datei);
    QCOMPARE(Hintergrundbild_Datei(breite), datei);
}

void Test_Fensterhilfe::Transparente_Farbe()
{
    QImage bild(3, 2, QImage::Format_RGB32);
    bild.fill(QColor(10, 20, 30));
    bild.setPixelColor(0, 1, QColor(1, 2, 3)); // bottom left names the transparent colour
    bild.setPixelColor(2, 0, QColor(1, 2, 3));
    const QImage ergebnis = Transparent_machen(bild);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const bool durchsichtig = (x == 0 && y == 1) || (x == 2 && y == 0);
            QCOMPARE(qAlpha(ergebnis.pixel(x, y)), durchsichtig ? 0 : 255);
            if (!durchsichtig)
                QCOMPARE(ergebnis.pixelColor(x, y), QColor(10, 20, 30));
        }
    // The pictures that come with the program have such a colour and more than it.
    const QImage mitgeliefert = Transparent_machen(Hintergrundbild_zeichnen(80, 60));
    int durchsichtig = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x)
            durchsichtig += qAlpha(mitgeliefert.pixel(x, y)) == 0;
    QVERIFY(durchsichtig > 80 * 60 / 4);
    QVERIFY(durchsichtig < 80 * 60);
}

void Test_Fensterhilfe::Bitmap_lesen_data()
{
    QTest::addColumn<QByteArray>("bmp");
    QTest::addColumn<bool>("schnell"); // read by the quick reader
    // The toolkit writes 24-bit bitmaps; 32-bit, top-down and palette ones
    // come from other programs.
    const QImage bild = Hintergrundbild_zeichnen(61, 37); // rows of 183 bytes, padded to 184
    const QByteArray bmp24 = Als_Bitmap(bild);
    QTest::newRow("24 Bit") << bmp24 << true;
    QByteArray bmp32 = bmp24.left(54);
    const int schritt24 = (61 * 3 + 3) / 4 * 4;
    for (int y = 0; y < 37; ++y)
        for (int x = 0; x < 61; ++x)
            bmp32 += bmp24.mid(54 + y * schritt24 + 3 * x, 3) + '\x7F';
    bmp32[28] = 32;
    qToLittleEndian<quint32>(quint32(bmp32.size()), bmp32.data() + 2);
    QTest::newRow("32 Bit") << bmp32 << true;
    // The same rows the other way round.
    auto von_oben = [](const QByteArray& bmp, int breite, int hoehe) {
        const int schritt = (breite * 3 + 3) / 4 * 4;
        QByteArray umgekehrt = bmp.left(54);
        for (int y = hoehe - 1; y >= 0; --y)
            umgekehrt += bmp.mid(54 + y * schritt, schritt);
        qToLittleEndian<qint32>(-hoehe, umgekehrt.data() + 22);
        return umgekehrt;
    };
    QTest::newRow("von oben nach unten") << von_oben(bmp24, 61, 37) << true;
    QTest::newRow("Farbtabelle") << Als_Bitmap(bild.convertToFormat(QImage::Format_Indexed8)) << false;
    // Read from a file in blocks of 64 KiB: a picture of many blocks, whose
    // last block holds fewer rows, and whose rows do not divide a block.
    const QByteArray hoch = Als_Bitmap(Hintergrundbild_zeichnen(301, 900)); // rows of 904 bytes
    QTest::newRow("viele Blöcke") << hoch << true;
    QTest::newRow("viele Blöcke, von oben") << von_oben(hoch, 301, 900) << true;
}

// The quick reader of the pictures that come with the program sees what the
// toolkit's reader sees, made transparent.
void Test_Fensterhilfe::Bitmap_lesen()
{
    QFETCH(QByteArray, bmp);
    QFETCH(bool, schnell);
    QCOMPARE(!Einfaches_Bitmap_lesen(bmp).isNull(), schnell);
    // A bitmap cut short is left to the toolkit's reader, and is no picture
    // there either: the toolkit would fill its missing rows with whatever its
    // memory held.
    QVERIFY(Einfaches_Bitmap_lesen(bmp.chopped(1)).isNull());
    QVERIFY(Hintergrundbild_lesen(bmp.chopped(1)).isNull());
    QImage erwartet;
    QVERIFY(erwartet.loadFromData(bmp, "BMP"));
    erwartet = Transparent_machen(erwartet).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage gelesen = Hintergrundbild_lesen(bmp).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(gelesen.size(), erwartet.size());
    QCOMPARE(gelesen, erwartet);
    QVERIFY(Hintergrundbild_lesen("BM kein Bild").isNull());

    // The same from a file, which the quick reader reads in blocks; cut
    // short by a byte, or with a header only, it is damaged.
    Testordner ordner;
    ordner.Schreiben(QStringLiteral("bild.bmp"), bmp);
    QCOMPARE(Hintergrundbild_aus_Datei(QStringLiteral("bild.bmp")).convertToFormat(QImage::Format_ARGB32_Premultiplied),
             erwartet);
    for (const QByteArray& kurz : {bmp.chopped(1), bmp.left(54)}) {
        ordner.Schreiben(QStringLiteral("kurz.bmp"), kurz);
        try {
            Hintergrundbild_aus_Datei(QStringLiteral("kurz.bmp"));
            QFAIL("ein gekürztes Bild gelesen");
        } catch (const Standardfehler& fehler) {
            QCOMPARE(fehler.art(), Standardfehler::Art::Beschaedigt);
        }
    }
}

void Test_Fensterhilfe::Hintergrundbild_im_Hauptfenster_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("bildbreite");
    QTest::newRow("800") << 800 << 800;
    QTest::newRow("1024") << 1024 << 1024;
    QTest::newRow("1300") << 1300 << 1300;
    QTest::newRow("1600") << 1600 << 0;
}

void Test_Fensterhilfe::Hintergrundbild_im_Hauptfenster()
{
    QFETCH(int, breite);
    QFETCH(int, bildbreite);
    Laufendes_Programm p(breite);
    const QPixmap bild = p.Element<QLabel>("Image1")->pixmap();
    QCOMPARE(bild.width(), bildbreite);
    if (!bild.isNull())
        QVERIFY(bild.hasAlpha());
    QVERIFY(p.umgebung.Meldungen.isEmpty());
}

void Test_Fensterhilfe::Fehlendes_oder_kaputtes_Bild_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("fehlt") << QByteArray() << QStringLiteral("Datei nicht gefunden");
    const QString beschaedigt = QStringLiteral("Die Datei\nHG_1024_hell_c.BMP\nist beschädigt und kann nicht gelesen werden.");
    QTest::newRow("kein Bild") << QByteArray("BM kein Bild") << beschaedigt;
    QTest::newRow("leer") << QByteArray("") << beschaedigt;
    const QByteArray bmp = Als_Bitmap(Hintergrundbild_zeichnen(1024, 768));
    QTest::newRow("nach dem Kopf abgeschnitten") << bmp.left(100) << beschaedigt;
    QTest::newRow("zur Hälfte") << bmp.left(bmp.size() / 2) << beschaedigt;
}

void Test_Fensterhilfe::Fehlendes_oder_kaputtes_Bild()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);
    Laufendes_Programm p(1024, 96, [&](Testordner& ordner) {
        QFile::remove(ordner.Pfad("HG_1024_hell_c.BMP"));
        if (!inhalt.isNull()) // an empty file is there, a null content is not
            ordner.Schreiben("HG_1024_hell_c.BMP", inhalt);
    });
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{meldung});
    QVERIFY(p.Element<QLabel>("Image1")->pixmap().isNull());
    // The rest of the start-up ran: the sample set is loaded and the window idle.
    QCOMPARE(p.Hauptfenster().windowTitle(), QStringLiteral("  Thema: 'Europäische Städte' (4 Aufgaben)."));
    QCOMPARE(p.Element<QLabel>("Label_Kontrolle")->text(), QStringLiteral("Kon-\ntrolle"));
    QVERIFY(p.Element("But_Aufgaben_stellen")->isEnabled());
}

// On a shared folder another machine may replace the picture while it is
// read, as a copy onto it does: the file is cut to nothing and written anew
// block by block. Each reading takes the whole picture or reports the file
// damaged; none shows a part of it or ends the process.
void Test_Fensterhilfe::Bild_beim_Lesen_ersetzt()
{
    Testordner ordner;
    const QString name = QStringLiteral("HG_1024_hell_c.BMP");
    const QByteArray bmp = Als_Bitmap(Hintergrundbild_zeichnen(1024, 768));
    ordner.Schreiben(name, bmp);
    const QImage ganz = Hintergrundbild_fuer(1024);
    QVERIFY(!ganz.isNull());

    std::atomic<bool> aufhoeren = false;
    std::atomic<int> kopien = 0;
    std::thread kopierer([&, pfad = QFile::encodeName(ordner.Pfad(name))] {
        constexpr qsizetype Block = 128 * 1024;
        while (!aufhoeren) {
            const int fd = ::open(pfad.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            for (qsizetype stelle = 0; fd >= 0 && stelle < bmp.size(); stelle += Block)
                if (::write(fd, bmp.constData() + stelle, size_t(std::min(Block, bmp.size() - stelle))) < 0)
                    break;
            ::close(fd);
            ++kopien;
        }
    });
    int ganz_gelesen = 0, beschaedigt = 0;
    QStringList anderes;
    // Read over many copies, however the two threads share the processor.
    for (int i = 0; (i < 200 || kopien < 50) && i < 100000; ++i) {
        try {
            const QImage bild = Hintergrundbild_fuer(1024);
            if (bild == ganz)
                ++ganz_gelesen;
            else
                anderes << QStringLiteral("ein anderes Bild von %1 x %2").arg(bild.width()).arg(bild.height());
        } catch (const Standardfehler& e) {
            if (e.art() == Standardfehler::Art::Beschaedigt && e.Meldungstext().contains(name))
                ++beschaedigt;
            else
                anderes << e.Meldungstext();
        }
    }
    aufhoeren = true;
    kopierer.join();
    qInfo("%d Kopien; %d ganze Bilder, %d als beschädigt gemeldet", int(kopien), ganz_gelesen, beschaedigt);
    QVERIFY2(anderes.isEmpty(), qPrintable(anderes.join(QStringLiteral("; "))));
    QVERIFY(kopien >= 50); // the readings did fall among the copies
}

void Test_Fensterhilfe::Info_und_Hilfe_waehrend_eines_Spiels()
{
    Laufendes_Programm p;
    p.Namen_vormerken(QStringLiteral("Anna"));
    p.Klicken("But_Aufgaben_stellen");
    const Spielstand vorher = p.programm.spiel.Stand();

    QStringList texte;
    bool ok_hat_fokus = false;
    p.umgebung.Fensterschritte << [&](QDialog& info) {
        texte << info.findChild<QLabel*>("ProductName")->text() << info.findChild<QLabel*>("Version")->text();
        ok_hat_fokus = info.focusWidget() == info.findChild<QPushButton*>("OKButton");
        QTest::mouseClick(info.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    };
    p.Menue_waehlen("Info2");
    p.Menue_waehlen("Hilfe1");

    QCOMPARE(p.umgebung.Modale_Fenster.last(), QStringLiteral("Form_Info"));
    QCOMPARE(texte, (QStringList{"Tessaro", "Version 2.0       26.10.2003"}));
    QVERIFY(ok_hat_fokus);
    QCOMPARE(p.umgebung.Meldungstexte(),
             QStringList{"Diesem Programm liegt die Datei\n'Tessaro_Einfuehrung ... .doc' bei.\nSie enthält eine "
                         "ausführliche Anweisung\nzur ersten Bedienung von 'Tessaro'."});
    QCOMPARE(p.umgebung.Meldungen.first().symbol, Umgebung::Symbol::Information);
    QVERIFY(p.umgebung.Unerwartet.isEmpty());

    const Spielstand& stand = p.programm.spiel.Stand();
    QCOMPARE(stand.Anzahl_gestellt, vorher.Anzahl_gestellt);
    QCOMPARE(stand.Aktuelle_Aufgabe, vorher.Aktuelle_Aufgabe);
    QCOMPARE(p.programm.spiel.Phase(), Spielphase::Wahl_offen);
    QVERIFY(p.Element("But_Wahl_abgeschlossen")->isEnabled());
    QVERIFY(p.Element("Check_Antwort_1")->isEnabled());
}

void Test_Fensterhilfe::Meldung_zeigt_Text_wie_er_steht_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Markup") << QStringLiteral("'<b>3</b> Stück &lt;p&gt; & <i>x</i>' ist kein gültiger Integerwert");
    QTest::newRow("lange Zeilen") << QStringLiteral(
        "Das Gesamtergebnis dieses Durchgangs wird \nautomatisch unter den letzten 20 Gesamt-Ergebnissen\n"
        "gespeichert.\nSollen auch die Einzel-Ergebnisse dieses Durchgangs\ngespeichert werden ?");
    QTest::newRow("Leerzeile") << QStringLiteral("eins\n\ndrei");
}

void Test_Fensterhilfe::Meldung_zeigt_Text_wie_er_steht()
{
    QFETCH(QString, text);
    Meldungsfenster box(nullptr, Umgebung::Symbol::Warnung, text, Umgebung::Knoepfe::Ja_Nein);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const auto* label = box.findChild<QLabel*>(QStringLiteral("Meldungstext"));
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(!label->wordWrap());
    // Every line of the text stands whole on one line of the box.
    const QFontMetrics metrik(label->font());
    int breiteste = 0;
    for (const QString& zeile : text.split(u'\n'))
        breiteste = std::max(breiteste, metrik.horizontalAdvance(zeile));
    QVERIFY2(label->contentsRect().width() >= breiteste,
             qPrintable(QStringLiteral("%1 < %2").arg(label->contentsRect().width()).arg(breiteste)));
    QVERIFY(box.rect().contains(label->geometry()));
}

void Test_Fensterhilfe::Meldung_Antworten()
{
    auto knopf = [](Meldungsfenster& box, const QString& text) {
        for (QAbstractButton* b : box.findChild<QDialogButtonBox*>()->buttons())
            if (b->text() == text)
                return b;
        qFatal("Knopf %s fehlt", qPrintable(text));
    };
    using U = Umgebung;
    const struct {
        U::Knoepfe knoepfe;
        QString druecken; // empty: Escape
        U::Antwort antwort;
    } faelle[] = {
        {U::Knoepfe::Ja_Nein, "&Ja", U::Antwort::Ja},
        {U::Knoepfe::Ja_Nein, "&Nein", U::Antwort::Nein},
        {U::Knoepfe::Ja_Nein, "", U::Antwort::Nein},
        {U::Knoepfe::Ok, "OK", U::Antwort::Ok},
        {U::Knoepfe::Ok, "", U::Antwort::Ok},
    };
    for (const auto& f : faelle) {
        Meldungsfenster box(nullptr, U::Symbol::Information, QStringLiteral("Frage"), f.knoepfe);
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        if (f.druecken.isEmpty())
            QTest::keyClick(&box, Qt::Key_Escape);
        else
            QTest::mouseClick(knopf(box, f.druecken), Qt::LeftButton);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.Antwort(), f.antwort);
    }
    // Enter takes the first button.
    Meldungsfenster box(nullptr, U::Symbol::Warnung, QStringLiteral("Frage"), U::Knoepfe::Ja_Nein);
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.Antwort(), U::Antwort::Ja);
}

// Texts from data, files and users are never taken for markup, in any window.
void Test_Fensterhilfe::Beschriftungen_sind_reiner_Text()
{
    Laufendes_Programm p;
    int gezaehlt = 0;
    for (QWidget* fenster : p.Alle_Fenster())
        for (const QLabel* label : fenster->findChildren<QLabel*>()) {
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
            ++gezaehlt;
        }
    QVERIFY(gezaehlt > 20);
}

// A screen reader finds every control a player or teacher acts on by a name.
void Test_Fensterhilfe::Bedienelemente_haben_Namen()
{
    Laufendes_Programm p;
    QStringList ohne_Namen;
    int gezaehlt = 0;
    for (QWidget* fenster : p.Alle_Fenster())
        for (QWidget* element : fenster->findChildren<QWidget*>()) {
            const bool bedienbar = qobject_cast<QAbstractButton*>(element) || qobject_cast<QLineEdit*>(element)
                                   || qobject_cast<QComboBox*>(element)
                                   || (qobject_cast<QAbstractItemView*>(element) && !qobject_cast<QHeaderView*>(element));
            // The toolkit's own inner parts, such as the menu bar's overflow
            // button or a grid's corner, are nameless or named "qt_...".
            if (!bedienbar || element->objectName().isEmpty() || element->objectName().startsWith(QStringLiteral("qt_")))
                continue;
            ++gezaehlt;
            const QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(element);
            if (!zugang || zugang->text(QAccessible::Name).trimmed().isEmpty())
                ohne_Namen << fenster->objectName() + u'/' + element->objectName();
        }
    QVERIFY(gezaehlt > 50);
    QVERIFY2(ohne_Namen.isEmpty(), qPrintable(ohne_Namen.join(u' ')));
    // The hints are the descriptions.
    const QAccessibleInterface* kontrolle = QAccessible::queryAccessibleInterface(p.Element("Check_Antwort_2_K"));
    QCOMPARE(kontrolle->text(QAccessible::Name), QStringLiteral("Lösung zu Aussagenende 2"));
    QVERIFY(kontrolle->text(QAccessible::Description).startsWith(QStringLiteral("Das Kästchen zeigt die Antwort.")));
    QCOMPARE(QAccessible::queryAccessibleInterface(p.Element("Check_Antwort_3"))->text(QAccessible::Name),
             QStringLiteral("Aussagenende 3 wahr"));
}

namespace {

// The smallest rectangle holding every pixel that differs from the control's
// background: the box drawn in it.
QRect Kastenbereich(const QImage& bild, const QColor& grund)
{
    QRect rahmen;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) != grund)
                rahmen |= QRect(x, y, 1, 1);
    return rahmen;
}

int Dunkelster_Grauwert(const QImage& bild, const QRect& bereich)
{
    int dunkelster = 255;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            dunkelster = std::min(dunkelster, qGray(bild.pixel(x, y)));
    return dunkelster;
}

} // namespace

void Test_Fensterhilfe::Ankreuzkaestchen_ganz_und_lesbar_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<double>("ppi");
    QTest::newRow("640") << 640 << 96.0;
    QTest::newRow("640 bei 120") << 640 << 120.0;
    QTest::newRow("800") << 800 << 96.0;
    QTest::newRow("1024") << 1024 << 96.0;
    QTest::newRow("1600") << 1600 << 96.0;
}

void Test_Fensterhilfe::Ankreuzkaestchen_ganz_und_lesbar()
{
    QFETCH(int, breite);
    QFETCH(double, ppi);
    Laufendes_Programm p(breite, ppi);
    // A task answered with every ending ticked: each row shows a solution box.
    p.Namen_vormerken(QStringLiteral("Anna"));
    p.Klicken("But_Aufgaben_stellen");
    for (int k = 1; k <= 4; ++k)
        p.Element<QCheckBox>(QStringLiteral("Check_Antwort_%1").arg(k))->setChecked(true);
    p.Klicken("But_Wahl_abgeschlossen");
    const Aufgabe& aufgabe = p.programm.dokument.Satz().Nr(p.programm.spiel.Stand().Aktuelle_Aufgabe);

    for (int k = 1; k <= 4; ++k) {
        for (const QString& name : {QStringLiteral("Check_Antwort_%1"), QStringLiteral("Check_Antwort_%1_K")}) {
            QWidget* box = p.Element(name.arg(k));
            const QImage bild = box->grab().toImage();
            const QRect kasten = Kastenbereich(bild, box->palette().color(QPalette::Window));
            // Whole: the box stands free of the control's edges, square.
            QVERIFY2(QRect(1, 1, bild.width() - 2, bild.height() - 2).contains(kasten),
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5 in %6x%7")
                                    .arg(box->objectName())
                                    .arg(kasten.x()).arg(kasten.y()).arg(kasten.width()).arg(kasten.height())
                                    .arg(bild.width()).arg(bild.height())));
            QVERIFY(std::abs(kasten.width() - kasten.height()) <= 1);
        }
        // A solution tick is drawn dark on its box, as an enabled box draws it,
        // not in the faint grey of a disabled one.
        if (Ist_wahr(aufgabe, k)) {
            QWidget* kontrolle = p.Element(QStringLiteral("Check_Antwort_%1_K").arg(k));
            QVERIFY(!kontrolle->isEnabled());
            const QImage bild = kontrolle->grab().toImage();
            // Inside the box's border, where only the tick is drawn.
            const QRect innen = Kastenbereich(bild, kontrolle->palette().color(QPalette::Window)).adjusted(2, 2, -2, -2);
            QVERIFY2(Dunkelster_Grauwert(bild, innen) < 80,
                     qPrintable(kontrolle->objectName()));
        }
    }
}

void Test_Fensterhilfe::Wiederhergestellt_passt_auf_den_Bildschirm_data()
{
    QTest::addColumn<int>("breite");
    QTest::newRow("800") << 800;
    QTest::newRow("1600") << 1600; // designed 798 x 566 scaled to 1596 x 1132
}

void Test_Fensterhilfe::Wiederhergestellt_passt_auf_den_Bildschirm()
{
    QFETCH(int, breite);
    Laufendes_Programm p(breite);
    // The work area of the screen the windows were told of.
    const QSize frei = Logischer_Arbeitsbereich(p.umgebung.Masse);
    // The test shows the main window restored; the results windows are maximised
    // and keep their restored size until they are shown.
    QVERIFY(frei.boundedTo(p.Hauptfenster().frameGeometry().size()) == p.Hauptfenster().frameGeometry().size());
    for (const char* name : {"Form_Einzel_Ergebnis", "Form_Ges_Ergebnis"}) {
        const QSize groesse = p.Element(name)->size() + QSize(4, 4);
        QVERIFY2(frei.boundedTo(groesse) == groesse, name);
    }
    // On the 800 x 600 test screen the designed 798 x 566 leaves room for the
    // frame's height but not for its borders at the sides.
    if (breite == 800)
        QCOMPARE(p.Hauptfenster().size(), QSize(792, 566));
}

int main(int argc, char** argv)
{
    return Testlauf<Test_Fensterhilfe>(argc, argv);
}

#include "test_fensterhilfe.moc"
