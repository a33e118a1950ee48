#pragma once

#include <QObject>

// The comparison of texts and the walk through the tasks, without windows.
class Test_Suchregeln : public QObject {
    Q_OBJECT
private slots:
    void Vergleichstext_data();
    void Vergleichstext();
    void Enthaelt_data();
    void Enthaelt();
    void Passt_data();
    void Passt();
    void Suchlauf_data();
    void Suchlauf();
};
