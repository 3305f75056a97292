// The example of a lost dependency: two tuples that every subschema's own dependencies allow,
// which together break the dependency.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/nyom.h"

// Writes the example for the lost dependency k, whose trace is m and whose names in no subschema
// are kivul (left side first): two tuples that agree exactly on the Z the test ended with, each
// subschema's projection of them allowed, and joined breaking the dependency.
void pelda_ir(std::ostream& konzol, int k, const nyom& m, const std::vector<std::string>& kivul);

// The widest tableau or example shown whole: larger ones are told in words.
constexpr int pelda_legfeljebb = 30;
