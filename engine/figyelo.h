// The closure of an attribute set, as a set, for the preservation test. Each dependency watches
// one entry of its left side that the closure has not reached, so an attribute that arrives
// visits only the dependencies waiting for it, and a closure can stop as soon as it has reached
// what its caller needs.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/jelolo.h"
#include "model/allapot.h"

struct figyelo {
    std::vector<int> bal;              // every dependency's different left entries, in a row
    std::vector<std::size_t> balkezd;  // dependency k's are bal[balkezd[k] .. balkezd[k + 1])
    std::vector<std::size_t> figyelt;  // figyelt[k]: where in bal the entry k watches is
    std::vector<int> fej;              // fej[x + 1]: the first dependency watching x, or -1
    std::vector<int> kov;              // kov[k]: the next dependency watching k's entry, or -1
    std::vector<unsigned> tuzelt;      // tuzelt[k] == kor: k was applied in this closure
    unsigned kor = 0;                  // the current closure
    jelolo benne;                      // the closure so far
    lista elert;                       // the closure so far, in order of arrival
    std::size_t munka = 0;             // the last closure's work: arrivals and watches visited
};

// When a closure has reached enough for one row step: every entry of the row, or, when the row
// holds all of the right side still missing from Z, every one of those.
struct hatar {
    int sor = 0;                      // the table row; 0: none
    std::size_t sorhiany = 0;         // entries of the row not reached yet
    const jelolo* jobb = nullptr;     // the right side; nullptr: the row lacks some of what is missing
    const jelolo* z = nullptr;        // Z: a right-side entry in Z is not missing
    int jobbhiany = 0;                // missing right-side entries not reached yet
};

// Builds the watches for the dependencies read: each watches its rarest left entry.
void figyelo_epit(figyelo& m);

// Closes a into m.elert and m.benne under every dependency. With h, stops once h has been
// reached, unless the work done by then is over kuszob: a closure that costs that much is
// finished, to be kept. h's counts must leave out the entries of a. Returns whether the closure
// is whole.
bool figyelo_lezar(figyelo& m, const lista& a, hatar* h, std::size_t kuszob);
