// What the walk's files share: its kept Zs read whole, and the parts of the dependencies' graph.
// Only engine/bejaras*.cpp include it.
#pragma once

#include <cstddef>
#include <utility>

#include "engine/bejaras.h"

// Returns whether some right side holds x.
inline bool bejaras_termelt(const bejaras& b, int x) { return b.termelt[(std::size_t)(x + 1)]; }

// Returns where the names that kept Z h holds begin and end in trefek: nowhere before naming began.
inline std::pair<std::size_t, std::size_t> bejaras_nevei(const bejaras& b, std::size_t h) {
    if (h < b.tnevvel) return {0, 0};
    return {b.trkezdet[h - b.tnevvel], b.trkezdet[h - b.tnevvel + 1]};
}

// Returns the attributes of kept Z h.
inline std::size_t bejaras_tmerete(const bejaras& b, std::size_t h) {
    return h < b.tnevvel ? b.tkezdet[h + 1] - b.tkezdet[h] : b.tmeret[h - b.tnevvel];
}

// Starts a new round of the stamps of kept Zs met.
void bejaras_tkor_uj(bejaras& b);

// Sets eleje and vege to the attributes of kept Z hol, increasing: its own entries when it names
// no other kept Z, else all that it holds, read into tlapos. Returns what reading it cost.
std::size_t bejaras_tartott_olvas(bejaras& b, int hol, const int*& eleje, const int*& vege);

// Builds the parts of the graph of arcs from each left attribute, through its dependency, to the
// right ones, and from them the lowest part that each row's context and each attribute's shared
// context can still use, adding its cost to b.munka.
void bejaras_reszek_epit(bejaras& b);
