// fedes: a minimal cover within its budget, and what it leaves when the budget runs out.

#include "engine/fedes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The closure of x under h's dependencies, as a bit for each attribute.
std::vector<char> zarja(helyi& h, const halmaz& x) {
    std::vector<int> ki;
    helyi_lezar(h, x, ki);
    std::vector<char> z((std::size_t)h.u, 0);
    for (int a : ki) z[(std::size_t)a] = 1;
    return z;
}

// A schema of n + 2 attributes: a_0 gives c (n), c gives each a_i (0..n-1), and {a_0 .. a_{n-1}}
// gives b (n + 1). Making the long left side minimal takes a closure without each of its n
// attributes, each as large as the side: about n^2 steps, against a budget that grows with n.
helyi hosszu_bal(int n) {
    helyi h;
    h.k = h.u = n + 2;
    for (int a = 0; a < h.u; ++a) h.oszlop.push_back(a + 1);
    helyi_fugg(h, halmaz{0}, n);
    for (int i = 0; i < n; ++i) helyi_fugg(h, halmaz{n}, i);
    halmaz x;
    for (int i = 0; i < n; ++i) x.push_back(i);
    helyi_fugg(h, x, n + 1);
    helyi_index(h);
    return h;
}

TEST(Fedes, ASmallOneIsMadeMinimal) {
    // A -> B, B -> C, A -> C, A, B -> C: the last two follow from the first two.
    helyi h;
    h.k = h.u = 3;
    h.oszlop = {1, 2, 3};
    helyi_fugg(h, halmaz{0}, 1);
    helyi_fugg(h, halmaz{1}, 2);
    helyi_fugg(h, halmaz{0}, 2);
    helyi_fugg(h, halmaz{0, 1}, 2);
    helyi_index(h);
    ASSERT_TRUE(fedes_minimal(h, true));
    ASSERT_EQ(h.jobb, (std::vector<int>{1, 2}));
    EXPECT_EQ(lista(h.bal[0]), lista{0});
    EXPECT_EQ(lista(h.bal[1]), lista{1});
}

TEST(Fedes, PastItsBudgetItSaysSoAndStaysEquivalent) {
    for (int n : {2000, 9000}) {
        helyi h = hosszu_bal(n), eredeti = h;
        std::uint64_t elotte = h.munka, meret = h.meret;
        bool dontott = fedes_minimal(h, true);
        std::uint64_t munka = h.munka - elotte;
        // Within the budget and a closure past it: the budget is checked before each closure.
        EXPECT_LE(munka, (helyi_keret_lezarasok + 2) * meret) << n;
        if (n == 2000) {
            ASSERT_TRUE(dontott);
            // a_0 gives every a_i, so the long side goes down to a_0.
            EXPECT_EQ(lista(h.bal[(int)h.jobb.size() - 1]), lista{0});
            continue;
        }
        EXPECT_FALSE(dontott) << n;
        // What it leaves gives every closure that the dependencies gave.
        for (const halmaz& x : {halmaz{n}, halmaz{0}, halmaz{0, 1, 2}, halmaz{n + 1}}) EXPECT_EQ(zarja(h, x), zarja(eredeti, x));
        halmaz bal(h.bal[(int)h.jobb.size() - 1].begin(), h.bal[(int)h.jobb.size() - 1].end());
        EXPECT_LT(bal.size(), (std::size_t)n);
        EXPECT_EQ(zarja(h, bal)[(std::size_t)n + 1], 1);
    }
}

TEST(Fedes, DependenciesOfOneLeftSideShareTheirClosure) {
    // X -> Y_i and Z -> Y_i for each of n attributes Y_i: none follows from the others, and a
    // closure of each of them alone would pass n dependencies, n^2 steps in all.
    const int n = 3000;
    helyi h;
    h.k = h.u = n + 2;
    for (int a = 0; a < h.u; ++a) h.oszlop.push_back(a + 1);
    for (int bal : {n, n + 1})
        for (int i = 0; i < n; ++i) helyi_fugg(h, halmaz{bal}, i);
    helyi_index(h);
    std::uint64_t elotte = h.munka, meret = h.meret;
    ASSERT_TRUE(fedes_minimal(h, true));
    EXPECT_EQ(h.jobb.size(), (std::size_t)(2 * n));
    EXPECT_LE(h.munka - elotte, 20 * meret);
}

TEST(Fedes, AGroupsClosureStopsWhereItsMembersOwnWould) {
    // A_i -> A_{i+1} and A_i -> A_n for each i < n: the closure of A_i runs down the whole chain,
    // where each of the two finds in a step or two that it is needed or not.
    const int n = 4000;
    helyi h;
    h.k = h.u = n + 1;
    for (int a = 0; a < h.u; ++a) h.oszlop.push_back(a + 1);
    for (int i = 0; i < n; ++i) {
        helyi_fugg(h, halmaz{i}, i + 1);
        if (i + 1 < n) helyi_fugg(h, halmaz{i}, n);
    }
    helyi_index(h);
    std::uint64_t elotte = h.munka, meret = h.meret;
    ASSERT_TRUE(fedes_minimal(h, true));
    // What stays is the chain: each A_i -> A_n follows from it.
    EXPECT_EQ(h.jobb.size(), (std::size_t)n);
    EXPECT_LE(h.munka - elotte, 40 * meret);
}

}  // namespace
