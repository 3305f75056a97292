// allas: an open-addressing table of counts with a log of its writes.

#include "engine/allas.h"

#include "model/rekesz.h"
#include "platform/memoria.h"

namespace {

constexpr std::uint64_t szabad = 0, urult = 1;

std::uint64_t kever(std::uint64_t k) {
    k ^= k >> 31;
    k *= 0x9E3779B97F4A7C15ull;
    return k ^ (k >> 29);
}

// The slot of cim, or the free slot that ends its probe.
std::size_t rekesze(const allas& a, std::uint64_t cim) {
    return rekesz_keres(a.cimek.size(), kever(cim),
                       [&](std::size_t i) { return a.cimek[i] == szabad || a.cimek[i] == cim; });
}

// Makes room for one more key: kept at most half full, emptied slots dropped when it is rebuilt.
void teret(allas& a) {
    if (2 * (a.foglalt + 1) <= a.cimek.size()) return;
    std::size_t elo = 0;
    for (std::uint64_t k : a.cimek) elo += k > urult;
    std::size_t meret = 64;
    while (meret < 4 * (elo + 1)) meret *= 2;
    std::vector<std::uint64_t> cimek;
    std::vector<int> ertekek;
    memoria_foglal(cimek, meret);
    memoria_foglal(ertekek, meret);
    cimek.assign(meret, szabad);
    ertekek.assign(meret, 0);
    cimek.swap(a.cimek);
    ertekek.swap(a.ertekek);
    a.foglalt = elo;
    for (std::size_t i = 0; i < cimek.size(); ++i)
        if (cimek[i] > urult) {
            std::size_t j = rekesze(a, cimek[i]);
            a.cimek[j] = cimek[i];
            a.ertekek[j] = ertekek[i];
        }
}

}  // namespace

int allas_olvas(const allas& a, std::uint64_t cim) {
    if (a.cimek.empty()) return -1;
    std::size_t i = rekesze(a, cim);
    return a.cimek[i] == cim ? a.ertekek[i] : -1;
}

void allas_ir(allas& a, std::uint64_t cim, int ertek) {
    teret(a);
    std::size_t i = rekesze(a, cim);
    memoria_bovit(a.naplo, 1);
    if (a.cimek[i] == cim) {
        a.naplo.push_back({cim, a.ertekek[i]});
    } else {
        a.naplo.push_back({cim, -1});
        a.cimek[i] = cim;
        ++a.foglalt;
    }
    a.ertekek[i] = ertek;
}

void allas_vissza(allas& a, std::size_t pont) {
    if (pont == 0 && 8 * a.naplo.size() >= a.cimek.size()) {
        // Back to empty after many writes: clearing every slot costs no more than undoing them.
        a.cimek.assign(a.cimek.size(), szabad);
        a.foglalt = 0;
        a.naplo.clear();
        return;
    }
    if (pont == 0) {
        // Back to empty: no key stays, so the slots written are freed, all found before any is.
        for (allas_iras& w : a.naplo) w.cim = rekesze(a, w.cim);
        for (const allas_iras& w : a.naplo)
            if (a.cimek[w.cim] != szabad) {
                a.cimek[w.cim] = szabad;
                --a.foglalt;
            }
        a.naplo.clear();
        return;
    }
    while (a.naplo.size() > pont) {
        allas_iras w = a.naplo.back();
        a.naplo.pop_back();
        std::size_t i = rekesze(a, w.cim);
        if (w.regi >= 0) a.ertekek[i] = w.regi;
        else a.cimek[i] = urult;  // still on other keys' probes, so not free
    }
}
