#pragma once

#include <QDialog>

class QWidget;
class Umgebung;

// The about box: the program's name and version.
class TForm_Info : public QDialog {
    Q_OBJECT
public:
    TForm_Info(QWidget* eltern, Umgebung& umgebung);
};
