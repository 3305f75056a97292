// fedes: a minimal cover within its budget, and what it leaves when the budget runs out.

#include "engine/fedes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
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

// A dependency of a schema given as a list.
struct fugg {
    halmaz bal;
    int jobb;
    bool operator==(const fugg& m) const { return bal == m.bal && jobb == m.jobb; }
};

void PrintTo(const fugg& d, std::ostream* ki) {
    for (int a : d.bal) *ki << a << ' ';
    *ki << "-> " << d.jobb;
}

// The closure of x under f, leaving out kihagy and those marked in el, by passes until none adds.
std::vector<char> egyszeru_zar(int u, const std::vector<fugg>& f, const halmaz& x, int kihagy, const std::vector<char>& el) {
    std::vector<char> z((std::size_t)u, 0);
    for (int a : x) z[(std::size_t)a] = 1;
    for (bool uj = true; uj;) {
        uj = false;
        for (std::size_t d = 0; d < f.size(); ++d) {
            if ((int)d == kihagy || el[d] || z[(std::size_t)f[d].jobb]) continue;
            if (std::all_of(f[d].bal.begin(), f[d].bal.end(), [&](int a) { return z[(std::size_t)a] != 0; })) z[(std::size_t)f[d].jobb] = uj = true;
        }
    }
    return z;
}

// The minimal cover that fedes_minimal makes, by a closure for every question: each left side in
// turn loses, in order, each attribute without which the rest still gives the right one under the
// dependencies as they were; once one has lost any, of two the same the later goes; then each
// dependency in turn that those kept imply goes.
std::vector<fugg> egyszeru_fedes(int u, std::vector<fugg> f) {
    std::vector<char> semmi(f.size(), 0);
    std::vector<fugg> uj = f;
    bool szukult = false;
    for (auto& d : uj)
        for (std::size_t i = 0; i < d.bal.size() && d.bal.size() > 1;) {
            halmaz y = d.bal;
            y.erase(y.begin() + (long)i);
            if (egyszeru_zar(u, f, y, -1, semmi)[(std::size_t)d.jobb]) d.bal = y, szukult = true;
            else ++i;
        }
    std::vector<fugg> egyszer;
    for (const auto& d : uj)
        if (!szukult || std::find(egyszer.begin(), egyszer.end(), d) == egyszer.end()) egyszer.push_back(d);
    std::vector<char> el(egyszer.size(), 0);
    for (std::size_t d = 0; d < egyszer.size(); ++d) el[d] = egyszeru_zar(u, egyszer, egyszer[d].bal, (int)d, el)[(std::size_t)egyszer[d].jobb];
    std::vector<fugg> ki;
    for (std::size_t d = 0; d < egyszer.size(); ++d)
        if (!el[d]) ki.push_back(egyszer[d]);
    return ki;
}

// The cover that fedes_minimal makes of f on u attributes; dontott: it answered within its budget.
std::vector<fugg> minimalisan(int u, const std::vector<fugg>& f, bool& dontott) {
    helyi h;
    h.k = h.u = u;
    for (int a = 0; a < u; ++a) h.oszlop.push_back(a + 1);
    for (const auto& d : f) helyi_fugg(h, d.bal, d.jobb);
    helyi_index(h);
    dontott = fedes_minimal(h, true);
    std::vector<fugg> ki;
    for (std::size_t d = 0; d < h.jobb.size(); ++d) ki.push_back({halmaz(h.bal[(int)d].begin(), h.bal[(int)d].end()), h.jobb[d]});
    return ki;
}

// A left side of db attributes drawn of u, less jobb and repeats, increasing; empty at times.
halmaz veletlen_bal(std::mt19937& vel, int u, int db, int jobb) {
    halmaz bal;
    for (int i = 0; i < db; ++i) {
        int a = (int)(vel() % (unsigned)u);
        if (a != jobb && std::find(bal.begin(), bal.end(), a) == bal.end()) bal.push_back(a);
    }
    std::sort(bal.begin(), bal.end());
    return bal;
}

