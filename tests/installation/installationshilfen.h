#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class Testordner;

const QString Quelle = QStringLiteral(TESSARO_QUELLORDNER);
const QString Bauordner = QStringLiteral(TESSARO_BAUORDNER);
const QString Version = QStringLiteral(TESSARO_VERSION);
// What comes with the program and is copied into the working folder.
const QStringList Mitgeliefert = {"HG_800_hell_c.BMP", "HG_1024_hell_c.BMP", "HG_1300_hell_c.BMP", "P_3.SIC"};

// Runs a command to its end; its output when it failed, otherwise an empty
// text. `ausgabe` takes what it wrote to its standard output.
QString Ausfuehren(const QString& programm, const QStringList& argumente,
                   const QProcessEnvironment& umgebung = QProcessEnvironment::systemEnvironment(),
                   QByteArray* ausgabe = nullptr);

QByteArray Lesen(const QString& pfad);

// Installs the build under the prefix as `cmake --install` does; like Ausfuehren.
QString Installieren(const QString& praefix);

// The environment of a start from the desktop's menu, with the given data
// folder and without a screen.
QProcessEnvironment Startumgebung(const QString& datenordner);

// Starts Tessaro through its starter, started in `startordner`, and checks
// that the program itself runs in the starter's place until it is ended from
// outside; ends it then. Check QTest::currentTestFailed() afterwards. With
// `als` the starter is started through that command (an account's ids given
// to setpriv). Returns what starter and program wrote to standard error.
QString Starten_und_beenden(const QString& starter, const QString& programm, const QProcessEnvironment& umgebung,
                            const QString& startordner, const QStringList& als = {});

// The command that runs a program as an account of the class.
QStringList Als_Konto_der_Klasse(uint nutzer, uint gruppe);

// What the starter hands to the desktop's browser for the guide, as a
// canonical path where it exists: the starter is run with --einfuehrung, with
// an xdg-open that notes its argument.
QString Einfuehrung_geoeffnet(const QString& starter, const Testordner& ordner);
