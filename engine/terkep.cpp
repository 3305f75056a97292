// terkep: open addressing, kept at most half full.

#include "engine/terkep.h"

#include "model/rekesz.h"
#include "platform/memoria.h"

namespace {

std::uint64_t kever(std::uint64_t k) {
    k ^= k >> 33;
    k *= 0xFF51AFD7ED558CCDull;
    k ^= k >> 33;
    k *= 0xC4CEB9FE1A85EC53ull;
    return k ^ (k >> 33);
}

std::size_t rekesze(const terkep& t, std::uint64_t kulcs) {
    return rekesz_keres(t.kulcsok.size(), kever(kulcs), [&](std::size_t i) { return t.kulcsok[i] == 0 || t.kulcsok[i] == kulcs; });
}

void teret(terkep& t) {
    if (2 * (t.db + 1) <= t.kulcsok.size()) return;
    std::size_t meret = t.kulcsok.empty() ? 64 : 2 * t.kulcsok.size();
    std::vector<std::uint64_t> kulcsok;
    std::vector<int> ertekek;
    memoria_foglal(kulcsok, meret);
    memoria_foglal(ertekek, meret);
    kulcsok.assign(meret, 0);
    ertekek.assign(meret, 0);
    kulcsok.swap(t.kulcsok);
    ertekek.swap(t.ertekek);
    for (std::size_t i = 0; i < kulcsok.size(); ++i)
        if (kulcsok[i] != 0) {
            std::size_t j = rekesze(t, kulcsok[i]);
            t.kulcsok[j] = kulcsok[i];
            t.ertekek[j] = ertekek[i];
        }
}

}  // namespace

int terkep_olvas(const terkep& t, std::uint64_t kulcs) {
    if (t.kulcsok.empty()) return -1;
    std::size_t i = rekesze(t, kulcs);
    return t.kulcsok[i] == kulcs ? t.ertekek[i] : -1;
}

int& terkep_hely(terkep& t, std::uint64_t kulcs, int ertek) {
    teret(t);
    std::size_t i = rekesze(t, kulcs);
    if (t.kulcsok[i] != kulcs) {
        t.kulcsok[i] = kulcs;
        t.ertekek[i] = ertek;
        ++t.db;
    }
    return t.ertekek[i];
}
