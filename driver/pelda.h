// The example of a lost dependency: two tuples that every subschema's own dependencies allow,
// which together break the dependency.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/nyom.h"

// The closures the examples of one run have made: a subschema's part of a Z, closed, for each
// subschema and part met. Many lost dependencies end with the same Z, and each would close every
// subschema's part of it over all the dependencies again.
struct pelda_tar {
    std::map<std::pair<int, lista>, lista> lezartak;  // (subschema, its part of Z) -> what the closure reaches in it
    std::size_t lezarasok = 0;                       // closures made
};

// Writes the example for the lost dependency k, whose trace is m and whose names in no subschema
// are kivul (left side first): two tuples that agree exactly on the Z the test ended with, each
// subschema's projection of them allowed, and joined breaking the dependency. Keeps in tar the
// closures made, for the next example.
void pelda_ir(std::ostream& konzol, int k, const nyom& m, const std::vector<std::string>& kivul, pelda_tar& tar);

// The widest tableau or example shown whole: larger ones are told in words.
constexpr int pelda_legfeljebb = 30;
