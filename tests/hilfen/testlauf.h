#pragma once

#include <QApplication>
#include <QTest>

template <typename Testklasse>
int Testklasse_ausfuehren(int argc, char** argv)
{
    Testklasse test;
    return QTest::qExec(&test, argc, argv);
}

// Runs several test classes of one subsystem in one program; fails when any fails.
template <typename... Testklassen>
int Testlauf(int argc, char** argv)
{
    QApplication app(argc, argv);
    int fehler = 0;
    ((fehler |= Testklasse_ausfuehren<Testklassen>(argc, argv)), ...);
    return fehler;
}
