// lezar: the closure of an attribute set under every dependency read, with a stop for callers
// that need only part of it.
#pragma once

#include <cstddef>

#include "engine/jelolo.h"
#include "model/allapot.h"

// Where a closure may stop before it is whole: once every entry of a table row is in it, or once
// every wanted entry that the caller does not hold yet is. The counts leave out the entries of
// the closure's argument; the closure lowers them as entries arrive.
struct lezar_hatar {
    int sor = 0;                        // the table row; 0: none
    std::size_t sorhiany = 0;           // entries of the row not reached yet
    const jelolo* cel = nullptr;        // the wanted attributes (1 and up); nullptr: none
    const jelolo* megvan = nullptr;     // wanted entries the caller holds already, not counted
    std::size_t celhiany = 0;           // wanted entries not reached yet
    std::size_t kuszob = (std::size_t)-1;  // stop only while the work so far is at most this
    std::size_t munka = 0;              // written: the work done, arrivals and watches visited
};

// Writes into ered the closure of a under the dependencies baltomb[k] -> jobbtomb[k], and marks
// its entries, and no others, in benne. ered holds the entries of a in their order, then what
// each applied dependency adds, in the order of application: passes go through the dependency
// list in order, each dependency applied at most once, as soon as its left side is covered, and
// an entry its right side repeats is appended each time, until a pass adds nothing. With h, the
// closure stops once h is reached (unless its work is past h->kuszob), ered then being the start
// of the whole closure. Returns whether the closure is whole. ered shares no storage with a.
//
// Each dependency watches one entry of its left side that the closure lacks, so an arriving
// entry visits only the dependencies watching it. The watches are built once for a dependency
// list and kept across calls. A call's work is at most the size of the dependency list it
// visits, times log of the number of dependencies it applies (they are applied in list order).
bool lezar(lista& ered, jelolo& benne, const lista& a, lezar_hatar* h = nullptr);
