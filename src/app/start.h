#pragma once

#include <functional>

class QWidget;

// The program's run: its name and icon, the system's dialogs in German, every
// window created in its order, and the main window shown maximised. What is
// given is done with the main window just before it is shown.
int Tessaro_ausfuehren(int argc, char** argv, const std::function<void(QWidget& hauptfenster)>& vor_dem_Zeigen = {});
