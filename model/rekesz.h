// Open addressing, as the name index, the closure cache's notes and the test's groups use it:
// slots in a power of two, probed one after another from the slot a hash gives.
#pragma once

#include <cstddef>
#include <cstdint>

// Returns the slot where probing a table of meret slots (a power of two) from the hash h stops:
// the first slot, in probing order, for which megall(slot) holds: a free slot, or the one that
// holds what is sought.
template <class Megall>
std::size_t rekesz_keres(std::size_t meret, std::uint64_t h, Megall megall) {
    std::size_t maszk = meret - 1;
    std::size_t i = (std::size_t)h & maszk;
    while (!megall(i)) i = (i + 1) & maszk;
    return i;
}
