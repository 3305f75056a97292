// vetulet: what a subschema can derive on its own attributes, the projection of the
// dependencies onto it: the part of the dependencies its closures need, and the dependencies
// with a minimal left side that hold on it.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/helyi.h"

// A dependency of one right attribute, on local attributes.
using vetulet_fugg = std::pair<halmaz, int>;

// What the projections of a run keep from one subschema to the next: the dependency list by
// column, built once for the list read, and the stamps of the walks over it. The caller keeps one
// for its questions about a run's subschemas.
struct vetulet_tar {
    unsigned long valtozas = ~0ul;  // the dependency list it was built for (fuggvaltozas)
    int oszlopdb = -1;              // the columns it was built for
    std::vector<int> bkezd, bfugg;  // the taken dependencies whose left side holds column c: bfugg[bkezd[c] .. bkezd[c + 1])
    std::vector<int> jkezd, jfugg;  // those whose right side holds c
    std::vector<int> baldb;         // baldb[k]: dependency k's different left entries; 0: left out
    std::vector<int> rend;          // rend[c]: column c's place in an order where a column comes after
                                    // every column that leads to it, unless they lead to each other
    std::vector<unsigned> attr_belyeg, fugg_belyeg;  // stamps of the walk under way: equal to belyeg_kor once met
    std::vector<int> fugg_hiany;    // a dependency's left entries the walk under way has yet to meet
    std::vector<int> helye;         // a column's local attribute while one is built; -1 otherwise
    // Stamps of the part a row's closures need, once one walk has ended: the dependencies fired
    // (tuzelt), the attributes reached (elert) and leading back (vissza); equal to utan_kor once set.
    std::vector<unsigned> tuzelt, elert, vissza;
    std::vector<int> fugg_hely;     // a dependency's place among those the walk back found; -1 otherwise
    unsigned utan_kor = 0;
    unsigned belyeg_kor = 0;
    // The own dependencies found so far, by the columns of a subschema that some dependency names:
    // a subschema's projection is that of those alone, as its other attributes stand apart in
    // every closure. Each dependency is its left side's columns and its right column.
    std::map<lista, std::vector<std::pair<lista, int>>> sajatok;
};

// Builds in h, with t built for the dependency list read, the part of the dependencies read that
// closures of the attributes of table row sor need: the attributes those closures reach that lead
// back into the row, and the dependencies among them; the row's attributes are 0..k-1, in
// increasing column order.
// Dependencies whose left side holds a name in no subschema are left out, and such names are
// dropped from right sides. Costs about twice the cheaper of the row's closure and the
// dependencies that lead into it, counted in h.munka.
void vetulet_epit(vetulet_tar& t, helyi& h, int sor);

// vetulet_epit for the attributes oszlopok, increasing columns, in place of a table row's.
void vetulet_halmazra(vetulet_tar& t, helyi& h, const lista& oszlopok);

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
