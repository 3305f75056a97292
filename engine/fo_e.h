// fo_e: reads the dependency section and decides whether the decomposition preserves it.
#pragma once

#include <ostream>
#include <string>

#include "model/hibajel.h"

// Reads the dependencies from f, echoing them on konzol, then sets orzo to whether the decomposition
// in tabla preserves them. Returns false, with the reason in hiba, when the section cannot be read.
bool fo_e(std::ostream& konzol, bool& orzo, hibajel& hiba);
