#pragma once

#include <QApplication>
#include <QTest>

// Runs several test classes of one subsystem in one program; fails when any fails.
template <typename... Testklassen>
int Testlauf(int argc, char** argv)
{
    QApplication app(argc, argv);
    int fehler = 0;
    ((fehler |= [&] {
         Testklassen test;
         return QTest::qExec(&test, argc, argv);
     }()),
     ...);
    return fehler;
}
