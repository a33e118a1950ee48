#pragma once

#include "zeichensatz.h"

#include <QString>
