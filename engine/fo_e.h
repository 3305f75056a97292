// fo_e: reads the dependency section and decides whether the decomposition preserves it.
#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "model/allapot.h"
#include "model/hibajel.h"

// A row step of the test that added to Z.
struct lepes {
    int sor = 0;  // the subschema row
    lista resz;   // Z's part in the row, the closure's argument
    lista zart;   // the closure's part in the row
    lista uj;     // what the step added to Z
};

// How the test went for one dependency X -> Y.
struct magyarazat {
    bool megorzott = false;       // Y was reached
    lista kezdet;                 // Z at the start: X's different entries
    std::vector<lepes> lepesek;   // the row steps that added to Z, in the test's order
    lista hianyzo;                // when Y was not reached: Y's entries that Z lacks
    lista vegso;                  // when Y was not reached: Z at the end
};

// Reads the dependencies from f, echoing them on konzol, then sets orzo to whether the decomposition
// in tabla preserves them. Returns false, with the reason in hiba, when the section cannot be read.
bool fo_e(std::ostream& konzol, bool& orzo, hibajel& hiba);

// Tests every dependency read, in order, none left out, with the same test as fo_e, and hands
// each one's number (from 0) and trace to tovabb. The decomposition preserves the dependencies
// exactly when every trace says preserved.
void fo_e_magyaraz(const std::function<void(int, const magyarazat&)>& tovabb);
