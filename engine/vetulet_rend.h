// vetulet_rend: the dependency list as the projections walk it, by column, and the order of the
// columns along the dependencies.
#pragma once

#include "engine/vetulet.h"

// Builds t for the dependency list read, unless it is built for it already: the dependencies by
// the columns of their sides, a dependency whose left side holds a name in no subschema left out,
// the columns ordered, and the walks' stamps sized and cleared.
void vetulet_rend_epit(vetulet_tar& t);
