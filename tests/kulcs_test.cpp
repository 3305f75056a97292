// kulcs: the keys found are keys, each once, and finding them keeps to the budget.

#include "engine/kulcs.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/fedes.h"
#include "engine/vetulet.h"
#include "tests/tablaig.h"

namespace {

// One subschema P,Q,R,A_0,B_0,...,A_{n-1},B_{n-1} with P,Q -> R, R -> P, R -> Q, and A_i -> B_i
// and B_i -> A_i: 2^(n+1) keys, {P, Q} or {R} with one of each pair. Trading P of a key for R
// gives a set that holds the key with R: found already, it must not be found again.
std::string parok(int n) {
    std::string sor = "P,Q,R", fuggok = "P,Q->R\nR->P\nR->Q\n";
    for (int i = 0; i < n; ++i) {
        std::string a = "A" + std::to_string(i), b = "B" + std::to_string(i);
        sor += "," + a + "," + b;
        fuggok += a + "->" + b + "\n" + b + "->" + a + "\n";
    }
    return sor + "\n\n" + fuggok;
}

// On schemas whose rest after the core is held as bit masks (up to 64 attributes) and as lists
// (more), every key found is a minimal superkey, found once, and the work stays within the
// rest's budget and one key past it.
TEST(Kulcs, EveryKeyFoundOnceWithinTheBudget) {
    for (int n : {3, 20, 31, 40}) {
        verdiktje(parok(n));
        helyi h;
        vetulet_egesz(h);
        fedes_minimal(h, true);
        helyi_keret(h);
        kulcsok k;
        std::uint64_t elotte = h.munka;
        kulcs_keres(h, k);
        std::uint64_t munka = h.munka - elotte;
        EXPECT_LE(munka, 2 * helyi_keret_lezarasok * k.maradek.meret) << n;
        EXPECT_EQ(k.teljes, n == 3) << n;
        ASSERT_GT(k.lista.size(), 15u) << n;
        std::set<halmaz> latott;
        for (const halmaz& x : k.lista) {
            EXPECT_TRUE(latott.insert(x).second) << n << ": a key found twice";
            EXPECT_TRUE(helyi_kulcsfelett(h, x)) << n;
            for (std::size_t i = 0; i < x.size(); ++i) {
                halmaz y = x;
                y.erase(y.begin() + (long)i);
                EXPECT_FALSE(helyi_kulcsfelett(h, y)) << n << ": not minimal";
            }
        }
        if (n == 3) {
            EXPECT_EQ(k.lista.size(), 16u);
        }
    }
}

}  // namespace
