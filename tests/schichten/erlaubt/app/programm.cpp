#include "editor/tform_speich.h"
#include "game/tform1.h"
#include "search/tform_suchen.h"
