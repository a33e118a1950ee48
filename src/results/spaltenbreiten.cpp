/*
 * Divides the window width by fixed divisors and gives the last column the remainder.
 */
#include "results/spaltenbreiten.h"

#include "ui/runden.h"

std::array<int, 5> Spaltenbreiten_Einzel(int W, int C)
{
    const double teiler[] = {15, 22, 1.4, 15};
    std::array<int, 5> breiten{};
    int belegt = 0;
    for (int spalte = 0; spalte < 4; ++spalte) {
        breiten[spalte] = Runden(W / teiler[spalte]);
        belegt += breiten[spalte];
    }
    // W 1500 and C 1490 give 100, 68, 1071 and 100, leaving 126.
    breiten[4] = C - belegt - 25;
    return breiten;
}

std::array<int, 2> Spaltenbreiten_Gesamt(int W, int C)
{
    const int erste = Runden(W / 15.0);
    return {erste, C - erste - 25};
}
