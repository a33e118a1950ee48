#include "app/programm.h"
