// vetulet_bejar: the two walks from a row's attributes along the dependencies, forward to what
// they give and back to what gives them, each within a bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/lista.h"
#include "engine/vetulet.h"

// Starts a walk's stamps in t afresh: every older stamp counts as unmarked.
void vetulet_uj_kor(vetulet_tar& t);

// Walks, on t built for the dependency list read, from the row's attributes sor within hatar
// steps: forward (elore), the closure, its attributes in ered and the dependencies it fires in
// fuggok; or back, the attributes that lead into the row in ered and the dependencies whose right
// side holds one of them in fuggok. A run of relays not the row's own is passed in one step, kept
// in t.ugrasok, and costs the steps that walking its relays would. Adds its steps to munka. Returns
// false when the walk needs more.
bool vetulet_bejar(vetulet_tar& t, const lista& sor, bool elore, std::size_t hatar, std::vector<int>& ered, std::vector<int>& fuggok,
                   std::uint64_t& munka);
