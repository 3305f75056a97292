// fedes: a minimal cover of a schema's dependencies: one right attribute each, no left
// attribute that can go, no dependency that the others imply.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/helyi.h"

// A change that made the cover: dependency bal -> jobb, as it stood, lost the left attributes
// elhagyott (the closure of the others still holds jobb), or with elhagyott empty was dropped:
// implied by the others (ujra false) or, with ujra, the same as one before it once its left side,
// volt before, was made smaller.
struct fedes_lepes {
    halmaz bal;
    int jobb = 0;
    halmaz elhagyott;
    bool ujra = false;
    halmaz volt;
};

// Makes h's dependencies a minimal cover of themselves, equivalent to them: with balra, each
// left side first loses, in order, every attribute without which the closure of the rest still
// holds the right one; then every dependency that the others imply is dropped, in order. Keeps
// the dependencies' order. Returns false when that takes more than one question's budget: h then
// holds what was done by then, still equivalent to them but maybe not minimal. Sets h's budget
// afresh: lezarasok closures of its dependencies. With naplo, notes there each change, in order.
bool fedes_minimal(helyi& h, bool balra, std::uint64_t lezarasok = helyi_keret_lezarasok, std::vector<fedes_lepes>* naplo = nullptr);

// Returns a budget, in closures, that a minimal cover of h never passes: a closure for each left
// entry and for each dependency, with room for the left sides' copies.
std::uint64_t fedes_eleg(const helyi& h);
