#pragma once

#include <QDialog>

class Programm;

// The about box: the program's name and version.
class TForm_Info : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Info(Programm& programm);
};
