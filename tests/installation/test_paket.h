#pragma once

#include <QObject>

// The Debian package built from the install rules: its name, control fields
// and files, lintian's verdict, and the program started from the unpacked
// package.
class Test_Paket : public QObject {
    Q_OBJECT
private slots:
    void Gebaut_geprueft_und_entpackt_gestartet();
};
