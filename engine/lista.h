// Operations on index lists: union, restriction to a subschema row, subset test. Each takes the
// membership marker of the set it searches, so that it costs what its lists hold, not more.
#pragma once

#include "engine/jelolo.h"
#include "model/oldal.h"

// Appends to z every entry of b that zben, z's marker, does not hold (repeats of b kept: membership
// is against z before the call), and marks them. Returns whether it appended anything.
bool unio(lista& z, jelolo& zben, const lista& b);

// Writes into ered, in increasing order, the columns 1..ymax-1 that table row sor holds ("0" in its
// cell) and that occur in a, whose marker is abenne. Costs the shorter of a and the row (times a
// log). ered shares no storage with a.
void metszet(lista& ered, const lista& a, const jelolo& abenne, int sor);

// Returns whether every entry of a, an index list or a side, is marked in b.
template <class L>
bool reszhalmaza(const L& a, const jelolo& b) {
    for (int x : a)
        if (!jelolo_jelolt(b, x)) return false;
    return true;
}
