// Operations on index lists: union, restriction to a subschema row, subset test.
#pragma once

#include "model/allapot.h"

// Writes into ered the entries of a, then every entry of b that is not in a (repeats of b kept).
// Returns whether it appended anything. ered shares no storage with a or b.
bool unio(lista& ered, const lista& a, const lista& b);

// Writes into ered, in increasing order, the columns 1..ymax-1 that table row sor holds ("0" in its
// cell) and that occur in a. ered shares no storage with a.
void metszet(lista& ered, const lista& a, int sor);

// As metszet, for a list a in increasing order: cheap when a is much longer than the row.
void lista_metszet_rendezett(lista& ered, const lista& a, int sor);

// Returns whether every entry of a occurs in b.
bool reszhalmaza(const lista& a, const lista& b);
