// allas: counts by key that can be put back to an earlier state, for the notes that a walk keeps
// on each row's closure and takes back when the walk ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One write to an allas, as it is taken back: the key and the count it had (-1: none).
struct allas_iras {
    std::uint64_t cim;
    int regi;
};

// Open addressing by key; every write is logged, so allas_vissza can undo it.
struct allas {
    std::vector<std::uint64_t> cimek;  // the slots' keys: 0 free, 1 emptied by an undo
    std::vector<int> ertekek;            // the slots' counts
    std::size_t foglalt = 0;             // slots that are not free (keys and emptied ones)
    std::vector<allas_iras> naplo;       // the writes since the table was empty, oldest first
};

// Keys are 2 and up: 0 and 1 mark the slots.
constexpr std::uint64_t allas_legkisebb = 2;

// Returns the count kept under cim, or -1 when none is.
int allas_olvas(const allas& a, std::uint64_t cim);

// Keeps ertek (0 and up) under cim, logging what it had.
void allas_ir(allas& a, std::uint64_t cim, int ertek);

// Returns the point that allas_vissza can put a back to: the writes so far.
inline std::size_t allas_pont(const allas& a) { return a.naplo.size(); }

// Takes back every write since pont, newest first. Costs what those writes did.
void allas_vissza(allas& a, std::size_t pont);
