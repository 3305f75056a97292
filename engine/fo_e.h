// fo_e: reads the dependency section and decides whether the decomposition preserves it.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>

#include "engine/nyom.h"
#include "model/hibajel.h"

// Reads the dependencies from f, echoing them on konzol, then sets orzo to whether the decomposition
// in tabla preserves them. Returns false, with the reason in hiba, when the section cannot be read.
bool fo_e(std::ostream& konzol, bool& orzo, hibajel& hiba);

// Tests every dependency read, none left out, and hands each one's number (from 0) and trace to
// tovabb, in order. The decomposition preserves the dependencies exactly when every trace says
// preserved. Without lepesekkel the traces hold no steps: only whether each dependency is
// preserved and, for a lost one, what Z lacks. With zvel a lost one's trace holds its whole Z
// too, the one its own walk ends with, which every lost walk then keeps until it is shown: the
// size of its Z for each.
void fo_e_magyaraz(const std::function<void(int, const nyom&)>& tovabb, bool lepesekkel = true, bool zvel = false);

// Tests the dependencies read as fo_e does once it has read them, stopping at the first that is
// not preserved: returns whether the decomposition preserves every one.
bool fo_e_megorzi();

// What the last test did: its elementary steps, and its bound on the input (see bejaras.h).
struct fo_e_munka {
    std::size_t lepesek = 0;
    double korlat = 0;
};

// Returns what the last test, of fo_e or fo_e_magyaraz, did.
fo_e_munka fo_e_mennyi();
