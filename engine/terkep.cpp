// terkep: open addressing, kept at most half full.

#include "engine/terkep.h"

#include "model/rekesz.h"
#include "platform/memoria.h"

namespace {

// Each step can be undone, so different keys stay different until they are reduced to a slot.
std::uint64_t kever(std::uint64_t k) {
    k ^= k >> 33;
    k *= 0xFF51AFD7ED558CCDull;
    k ^= k >> 33;
    k *= 0xC4CEB9FE1A85EC53ull;
    return k ^ (k >> 33);
}

// Stops at cim's own slot or at a free one, so cim must not be 0, which marks a free slot.
std::size_t rekesze(const terkep& t, std::uint64_t cim) {
    return rekesz_keres(t.cimek.size(), kever(cim), [&](std::size_t i) { return t.cimek[i] == 0 || t.cimek[i] == cim; });
}

// With 64 slots the 32nd key still fits (2 * 32 <= 64); with 32 kept, the next call doubles to
// 128.
void teret(terkep& t) {
    if (2 * (t.db + 1) <= t.cimek.size()) return;
    std::size_t meret = t.cimek.empty() ? 64 : 2 * t.cimek.size();
    std::vector<std::uint64_t> cimek;
    std::vector<int> ertekek;
    memoria_foglal(cimek, meret);
    memoria_foglal(ertekek, meret);
    cimek.assign(meret, 0);
    ertekek.assign(meret, 0);
    cimek.swap(t.cimek);
    ertekek.swap(t.ertekek);
    for (std::size_t i = 0; i < cimek.size(); ++i)
        if (cimek[i] != 0) {
            // A key's slot depends on the table's size, so each is searched for anew.
            std::size_t j = rekesze(t, cimek[i]);
            t.cimek[j] = cimek[i];
            t.ertekek[j] = ertekek[i];
        }
}

}  // namespace

int terkep_olvas(const terkep& t, std::uint64_t cim) {
    if (t.cimek.empty()) return -1;
    std::size_t i = rekesze(t, cim);
    return t.cimek[i] == cim ? t.ertekek[i] : -1;
}

// The reference holds only until a later call grows the table, which even a key already kept can
// cause.
int& terkep_hely(terkep& t, std::uint64_t cim, int ertek) {
    teret(t);
    std::size_t i = rekesze(t, cim);
    if (t.cimek[i] != cim) {
        t.cimek[i] = cim;
        t.ertekek[i] = ertek;
        ++t.db;
    }
    return t.ertekek[i];
}
