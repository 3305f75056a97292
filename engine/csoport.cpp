// csoport: grouping the dependencies by their left side, through open addressing by its hash.

#include "engine/csoport.h"

#include <algorithm>
#include <cstdint>

#include "model/fuggoseg.h"
#include "model/rekesz.h"
#include "model/tabla.h"

namespace {

// The hash depends on the order of the entries, so equal sets hash alike only once csoport_bal has
// sorted them and dropped repeats.
std::uint64_t bal_kivonat(const lista& bal) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int x : bal) h = (h ^ (std::uint32_t)x) * 0xFF51AFD7ED558CCDull;
    return h ^ (h >> 29);
}

// Lists, for every group, the groups whose alapja it is (alapja[g]: the group whose walk g
// continues; -1: none), as kezdet lists the dependencies.
void raepulok(csoportok& cs, const std::vector<int>& alapja) {
    std::size_t db = alapja.size();
    cs.rkezdet.assign(db + 1, 0);
    for (int b : alapja)
        if (b >= 0) ++cs.rkezdet[(std::size_t)b + 1];
    for (std::size_t g = 1; g <= db; ++g) cs.rkezdet[g] += cs.rkezdet[g - 1];
    cs.raepulo.resize((std::size_t)cs.rkezdet[db]);
    std::vector<int> hova(cs.rkezdet.begin(), cs.rkezdet.end() - 1);
    for (std::size_t g = 0; g < db; ++g)
        if (alapja[g] >= 0) cs.raepulo[(std::size_t)hova[(std::size_t)alapja[g]]++] = (int)g;
}

}  // namespace

void csoport_bal(int k, lista& bal, jelolo& latott) {
    oldal x = baltomb[k];
    if (x.size() <= 4096) {
        bal.assign(x.begin(), x.end());
    } else {
        // A left side of five million names, all the same, is one entry, not five million.
        jelolo_meret(latott, ymax);
        bal.clear();
        jelolo_egyszer(latott, x, [&](int a) { bal.push_back(a); });
    }
    if (bal.size() == 2 && bal[0] > bal[1]) std::swap(bal[0], bal[1]);
    if (bal.size() > 2) std::sort(bal.begin(), bal.end());
    bal.erase(std::unique(bal.begin(), bal.end()), bal.end());
}

void csoportosit(csoportok& cs) {
    std::size_t meret = 16;
    while (meret < 2 * (std::size_t)fuggszam) meret *= 2;
    std::vector<int> rekesz(meret, -1);
    std::vector<std::uint64_t> kivonatok;  // kivonatok[g]: the hash of group g's left side
    std::vector<int> elsok;                // elsok[g]: group g's first dependency
    lista bal, masik;
    jelolo latott;
    std::vector<int> csoportja((std::size_t)fuggszam, 0);  // csoportja[k]: dependency k's group
    cs.egyes.assign((std::size_t)std::max(ymax, 1), -1);
    for (int k = 0; k < fuggszam; ++k) {
        csoport_bal(k, bal, latott);
        std::uint64_t h = bal_kivonat(bal);
        std::size_t i = rekesz_keres(meret, h, [&](std::size_t j) {
            int g = rekesz[j];
            if (g < 0) return true;
            if (kivonatok[(std::size_t)g] != h) return false;
            csoport_bal(elsok[(std::size_t)g], masik, latott);
            return masik == bal;
        });
        if (rekesz[i] < 0) {
            rekesz[i] = (int)elsok.size();
            elsok.push_back(k);
            kivonatok.push_back(h);
            if (bal.size() == 1 && bal[0] >= 1) cs.egyes[(std::size_t)bal[0]] = rekesz[i];
        }
        csoportja[(std::size_t)k] = rekesz[i];
    }
    std::size_t db = elsok.size();
    cs.kezdet.assign(db + 1, 0);
    for (int g : csoportja) ++cs.kezdet[(std::size_t)g + 1];
    for (std::size_t g = 1; g <= db; ++g) cs.kezdet[g] += cs.kezdet[g - 1];
    cs.fuggok.resize((std::size_t)fuggszam);
    std::vector<int> hova(cs.kezdet.begin(), cs.kezdet.end() - 1);
    for (int k = 0; k < fuggszam; ++k) cs.fuggok[(std::size_t)hova[(std::size_t)csoportja[(std::size_t)k]]++] = k;
    // A group of several attributes continues the walk of the earliest group that is one of them.
    // Only the lists of those that continue each walk are kept: the test does not need the rest.
    std::vector<int> alapja(db, -1);
    for (std::size_t g = 0; g < db; ++g) {
        oldal bal = baltomb[elsok[g]];
        int legjobb = -1;
        for (int x : bal) {
            int b = x >= 1 ? cs.egyes[(std::size_t)x] : -1;
            if (b >= 0 && b != (int)g && (legjobb < 0 || b < legjobb)) legjobb = b;
        }
        if (legjobb >= 0 && legjobb < (int)g) alapja[g] = legjobb;
    }
    raepulok(cs, alapja);
}
