#pragma once

#include <QObject>

// A class folder as the guide sets it up (a group for the class, the folder
// with setgid and the sticky bit), shared by the accounts of several pupils:
// the log is kept by all of them. Needs root, to act as those accounts.
class Test_Klassenordner : public QObject {
    Q_OBJECT
private slots:
    void init();
    void Konten_zugleich_data();
    void Konten_zugleich();
    void Abgebrochen_beim_Anhaengen_data();
    void Abgebrochen_beim_Anhaengen();
};
