// terkep: a map from keys (2 and up) to counts by open addressing, with no log: the chase's cells
// and counters, which only grow.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct terkep {
    std::vector<std::uint64_t> cimek;  // the slots' keys: 0 free
    std::vector<int> ertekek;            // the slots' counts
    std::size_t db = 0;                  // keys kept
};

// Returns the count kept under cim, or -1 when none is.
int terkep_olvas(const terkep& t, std::uint64_t cim);

// Returns the count kept under cim, first keeping ertek there when none is.
int& terkep_hely(terkep& t, std::uint64_t cim, int ertek);
