#pragma once

#include <cmath>

// To the nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
inline int Runden(double x)
{
    return static_cast<int>(std::nearbyint(x));
}
