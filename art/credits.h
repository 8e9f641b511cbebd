// The credits of the puzzle series, for the artwork: they are written once,
// beside the built-in puzzle they belong to (puzzle/credits.h).
#pragma once

#include "puzzle/credits.h"
