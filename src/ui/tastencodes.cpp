/*
 * Translates Qt key values into the codes the editor's rules use. Digits, letters and function
 * keys are computed as an offset within their run, and the remaining named keys are looked up in a
 * table.
 */
#include "ui/tastencodes.h"

#include <utility>

int Tastencode(int taste, Qt::KeyboardModifiers zusatz)
{
    // Only digits tell the keypad apart: 5 gives 101 there and 53 in the upper row.
    if (taste >= Qt::Key_0 && taste <= Qt::Key_9)
        return (zusatz & Qt::KeypadModifier ? 96 : 48) + (taste - Qt::Key_0);
    if (taste >= Qt::Key_A && taste <= Qt::Key_Z)
        return 65 + (taste - Qt::Key_A);
    if (taste >= Qt::Key_F1 && taste <= Qt::Key_F24)
        return 112 + (taste - Qt::Key_F1);
    // Several Qt keys may share a code. Qt reports Shift+Tab as Key_Backtab, so it needs its own
    // entry to count as 9, and the keypad's Enter gives 13 like Return.
    static constexpr std::pair<int, int> tabelle[] = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Backtab, 9}, {Qt::Key_Clear, 12},
        {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Shift, 16}, {Qt::Key_Control, 17},
        {Qt::Key_Alt, 18}, {Qt::Key_AltGr, 18}, {Qt::Key_Pause, 19}, {Qt::Key_CapsLock, 20},
        {Qt::Key_Kana_Lock, 21}, {Qt::Key_Hangul, 21}, {Qt::Key_Hangul_Jeonja, 23}, {Qt::Key_Hangul_Hanja, 25},
        {Qt::Key_Kanji, 25}, {Qt::Key_Escape, 27}, {Qt::Key_Henkan, 28}, {Qt::Key_Muhenkan, 29},
        {Qt::Key_Mode_switch, 31}, {Qt::Key_Space, 32}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35}, {Qt::Key_Home, 36}, {Qt::Key_Left, 37}, {Qt::Key_Up, 38},
        {Qt::Key_Right, 39}, {Qt::Key_Down, 40}, {Qt::Key_Select, 41}, {Qt::Key_Execute, 43},
        {Qt::Key_Print, 44}, {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46}, {Qt::Key_Help, 47},
        {Qt::Key_Meta, 91}, {Qt::Key_Super_L, 91}, {Qt::Key_Super_R, 92}, {Qt::Key_Menu, 93},
        {Qt::Key_NumLock, 144}, {Qt::Key_ScrollLock, 145},
    };
    for (const auto& [qt, code] : tabelle)
        if (qt == taste)
            return code;
    return 0;
}
