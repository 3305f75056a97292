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

// A walk's pass over a run of relays: the dependency out of its last relay (utolso), the one into
// its first (elso), and the relays passed.
struct vetulet_ugras {
    int utolso, elso, db;
};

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
    // The relays: a column that one dependency gives, and that is the one left column of the one
    // dependency whose left side holds it, which gives one column more. A walk passes a run of
    // relays that are not the row's own in one step, forward from the dependency into the first to
    // the one out of the last, or back: what the row's closures derive is the same without them.
    std::vector<int> lanc;          // lanc[c]: relay c's chain; -1: c is no relay
    std::vector<int> lanc_hely;     // lanc_hely[c]: relay c's place on its chain
    std::vector<int> lanc_ki;       // lanc_ki[c]: the dependency out of relay c
    std::vector<int> lanc_kezd, lanc_elemek;  // chain l's relays in turn: lanc_elemek[lanc_kezd[l] .. lanc_kezd[l + 1])
    std::vector<int> lanc_vege;     // lanc_vege[l]: the column after chain l's last relay; -1: the chain is a circle
    // What walking the relays one by one costs, in a walk's steps: lanc_elott[i], the relays before
    // lanc_elemek[i] on its chain; lanc_ara[l], all of chain l's; the same for a walk back.
    std::vector<std::uint64_t> lanc_elott, lanc_ara;
    std::vector<std::uint64_t> lanc_hatra_elott, lanc_hatra_ara;
    // Of the last walk: the row's own relays as (chain, place), increasing, and its passes.
    std::vector<std::pair<int, int>> sajat_lanc;
    std::vector<vetulet_ugras> ugrasok;
    // Of the part built last (utan_kor): a pass's last dependency stands for the pass, its left side
    // that of the pass's first (helyett), and atugrott counts the relays passed into the part.
    std::vector<unsigned> helyett_kor;
    std::vector<int> helyett, helyett_db;
    std::size_t atugrott = 0;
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

// Returns whether h, built last by vetulet_epit or vetulet_halmazra with t, holds the row's own
// dependencies already: its closures pass through no other attribute, and none of those they
// passed in a run of relays leads back into it.
inline bool vetulet_sajat(const vetulet_tar& t, const helyi& h) { return h.u == h.k && t.atugrott == 0; }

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
