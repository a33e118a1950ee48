#pragma once

#  include "printing/zeichenflaeche.h"
#include "ui/skalierung.h"
