#include "printing/druckseite.h"

#include "game/spiel.h"
#include "ui/runden.h"