// Random schemas where some attributes no dependency gives: the closures that cannot reach the
// right attribute are left out, and the cover is the one that a closure for every question makes.
TEST(Fedes, TheCoverIsTheOneThatAClosureForEachQuestionMakes) {
    std::mt19937 vel(5);
    for (int eset = 0; eset < 3000; ++eset) {
        int u = 3 + (int)(vel() % 7), nd = 1 + (int)(vel() % 14);
        std::vector<char> adott((std::size_t)u);
        for (auto& a : adott) a = vel() % 3 != 0;
        std::vector<fugg> f;
        for (int d = 0; d < nd; ++d) {
            fugg e;
            do e.jobb = (int)(vel() % (unsigned)u);
            while (!adott[(std::size_t)e.jobb] && std::count(adott.begin(), adott.end(), 1) > 0 && vel() % 4 != 0);
            e.bal = veletlen_bal(vel, u, 1 + (int)(vel() % 3), e.jobb);
            if (e.bal.empty()) continue;
            f.push_back(e);
        }
        bool dontott = false;
        std::vector<fugg> kapott = minimalisan(u, f, dontott);
        ASSERT_TRUE(dontott);
        std::string be;
        for (const auto& d : f) {
            for (int a : d.bal) be += std::to_string(a) + " ";
            be += "-> " + std::to_string(d.jobb) + "; ";
        }
        ASSERT_EQ(kapott, egyszeru_fedes(u, f)) << "case " << eset << ": " << be;
    }
}

// Schemas of 64 to 100 dependencies, each one of a few drawn first, so that those of one left side
// share a closure and each is read many times: a twin kept implies each other, and the cover is
// still the one that a closure for every question makes.
TEST(Fedes, TwinsGoAsAClosureForEachQuestionWouldHaveThemGo) {
    std::mt19937 vel(11);
    for (int eset = 0; eset < 1500; ++eset) {
        int u = 6 + (int)(vel() % 9), nd = 64 + (int)(vel() % 37);
        std::vector<fugg> alap;
        for (int d = 0, db = 3 + (int)(vel() % 10); d < db; ++d) {
            fugg e;
            e.jobb = (int)(vel() % (unsigned)u);
            e.bal = veletlen_bal(vel, u, 1 + (int)(vel() % 2), e.jobb);
            if (e.bal.empty()) continue;
            alap.push_back(e);
        }
        if (alap.empty()) continue;
        std::vector<fugg> f;
        for (int d = 0; d < nd; ++d) f.push_back(alap[vel() % alap.size()]);
        bool dontott = false;
        std::vector<fugg> kapott = minimalisan(u, f, dontott);
        ASSERT_TRUE(dontott);
        ASSERT_EQ(kapott, egyszeru_fedes(u, f)) << "case " << eset;
    }
}

TEST(Fedes, ADependencyReadTwiceGoesByItsTwinWithoutAClosure) {
    // K -> Y_i for each of n attributes, then each again: the first of each two goes, implied by
    // the second, where a closure of K for each would pass n dependencies, n^2 steps in all.
    const int n = 3000;
    helyi h;
    h.k = h.u = n + 1;
    for (int a = 0; a < h.u; ++a) h.oszlop.push_back(a + 1);
    for (int kor = 0; kor < 2; ++kor)
        for (int i = 0; i < n; ++i) helyi_fugg(h, halmaz{n}, i);
    helyi_index(h);
    std::uint64_t elotte = h.munka, meret = h.meret;
    ASSERT_TRUE(fedes_minimal(h, true));
    ASSERT_EQ(h.jobb.size(), (std::size_t)n);
    for (int i = 0; i < n; ++i) EXPECT_EQ(h.jobb[(std::size_t)i], i);
    EXPECT_LE(h.munka - elotte, 20 * meret);
}

