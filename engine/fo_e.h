// fo_e: reads the dependency section and decides whether the decomposition preserves it.
#pragma once

#include <functional>
#include <ostream>
#include <vector>

#include "model/oldal.h"
#include "model/hibajel.h"

// A row step of the test that added to Z.
struct lepes {
    int sor = 0;  // the subschema row
    lista resz;   // Z's part in the row, the closure's argument
    lista uj;     // what the step added to Z
};

// How the test went for one dependency X -> Y. Dependencies with the same left side share one
// test: its steps are shown once, each with the first dependency that needs it.
struct nyom {
    bool megorzott = false;      // Y was reached
    int mint = -1;               // -1: Z starts as indulo; else the dependency (from 0) with the same
                                 //   left side shown last, whose steps this one continues
    lista indulo;                // Z at the start: X's different entries
    std::vector<lepes> lepesek;  // the steps not shown for an earlier dependency that this one needs
    lista hianyzo;               // when Y was not reached: Y's entries that Z lacks
    int vegso_mint = -1;         // when Y was not reached: -1, Z's end is vegso; else the earlier
                                 //   dependency whose Z ended the same
    lista vegso;                 // when Y was not reached and vegso_mint is -1: Z at the end
};

// Reads the dependencies from f, echoing them on konzol, then sets orzo to whether the decomposition
// in tabla preserves them. Returns false, with the reason in hiba, when the section cannot be read.
//
// The test's work. Dependencies with the same left side share their Z and are tested once,
// together, until every right side of the group is in Z or Z is whole. A group's test steps a row
// only when the row's part of Z has grown: at most T + R row steps, T being the table's entries
// and R its rows, each with at most one closure under the dependency list, at most D log D, D
// being the list's entries; looking into the Zs kept from other groups costs at most N, the
// input's entries, per group. For G different left sides the test is thus bounded by
// G ((T + R) D log D + N), and its memory by a few times N. In practice closures stop within a
// few dependencies, closures asked for again are kept, and a Z kept for a one-attribute left side
// ends the walk of every later group that reaches it, so each shape measured in bench/run.sh costs
// about its own size.
bool fo_e(std::ostream& konzol, bool& orzo, hibajel& hiba);

// Tests every dependency read, in order, none left out, with the same test as fo_e, and hands
// each one's number (from 0) and trace to tovabb. The decomposition preserves the dependencies
// exactly when every trace says preserved.
void fo_e_magyaraz(const std::function<void(int, const nyom&)>& tovabb);
