// A textbook's notation, read and turned into the tool's own: subschemas as R1(A, B, C),
// R1 = {A, B, C}, {A, B, C} or A, B, C; dependencies with ->, → or =>, sides as A, B, {A, B},
// A B or, when every attribute is one letter, AB. Blanks around names do not count.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/hibajel.h"

// Reads bemenet, the UTF-8 text of the input named nev, one line at a time: a line with an arrow
// is a dependency, any other that is not blank a subschema, the subschemas first. Writes in sajat
// the same decomposition and dependencies in the tool's own notation, a line each, in order.
// Returns false, with the line and character at fault in hiba, when a line is none of the forms,
// when a name can be read two ways (AB as one name or two), or when the text is not UTF-8.
bool tankonyv_olvas(const std::string& bemenet, const std::string& nev, std::string& sajat, hibajel& hiba);

// Returns whether s is valid UTF-8; at the first byte that is not, sets hol.
bool tankonyv_utf8(std::string_view s, std::size_t& hol);
