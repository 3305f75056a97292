// vetulet: what a subschema can derive on its own attributes, the projection of the
// dependencies onto it: the part of the dependencies its closures need, and the dependencies
// with a minimal left side that hold on it.
#pragma once

#include <utility>
#include <vector>

#include "engine/helyi.h"

// A dependency of one right attribute, on local attributes.
using vetulet_fugg = std::pair<halmaz, int>;

// Builds in h the part of the dependencies read that closures of the attributes of table row
// sor need: the attributes those closures reach that lead back into the row, and the
// dependencies among them; the row's attributes are 0..k-1, in increasing column order.
// Dependencies whose left side holds a name in no subschema are left out, and such names are
// dropped from right sides. Costs about twice the cheaper of the row's closure and the
// dependencies that lead into it, counted in h.munka.
void vetulet_epit(helyi& h, int sor);

// Builds in h the whole schema: every attribute, its own, and the dependencies read, taken as
// vetulet_epit takes them, split into one right attribute each, repeats dropped.
void vetulet_egesz(helyi& h);

// Writes into ered a cover of the dependencies that hold on h's own attributes, each X -> a with
// a not in X: the other attributes taken out, each standing for the minimal sets of own
// attributes that give it through others alone, found by combining those of the left sides'
// attributes until nothing changes. Returns false, within h's budget, when they take more.
bool vetulet_fedes(helyi& h, std::vector<vetulet_fugg>& ered);

// Writes into zart, for every set X of h's own attributes (h.k <= 16; bit i: attribute i), the
// own attributes of its closure, one closure for each.
void vetulet_mind(helyi& h, std::vector<unsigned>& zart);