TEST(Fedes, AClosureThatNothingCanFireInIsNotTaken) {
    // K -> B_i for each i < n, B_{n-1} -> Y, and K, D_i -> W for each i: neither K nor D_i alone,
    // nor K and D_i without K, D_i -> W, gives W, as no dependency gives K or another D_j; a
    // closure of each would pass K's n dependencies, n^2 steps in all.
    const int n = 4000;
    const int K = 0, Y = n + 1, W = n + 2;
    auto B = [](int i) { return 1 + i; };
    auto D = [](int i) { return n + 3 + i; };
    helyi h;
    h.k = h.u = 2 * n + 3;
    for (int a = 0; a < h.u; ++a) h.oszlop.push_back(a + 1);
    for (int i = 0; i < n; ++i) helyi_fugg(h, halmaz{K}, B(i));
    helyi_fugg(h, halmaz{B(n - 1)}, Y);
    for (int i = 0; i < n; ++i) helyi_fugg(h, halmaz{K, D(i)}, W);
    helyi_index(h);
    std::uint64_t elotte = h.munka, meret = h.meret;
    ASSERT_TRUE(fedes_minimal(h, true));
    EXPECT_EQ(h.jobb.size(), (std::size_t)(2 * n + 1));
    EXPECT_LE(h.munka - elotte, 20 * meret);
}

// A_i -> A_n for i = n-1 down to 0, then the chain A_i -> A_{i+1} from the far end: each
// A_i -> A_n follows through the chain, and a walk for each to A_n would take n^2/2 steps in all.
// Each one dropped shows that A_n is in A_i's closure, so the walk for A_{i-1} -> A_n stops at
// A_i, which leads nowhere back to A_{i-1}.
TEST(Fedes, AWalkStopsWhereAClosureIsKnownToHoldItsTarget) {
    const int n = 4000;
    helyi h;
    h.k = h.u = n + 1;
    for (int a = 0; a < h.u; ++a) h.oszlop.push_back(a + 1);
    for (int i = n - 1; i >= 0; --i) helyi_fugg(h, halmaz{i}, n);
    for (int i = n - 1; i >= 0; --i) helyi_fugg(h, halmaz{i}, i + 1);
    helyi_index(h);
    std::uint64_t elotte = h.munka, meret = h.meret;
    ASSERT_TRUE(fedes_minimal(h, true));
    ASSERT_EQ(h.jobb.size(), (std::size_t)n);
    for (std::size_t d = 0; d < h.jobb.size(); ++d) EXPECT_EQ(lista(h.bal[(int)d]), lista{h.jobb[d] - 1});
    EXPECT_LE(h.munka - elotte, 20 * meret);
}

// What is known of a closure holds for a walk without d only where d cannot fire in it.
TEST(Fedes, AKnownClosureThatLeadsBackToTheLeftSideIsWalked) {
    struct eset {
        const char* mi;
        std::vector<fugg> f, vart;
    } esetek[] = {
        // B -> T goes through A -> T; so A -> T, whose walk meets B, is kept (E -> T, which C
        // gives E to, keeps T given twice, so that A -> T is asked at all).
        {"B leads back to A", {{{1}, 3}, {{0}, 3}, {{0}, 1}, {{1}, 0}, {{4}, 3}, {{2}, 4}}, {{{0}, 3}, {{0}, 1}, {{1}, 0}, {{4}, 3}, {{2}, 4}}},
        // C -> T, and C cannot reach A: the walk of A -> T stops at C.
        {"C leads nowhere back", {{{2}, 3}, {{2}, 4}, {{4}, 3}, {{0}, 3}, {{0}, 2}}, {{{2}, 4}, {{4}, 3}, {{0}, 2}}},
    };
    for (const auto& e : esetek) {
        helyi h;
        h.k = h.u = 5;
        for (int a = 0; a < h.u; ++a) h.oszlop.push_back(a + 1);
        for (const auto& d : e.f) helyi_fugg(h, d.bal, d.jobb);
        helyi_index(h);
        ASSERT_TRUE(fedes_minimal(h, true)) << e.mi;
        std::vector<fugg> kapott;
        for (std::size_t d = 0; d < h.jobb.size(); ++d) kapott.push_back({halmaz(h.bal[(int)d].begin(), h.bal[(int)d].end()), h.jobb[d]});
        EXPECT_EQ(kapott, e.vart) << e.mi;
        EXPECT_EQ(kapott, egyszeru_fedes(h.u, e.f)) << e.mi;
    }
}

}  // namespace
