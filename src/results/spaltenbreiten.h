#pragma once

#include <array>

// Column widths of the results grids, from the window's outer width W and the
// width C of its client area; every quotient is rounded, halves to even. The
// last column takes what the others leave of the client area, less 25.
std::array<int, 5> Spaltenbreiten_Einzel(int W, int C);
std::array<int, 2> Spaltenbreiten_Gesamt(int W, int C);
