// Question banks for learning systems (--questions): an exercise's claims with a fixed set of
// answers as multiple-choice questions, its whole key as their feedback, in Moodle XML or GIFT.
#pragma once

#include <string>
#include <vector>

#include "driver/feladat.h"

// Returns the question bank of the exercises feladatok, in mod's format (not nincs): for each, a
// question whether the decomposition preserves the dependencies, whether the join is lossless,
// and what each subschema's normal form is (unless not decided within the budget), each with the
// exercise's key as its feedback. Loads each exercise in turn.
std::string kerdes_bank(kerdes_mod mod, const std::vector<feladat>& feladatok);
