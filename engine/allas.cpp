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

// The slot of kulcs, or the free slot that ends its probe.
std::size_t rekesze(const allas& a, std::uint64_t kulcs) {
    return rekesz_keres(a.kulcsok.size(), kever(kulcs),
                       [&](std::size_t i) { return a.kulcsok[i] == szabad || a.kulcsok[i] == kulcs; });
}

// Makes room for one more key: kept at most half full, emptied slots dropped when it is rebuilt.
void teret(allas& a) {
    if (2 * (a.foglalt + 1) <= a.kulcsok.size()) return;
    std::size_t elo = 0;
    for (std::uint64_t k : a.kulcsok) elo += k > urult;
    std::size_t meret = 64;
    while (meret < 4 * (elo + 1)) meret *= 2;
    std::vector<std::uint64_t> kulcsok;
    std::vector<int> ertekek;
    memoria_foglal(kulcsok, meret);
    memoria_foglal(ertekek, meret);
    kulcsok.assign(meret, szabad);
    ertekek.assign(meret, 0);
    kulcsok.swap(a.kulcsok);
    ertekek.swap(a.ertekek);
    a.foglalt = elo;
    for (std::size_t i = 0; i < kulcsok.size(); ++i)
        if (kulcsok[i] > urult) {
            std::size_t j = rekesze(a, kulcsok[i]);
            a.kulcsok[j] = kulcsok[i];
            a.ertekek[j] = ertekek[i];
        }
}

}  // namespace

int allas_olvas(const allas& a, std::uint64_t kulcs) {
    if (a.kulcsok.empty()) return -1;
    std::size_t i = rekesze(a, kulcs);
    return a.kulcsok[i] == kulcs ? a.ertekek[i] : -1;
}

void allas_ir(allas& a, std::uint64_t kulcs, int ertek) {
    teret(a);
    std::size_t i = rekesze(a, kulcs);
    memoria_bovit(a.naplo, 1);
    if (a.kulcsok[i] == kulcs) {
        a.naplo.push_back({kulcs, a.ertekek[i]});
    } else {
        a.naplo.push_back({kulcs, -1});
        a.kulcsok[i] = kulcs;
        ++a.foglalt;
    }
    a.ertekek[i] = ertek;
}

void allas_vissza(allas& a, std::size_t jel) {
    if (jel == 0 && 8 * a.naplo.size() >= a.kulcsok.size()) {
        // Back to empty after many writes: clearing every slot costs no more than undoing them.
        a.kulcsok.assign(a.kulcsok.size(), szabad);
        a.foglalt = 0;
        a.naplo.clear();
        return;
    }
    if (jel == 0) {
        // Back to empty: no key stays, so the slots written are freed, all found before any is.
        for (allas_iras& w : a.naplo) w.kulcs = rekesze(a, w.kulcs);
        for (const allas_iras& w : a.naplo)
            if (a.kulcsok[w.kulcs] != szabad) {
                a.kulcsok[w.kulcs] = szabad;
                --a.foglalt;
            }
        a.naplo.clear();
        return;
    }
    while (a.naplo.size() > jel) {
        allas_iras w = a.naplo.back();
        a.naplo.pop_back();
        std::size_t i = rekesze(a, w.kulcs);
        if (w.regi >= 0) a.ertekek[i] = w.regi;
        else a.kulcsok[i] = urult;  // still on other keys' probes, so not free
    }
}
