#pragma once

#include "data/aufgabensatz.h"

// The caption of the main window and the editor: topic and count as stored.
QString Status_Text(const Aufgabensatz& satz);
