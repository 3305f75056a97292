// fo_e: reads the dependency section and decides whether the decomposition preserves it.
#pragma once

#include <functional>
#include <ostream>
#include <vector>

#include "model/allapot.h"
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
    int mint = -1;               // -1: Z starts as kezdet; else the dependency (from 0) with the same
                                 //   left side shown last, whose steps this one continues
    lista kezdet;                // Z at the start: X's different entries
    std::vector<lepes> lepesek;  // the steps not shown for an earlier dependency that this one needs
    lista hianyzo;               // when Y was not reached: Y's entries that Z lacks
    int vegso_mint = -1;         // when Y was not reached: -1, Z's end is vegso; else the earlier
                                 //   dependency whose Z ended the same
    lista vegso;                 // when Y was not reached and vegso_mint is -1: Z at the end
};

// Reads the dependencies from f, echoing them on konzol, then sets orzo to whether the decomposition
// in tabla preserves them. Returns false, with the reason in hiba, when the section cannot be read.
//
// The test's work: one test per different left side (the dependencies that share it share its Z),
// which steps a row only when its part of Z has grown and stops once every right side of the group
// is in Z. So it steps at most T + R rows per left side, T being the table's entries and R its
// rows, and each step closes under the dependency list at most once, at most D log D, D being the
// list's entries. In the worst case that is L (T + R) D log D for L different left sides; most
// closures stop within a few dependencies, and most inputs cost about their own size.
bool fo_e(std::ostream& konzol, bool& orzo, hibajel& hiba);

// Tests every dependency read, in order, none left out, with the same test as fo_e, and hands
// each one's number (from 0) and trace to tovabb. The decomposition preserves the dependencies
// exactly when every trace says preserved.
void fo_e_magyaraz(const std::function<void(int, const nyom&)>& tovabb);
