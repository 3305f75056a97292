// The row index: for every attribute, the subschema rows that hold it.
#pragma once

#include <vector>


struct sorindex {
    std::vector<int> kezdet;  // the rows holding column c are sorai[kezdet[c] .. kezdet[c + 1])
    std::vector<int> sorai;   // row numbers, increasing for each column
};

// Builds the index of the loaded table's rows 1..xmax-1.
void sorindex_epit(sorindex& ix);

// Returns how many rows hold column c (none for -1).
inline int sorindex_db(const sorindex& ix, int c) { return c < 1 ? 0 : ix.kezdet[c + 1] - ix.kezdet[c]; }

// Returns whether table row sor holds column c.
bool sorindex_tartja(int sor, int c);

// Returns whether table row sor holds every entry of x.
template <class L>
bool sorindex_tartja_mind(int sor, const L& x) {
    for (int c : x)
        if (!sorindex_tartja(sor, c)) return false;
    return true;
}
