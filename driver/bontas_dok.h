// The decomposition made, as the part "decomposition" of the document of its check.
#pragma once

#include <string>
#include <vector>

#include "engine/felbontas.h"

// Adds to dokumentum, the document of the check of the decomposition's file, loaded, the part
// "decomposition": the method, each subschema with where it comes from, and the steps. nevek[a]
// is the name of the whole schema's attribute a; the numbers are the file's.
void bontas_dok(std::string& dokumentum, const felbontas& fb, const std::vector<std::string>& nevek);
