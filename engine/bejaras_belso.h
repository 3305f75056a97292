// What the walk's files share: its kept Zs read whole, and the parts of the dependencies' graph.
// Only engine/bejaras*.cpp include it.
#pragma once

#include <cstddef>

#include "engine/bejaras.h"

// Starts a new round of the stamps of kept Zs met.
void bejaras_tkor_uj(bejaras& b);

// Sets eleje and vege to the attributes of kept Z hol, increasing: its own entries when it names
// no other kept Z, else all that it holds, read into tlapos. Returns what reading it cost.
std::size_t bejaras_tartott_olvas(bejaras& b, int hol, const int*& eleje, const int*& vege);

// Builds the parts of the graph of arcs from each left attribute, through its dependency, to the
// right ones, and from them the lowest part that each row's context and each attribute's shared
// context can still use, adding its cost to b.munka.
void bejaras_reszek_epit(bejaras& b);
