#include "data/satz.h"
#include "game/spielstand.h"
#include "printing/druckseite.h"
#include "results/ergebnisse.h"

// Reads like "editor/status_text.h" once did, but only in a comment:
// #include "editor/status_text.h"
