#pragma once

#include <Qt>

// The keyboard rules of the editor name keys by the virtual-key codes of the
// desktop the program first ran on (8 Backspace, 13 Enter, 37 to 40 the
// arrows, 65 to 90 the letters, 112 on the function keys, ...). This gives
// the code of a key as the toolkit reports it. Keys without a code of their
// own there, such as punctuation, umlauts and dead keys, have codes far
// above the named ones and give 0 here, which no rule names.
int Tastencode(int taste, Qt::KeyboardModifiers zusatz);
