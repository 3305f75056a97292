// Index lists and sides: the engine's and the model's sets of attributes, one alone or many in
// one array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

// Index list: attribute columns 1..ymax-1 or -1, in order, repeats kept; never holds 0.
using lista = std::vector<int>;

// One side of one dependency, as it lies in an oldalak: an index list to read.
struct oldal {
    const int* eleje = nullptr;
    const int* vege = nullptr;
    const int* begin() const { return eleje; }
    const int* end() const { return vege; }
    std::size_t size() const { return (std::size_t)(vege - eleje); }
    operator lista() const { return lista(eleje, vege); }
};

// One side of every dependency, all in one array: oldalak[k] is dependency k's. The starts are
// 32 bits, half the room of the largest arrays of a large input; from 2^32 - 1 entries in all on,
// oldalak_befejez refuses as the memory runs out.
struct oldalak {
    lista elemek;                          // every entry, dependency after dependency
    std::vector<std::uint32_t> kezdet{0};  // dependency k's entries: elemek[kezdet[k] .. kezdet[k + 1])
    oldal operator[](int k) const {
        const int* e = elemek.data();
        return {e + kezdet[(std::size_t)k], e + kezdet[(std::size_t)k + 1]};
    }
    std::size_t size() const { return kezdet.size() - 1; }
};

// Ends the side whose entries were appended to o.elemek since the last one ended. Throws
// std::bad_alloc when o holds more entries than its starts can count.
inline void oldalak_befejez(oldalak& o) {
    if (o.elemek.size() >= UINT32_MAX) throw std::bad_alloc();
    o.kezdet.push_back((std::uint32_t)o.elemek.size());
}
