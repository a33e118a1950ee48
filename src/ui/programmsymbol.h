#pragma once

#include <QImage>

// The program's icon, drawn at any size: a card with four statements, two
// of them ticked, on a teal tile.
QImage Programmsymbol(int groesse);
