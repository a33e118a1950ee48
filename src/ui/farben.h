#pragma once

#include <QColor>

// The colours the program's windows are painted in, by name.
inline constexpr QColor Schwarz(0, 0, 0);
inline constexpr QColor Weiss(255, 255, 255);
inline constexpr QColor Grau(128, 128, 128);
inline constexpr QColor Rot(255, 0, 0);
inline constexpr QColor Gruen(0, 128, 0);
inline constexpr QColor Gelb(255, 255, 0);
inline constexpr QColor Teal(0, 128, 128);
inline constexpr QColor Marineblau(0, 0, 128);
inline constexpr QColor Kastanienbraun(128, 0, 0);

// The main window's colour until the player chooses another; the background
// pictures are drawn on it as their transparent colour, so that their soft
// edges blend into the window.
inline constexpr QColor Standard_Hintergrund(100, 100, 150);

// The editor's window.
inline constexpr QColor Editorfarbe(200, 175, 175);
