#include "game/tform1.h"
#include "laufendes_programm.h"
#include "testlauf.h"
#include "ui/hintergrundbild.h"
#include "ui/skalierung.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

// Scaling every window to the screen, the background pictures, the about box
// and the help message.
class Test_Fensterhilfe : public QObject {
    Q_OBJECT
private slots:
    void Skalierung_data();
    void Skalierung();
    void Hauptfenster_skaliert_data();
    void Hauptfenster_skaliert();
    void Hintergrundbild_nach_Breite_data();
    void Hintergrundbild_nach_Breite();
    void Transparente_Farbe();
    void Hintergrundbild_im_Hauptfenster_data();
    void Hintergrundbild_im_Hauptfenster();
    void Fehlendes_oder_kaputtes_Bild_data();
    void Fehlendes_oder_kaputtes_Bild();
    void Info_und_Hilfe_waehrend_eines_Spiels();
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

void Test_Fensterhilfe::Hauptfenster_skaliert_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<QRect>("bearbeitung");
    QTest::addColumn<QRect>("stopp");
    QTest::addColumn<QSize>("namensdialog");
    QTest::addColumn<int>("punkte");

    // Designed: Aufgaben&bearbeitung 632, 5, 137 x 28; Stopp 655, 10, 115 x 36;
    // the name dialog 330 x 130. At 640 pixels s is 75, at 1600 it is 200.
    QTest::newRow("640") << 640 << QRect(474, 4, 103, 21) << QRect(491, 8, 86, 27) << QSize(248, 98) << 7;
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
    QTest::newRow("kein Bild") << QByteArray("BM kein Bild") << QStringLiteral("Die Datei\nHG_1024_hell_c.BMP\nist beschädigt und kann nicht gelesen werden.");
}

void Test_Fensterhilfe::Fehlendes_oder_kaputtes_Bild()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);
    Laufendes_Programm p(1024, 96, [&](Testordner& ordner) {
        QFile::remove(ordner.Pfad("HG_1024_hell_c.BMP"));
        if (!inhalt.isEmpty())
            ordner.Schreiben("HG_1024_hell_c.BMP", inhalt);
    });
    QCOMPARE(p.umgebung.Meldungstexte(), QStringList{meldung});
    QVERIFY(p.Element<QLabel>("Image1")->pixmap().isNull());
    // The rest of the start-up ran: the sample set is loaded and the window idle.
    QCOMPARE(p.Hauptfenster().windowTitle(), QStringLiteral("  Thema: 'Europäische Städte' (4 Aufgaben)."));
    QCOMPARE(p.Element<QLabel>("Label_Kontrolle")->text(), QStringLiteral("Kon-\ntrolle"));
    QVERIFY(p.Element("But_Aufgaben_stellen")->isEnabled());
}

void Test_Fensterhilfe::Info_und_Hilfe_waehrend_eines_Spiels()
{
    Laufendes_Programm p;
    p.Namen_vormerken(QStringLiteral("Anna"));
    p.Klicken("But_Aufgaben_stellen");
    const Spielstand vorher = p.programm.daten.Stand;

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

    const Spielstand& stand = p.programm.daten.Stand;
    QCOMPARE(stand.Anzahl_gestellt, vorher.Anzahl_gestellt);
    QCOMPARE(stand.Aktuelle_Aufgabe, vorher.Aktuelle_Aufgabe);
    QCOMPARE(stand.Wahl_ausgewertet, false);
    QVERIFY(p.Element("But_Wahl_abgeschlossen")->isEnabled());
    QVERIFY(p.Element("Check_Antwort_1")->isEnabled());
}

int main(int argc, char** argv)
{
    return Testlauf<Test_Fensterhilfe>(argc, argv);
}

#include "test_fensterhilfe.moc"
