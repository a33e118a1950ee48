#include "test_paket.h"

#include "installationshilfen.h"
#include "testordner.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

namespace {

// The fields of a package's control file; a field's continuation lines
// belong to it.
QMap<QString, QString> Felder(const QByteArray& control)
{
    QMap<QString, QString> felder;
    QString name;
    for (const QString& zeile : QString::fromUtf8(control).split(u'\n', Qt::SkipEmptyParts)) {
        if (zeile.startsWith(u' ') && !name.isEmpty()) {
            felder[name] += u'\n' + zeile.mid(1);
        } else if (const qsizetype doppelpunkt = zeile.indexOf(u':'); doppelpunkt > 0) {
            name = zeile.left(doppelpunkt);
            felder[name] = zeile.mid(doppelpunkt + 1).trimmed();
        }
    }
    return felder;
}

// The files of the package, directories left out, sorted.
QStringList Dateien(const QByteArray& inhalt)
{
    QStringList dateien;
    for (const QString& zeile : QString::fromUtf8(inhalt).split(u'\n', Qt::SkipEmptyParts))
        if (!zeile.startsWith(u'd'))
            dateien << zeile.section(u' ', -1);
    dateien.sort();
    return dateien;
}

} // namespace

void Test_Paket::Gebaut_geprueft_und_entpackt_gestartet()
{
    Testordner ordner;
    const QString ausgabe = ordner.Pfad(QStringLiteral("pakete"));
    // Packed as a builder who sets no time of his own packs it.
    QProcessEnvironment ohne_zeit = QProcessEnvironment::systemEnvironment();
    ohne_zeit.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
    QCOMPARE(Ausfuehren(QStringLiteral(TESSARO_CPACK), {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), ausgabe,
                                                        QStringLiteral("--config"), Bauordner + QStringLiteral("/CPackConfig.cmake")},
                        ohne_zeit),
             QString());
    QByteArray architektur;
    QCOMPARE(Ausfuehren(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}, QProcessEnvironment::systemEnvironment(),
                        &architektur),
             QString());
    const QString paket = QStringLiteral("%1/tessaro_%2_%3.deb").arg(ausgabe, Version, QString::fromUtf8(architektur.trimmed()));
    QVERIFY2(QFileInfo::exists(paket), qPrintable(QDir(ausgabe).entryList().join(u' ')));

    QByteArray control;
    QCOMPARE(Ausfuehren(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), paket}, QProcessEnvironment::systemEnvironment(), &control),
             QString());
    const QMap<QString, QString> felder = Felder(control);
    QCOMPARE(felder.value("Package"), QStringLiteral("tessaro"));
    QCOMPARE(felder.value("Version"), Version);
    QCOMPARE(felder.value("Architecture"), QString::fromUtf8(architektur.trimmed()));
    QCOMPARE(felder.value("Section"), QStringLiteral("education"));
    QCOMPARE(felder.value("Priority"), QStringLiteral("optional"));
    QVERIFY2(QRegularExpression(QStringLiteral("^[^<>]+ <[^<>@ ]+@[^<>@ ]+>$")).match(felder.value("Maintainer")).hasMatch(),
             qPrintable(felder.value("Maintainer")));
    // The libraries the program and its print module link, as
    // dpkg-shlibdeps found them; the password hashing and the CSV library are
    // linked in.
    for (const char* bibliothek : {"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6printsupport6"})
        QVERIFY2(felder.value("Depends").contains(QRegularExpression(QStringLiteral("(^|, )%1 \\(>= ").arg(bibliothek))),
                 qPrintable(felder.value("Depends")));
    QVERIFY(felder.value("Recommends").contains(QStringLiteral("xdg-utils")));
    // A synopsis, then the description in English and in German.
    const QStringList beschreibung = felder.value("Description").split(u'\n');
    QVERIFY(beschreibung.size() > 4);
    QVERIFY(beschreibung.contains(QStringLiteral(".")));
    QVERIFY(felder.value("Description").contains(QStringLiteral("Tessaro asks every task of a task set once")));
    QVERIFY(felder.value("Description").contains(QStringLiteral("Tessaro stellt jede Aufgabe eines Aufgabensatzes einmal")));

    // Nothing runs when it is installed or removed, so nothing touches a
    // user's working folder: the control part holds only its lists.
    const QString steuerung = ordner.Pfad(QStringLiteral("steuerung"));
    QCOMPARE(Ausfuehren(QStringLiteral("dpkg-deb"), {QStringLiteral("--control"), paket, steuerung}), QString());
    QCOMPARE(QDir(steuerung).entryList(QDir::Files | QDir::Hidden), (QStringList{"control", "md5sums"}));

    // Listed with the times in UTC, which are noon of the release day for
    // every entry, whenever it was built.
    QProcessEnvironment utc = QProcessEnvironment::systemEnvironment();
    utc.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
    QByteArray inhalt;
    QCOMPARE(Ausfuehren(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), paket}, utc, &inhalt), QString());
    const QStringList eintraege = QString::fromUtf8(inhalt).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(eintraege.size() > 20);
    const QString mittag = QStringLiteral(" %1 12:00 ./").arg(QStringLiteral(TESSARO_FREIGABE));
    for (const QString& eintrag : eintraege)
        QVERIFY2(eintrag.contains(mittag), qPrintable(eintrag));
    // The archive's members too, as ar lists them ("Oct 26 12:00 2003").
    utc.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    QByteArray mitglieder;
    QCOMPARE(Ausfuehren(QStringLiteral("ar"), {QStringLiteral("tv"), paket}, utc, &mitglieder), QString());
    const QDate freigabe = QDate::fromString(QStringLiteral(TESSARO_FREIGABE), Qt::ISODate);
    const QString ar_mittag = QStringLiteral(" %1 %2 12:00 %3 ")
                                  .arg(QLocale::c().monthName(freigabe.month(), QLocale::ShortFormat))
                                  .arg(freigabe.day(), 2)
                                  .arg(freigabe.year());
    const QStringList liste = QString::fromUtf8(mitglieder).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(liste.size(), 3);
    for (const QString& mitglied : liste)
        QVERIFY2(mitglied.contains(ar_mittag), qPrintable(mitglied));
    QStringList erwartet = {"./usr/bin/tessaro",
                            "./usr/libexec/tessaro/tessaro",
                            "./usr/libexec/tessaro/tessaro_drucken.so",
                            "./usr/share/applications/org.tessaro.Tessaro.desktop",
                            "./usr/share/doc-base/tessaro-einfuehrung",
                            "./usr/share/doc/tessaro/Tessaro_Einfuehrung.html",
                            "./usr/share/doc/tessaro/changelog.gz",
                            "./usr/share/doc/tessaro/copyright",
                            "./usr/share/man/man1/tessaro.1.gz",
                            "./usr/share/metainfo/org.tessaro.Tessaro.metainfo.xml"};
    for (const QString& datei : Mitgeliefert)
        erwartet << QStringLiteral("./usr/share/tessaro/") + datei;
    for (int groesse : {16, 22, 24, 32, 48, 64, 128, 256})
        erwartet << QStringLiteral("./usr/share/icons/hicolor/%1x%1/apps/org.tessaro.Tessaro.png").arg(groesse);
    erwartet.sort();
    QCOMPARE(Dateien(inhalt), erwartet);

    // Neither errors nor warnings; lintian's notes for information may stay.
    QCOMPARE(Ausfuehren(QStringLiteral("lintian"), {QStringLiteral("--fail-on"), QStringLiteral("error,warning"), paket}),
             QString());

    // Unpacked into a root of its own and started there from the desktop
    // entry's command, with a fresh working folder.
    const QString wurzel = ordner.Pfad(QStringLiteral("wurzel"));
    QCOMPARE(Ausfuehren(QStringLiteral("dpkg-deb"), {QStringLiteral("--extract"), paket, wurzel}), QString());
    QCOMPARE(Ausfuehren(QStringLiteral("desktop-file-validate"), {wurzel + QStringLiteral("/usr/share/applications/org.tessaro.Tessaro.desktop")}),
             QString());
    Starten_und_beenden(wurzel + QStringLiteral("/usr/bin/tessaro"), wurzel + QStringLiteral("/usr/libexec/tessaro/tessaro"),
                        Startumgebung(ordner.Pfad(QStringLiteral("daten"))), ordner.Pfad({}));
    if (QTest::currentTestFailed())
        return;
    for (const QString& datei : Mitgeliefert)
        QCOMPARE(ordner.Lesen(QStringLiteral("daten/tessaro/") + datei), Lesen(wurzel + QStringLiteral("/usr/share/tessaro/") + datei));

    // The guide of the desktop entry's action, with its pictures in it.
    const QString einfuehrung = wurzel + QStringLiteral("/usr/share/doc/tessaro/Tessaro_Einfuehrung.html");
    QCOMPARE(Einfuehrung_geoeffnet(wurzel + QStringLiteral("/usr/bin/tessaro"), ordner), QFileInfo(einfuehrung).canonicalFilePath());
    const QByteArray html = Lesen(einfuehrung);
    QVERIFY(html.count("<img src=\"data:image/png;base64,") >= 20);
    QVERIFY(!html.contains("src=\"bilder/"));
}
