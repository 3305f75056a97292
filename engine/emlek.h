// The closure cache of the preservation test: closures by their argument, as sets in increasing
// order. Many row steps, of one dependency and of many, ask for the same closure again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "model/oldal.h"

struct emlek_kivonat {
    std::size_t operator()(const lista& l) const;
};

struct emlek {
    std::unordered_map<lista, lista, emlek_kivonat> tetelek;  // argument -> its closure, increasing
    std::deque<const lista*> sorrend;  // the arguments held, oldest first, for eviction
    std::vector<std::uint64_t> latott;  // hashes of arguments offered once (open addressing, 0 free)
    std::size_t latott_db = 0;          // hashes in latott
    std::size_t meret = 0;              // entries held, arguments and closures
    std::size_t korlat = 0;             // entries held at most
};

// Empties m and sets how many entries it may hold.
void emlek_indit(emlek& m, std::size_t korlat);

// Returns the closure of a held in m, or nullptr.
const lista* emlek_keres(const emlek& m, const lista& a);

// Notes that the closure of a was offered; returns whether it had been offered before. Only a
// closure offered again is kept: most are asked for once.
bool emlek_masodszor(emlek& m, const lista& a);

// Keeps zart, the whole closure of a in increasing order, evicting the oldest closures while
// the limit would be passed.
void emlek_tesz(emlek& m, const lista& a, lista zart);
