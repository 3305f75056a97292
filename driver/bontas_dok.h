// The decomposition made, as the part "decomposition" of the document of its check.
#pragma once

#include <string>
#include <vector>

#include "engine/felbontas.h"

// Returns the part "decomposition" of the document of the check of decomposition fb's file, with
// the comma before it: the method, each subschema with where it comes from, and the steps. The
// whole schema's attribute a is attribute oszlop[a] of the file.
std::string bontas_dok(const felbontas& fb, const std::vector<int>& oszlop);
