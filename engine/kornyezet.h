// kornyezet: closures that grow: the closure of a set under every dependency read, kept as notes
// in an allas so that it can take more attributes later and go on from where it stopped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/allas.h"
#include "model/fuggoseg.h"

// The dependency list as closures read it, built once for a list. A dependency whose left side
// has one different entry fires when that entry arrives; each other one watches one entry of its
// left side that the closure lacks, at first the entry that the fewest left sides hold.
struct kornyezet_index {
    unsigned long valtozas = ~0ul;      // the dependency list it was built for (fuggvaltozas)
    int felso = 0;                      // the largest entry of any side: entries -1..felso
    // Dependency k's different left entries are bal[balkezd[k] .. balkezd[k + 1]): the left sides
    // read themselves when none names an entry twice, else sajat_bal and sajat_balkezd.
    const int* bal = nullptr;
    const std::uint32_t* balkezd = nullptr;
    std::vector<int> sajat_bal;
    std::vector<std::uint32_t> sajat_balkezd;
    std::vector<int> egyes;             // the dependencies whose left side is x alone: egyes[egyeskezd[x + 1] .. egyeskezd[x + 2])
    std::vector<int> egyeskezd;
    std::vector<int> figyelo;           // the others watching x at first: figyelo[figyelokezd[x + 1] .. figyelokezd[x + 2])
    std::vector<int> figyelokezd;
    std::vector<int> figyelt;           // figyelt[k]: where in k's entries of bal the one it watches at first is

    kornyezet_index() = default;
    kornyezet_index(const kornyezet_index&) = delete;  // bal may point into its own lists
    kornyezet_index& operator=(const kornyezet_index&) = delete;
};

// Returns the index of the dependency list read, built unless it is built for it already; it
// stays as it is until the list changes.
const kornyezet_index& kornyezet_epit();

// The notes of a closure: what kind of note a key holds.
enum kornyezet_jegy : std::uint64_t {
    kornyezet_elert = 0,  // (closure, block of attributes): those in the closure, a bit each
    kornyezet_poz = 1,    // (closure, dependency): where in its left side it watches now, once moved
    kornyezet_kov = 2,    // (closure, dependency): the next one watching the same entry, plus 1
    kornyezet_fej = 3,    // (closure, attribute): the first dependency watching it once moved, plus 1
};

// The key of a note of kind fajta on closure melyik (below 2^28) about id (-1 and up).
inline std::uint64_t kornyezet_cim(std::uint64_t fajta, int melyik, int id) {
    return allas_legkisebb + ((fajta << 60) | ((std::uint64_t)melyik << 32) | (std::uint32_t)(id + 1));
}

// A closure's attributes are kept as bits, kornyezet_blokk of them to a note: the note of kind
// kornyezet_elert on (closure, b) holds those of the attributes y with y + 1 in block b, so that a
// closure of many attributes takes few notes, and finding one of them rarely leaves the cache.
constexpr unsigned kornyezet_blokk = 16;  // a power of two, within a count's bits

// The note of closure melyik that holds y's bit.
inline std::uint64_t kornyezet_blokkja(int melyik, int y) {
    return kornyezet_cim(kornyezet_elert, melyik, (int)((unsigned)(y + 1) / kornyezet_blokk) - 1);
}
inline int kornyezet_bit(int y) { return 1 << ((unsigned)(y + 1) % kornyezet_blokk); }

// Returns whether y is in closure melyik, whose notes are in t.
inline bool kornyezet_benne(const allas& t, int melyik, int y) {
    int w = allas_olvas(t, kornyezet_blokkja(melyik, y));
    return w >= 0 && (w & kornyezet_bit(y));
}

// Takes y into closure melyik; returns whether it was not in already (its arrival is then to come).
inline bool kornyezet_vesz(allas& t, int melyik, int y) {
    std::uint64_t k = kornyezet_blokkja(melyik, y);
    int w = allas_olvas(t, k), bit = kornyezet_bit(y);
    if (w >= 0 && (w & bit)) return false;
    allas_ir(t, k, (w < 0 ? 0 : w) | bit);
    return true;
}

namespace kornyezet_reszlet {
// Looks at dependency k of ix, watching entry hol of its left side in closure melyik: returns true
// when its whole left side is in, and otherwise moves its watch to an entry that is not.
bool atnez(const kornyezet_index& ix, allas& t, int melyik, int k, std::size_t hol, std::size_t& munka);
}  // namespace kornyezet_reszlet

// The arrival of x in closure melyik: hands tuzel every dependency whose left side x completes,
// and moves the watches of the others. Adds the dependencies it looks at to munka.
template <class Tuzel>
void kornyezet_erkezik(const kornyezet_index& ix, allas& t, int melyik, int x, std::size_t& munka, Tuzel&& tuzel) {
    if (x < -1 || x > ix.felso) return;
    std::size_t i = (std::size_t)(x + 1);
    for (int p = ix.egyeskezd[i]; p < ix.egyeskezd[i + 1]; ++p) {
        ++munka;
        tuzel(ix.egyes[(std::size_t)p]);
    }
    for (int p = ix.figyelokezd[i]; p < ix.figyelokezd[i + 1]; ++p) {
        int k = ix.figyelo[(std::size_t)p];
        ++munka;
        // One that has moved away from x once is on the list of the entry it watches now.
        if (allas_olvas(t, kornyezet_cim(kornyezet_poz, melyik, k)) >= 0) continue;
        if (kornyezet_reszlet::atnez(ix, t, melyik, k, (std::size_t)ix.figyelt[(std::size_t)k], munka)) tuzel(k);
    }
    std::uint64_t fej = kornyezet_cim(kornyezet_fej, melyik, x);
    for (int h = allas_olvas(t, fej); h > 0;) {
        int k = h - 1;
        ++munka;
        h = allas_olvas(t, kornyezet_cim(kornyezet_kov, melyik, k));
        if (kornyezet_reszlet::atnez(ix, t, melyik, k, (std::size_t)allas_olvas(t, kornyezet_cim(kornyezet_poz, melyik, k)), munka))
            tuzel(k);
    }
}
