#pragma once

#include <QIcon>

// The glyphs of the OK and Cancel buttons: a green tick and a red cross,
// drawn here rather than looked up in the desktop's icon theme, which costs
// the start-up more than all the drawing.
QIcon Haken();
QIcon Kreuz();
