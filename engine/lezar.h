// lezar: the closure of an attribute set under every dependency read, with a stop for callers
// that need only part of it.
#pragma once

#include <cstddef>

#include "engine/jelolo.h"
#include "model/oldal.h"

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

// Writes into ered the closure of a under the dependencies baltomb[k] -> jobbtomb[k], each entry
// once: a's different entries in their order, then the others in the order they arrive; and marks
// them, and no others, in benne. With h, the closure stops as soon as h is reached, unless its work
// is past h->kuszob, ered then holding part of the closure. Returns whether the closure is whole.
// ered shares no storage with a.
//
// A dependency whose left side is one attribute is applied when that attribute arrives; the others
// watch one entry of their left side that the closure lacks, so an arriving entry visits only the
// dependencies watching it, and a closure passes each left side round once. The watches are built
// once for a dependency list and kept across calls. A call's work is at most the size of the
// dependency list, and usually what it reaches.
bool lezar(lista& ered, jelolo& benne, const lista& a, lezar_hatar* h = nullptr);
