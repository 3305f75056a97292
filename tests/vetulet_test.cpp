// vetulet: the projection onto a subschema, held to its budget where it multiplies.

#include "engine/vetulet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/alakzat.h"
#include "model/fuggoseg.h"
#include "model/tabla.h"
#include "tests/tablaig.h"

namespace {

// Subschemas A_1..A_n,B_1..B_n,D and X_1..X_n,D; dependencies A_i -> X_i, B_i -> X_i and
// X_1,...,X_n -> D: the first subschema's own dependencies are the 2^n ways of choosing A_i or
// B_i for each i, each giving D.
std::string szorzodo(int n) {
    std::string sor1, sor2, fuggok, bal;
    for (int i = 1; i <= n; ++i) {
        std::string a = "A" + std::to_string(i), b = "B" + std::to_string(i), x = "X" + std::to_string(i);
        sor1 += a + "," + b + ",";
        sor2 += x + ",";
        fuggok += a + "->" + x + "\n" + b + "->" + x + "\n";
        bal += (i > 1 ? "," : "") + x;
    }
    return sor1 + "D\n" + sor2 + "D\n\n" + fuggok + bal + "->D\n";
}

TEST(Vetulet, AProjectionThatMultipliesWithinItsBudget) {
    for (int n : {1, 6, 10, 12, 14}) {
        verdiktje(szorzodo(n));
        helyi h;
        vetulet_tar t;
        vetulet_epit(t, h, 1);
        ASSERT_EQ(h.k, 2 * n + 1);
        std::uint64_t elotte = h.munka, keret = helyi_keret_lezarasok * h.meret;
        std::vector<vetulet_fugg> fuggok;
        bool dontott = vetulet_fedes(h, fuggok);
        // Held before each set is made: one more set's insertion past the budget at the most.
        EXPECT_LE(h.munka - elotte, 3 * keret) << n;
        if (n <= 6) {
            ASSERT_TRUE(dontott) << n;
            EXPECT_EQ(fuggok.size(), (std::size_t)1 << n) << n;
            for (const vetulet_fugg& f : fuggok) EXPECT_EQ(f.first.size(), (std::size_t)n) << n;
        } else {
            EXPECT_FALSE(dontott) << n;
        }
    }
}

// One subschema A_0..A_{n-1},B_0..B_{n-1} and one dependency A_0,...,A_{n-1} -> B_0,...,B_{n-1}:
// each B_j leads back into the row through the same left side.
std::string legyezo(long n) {
    std::string sor, bal, jobb;
    for (long i = 0; i < n; ++i) {
        sor += (i ? ",A" : "A") + std::to_string(i) + ",B" + std::to_string(i);
        bal += (i ? ",A" : "A") + std::to_string(i);
        jobb += (i ? ",B" : "B") + std::to_string(i);
    }
    return sor + "\n\n" + bal + "->" + jobb + "\n";
}

// What the first subschema's part costs, counted, stays within a multiple of the input's entries:
// its walks forward and back each stop at a bound that grows four times a round, so the
// work is within a few times what the cheaper walk needs, never with the square of a side.
TEST(Vetulet, ARowsPartWithinItsInput) {
    for (const char* fajta : {"fan", "widerow", "wideone", "keywide", "widepairs", "chain", "hub", "pairchain", "joinwide"})
        for (long n : {500L, 2000L}) {
            verdiktje(std::string(fajta) == "fan" ? legyezo(n) : alakzat(fajta, n, n / 2));
            helyi h;
            vetulet_tar t;
            vetulet_epit(t, h, 1);
            double N = (double)(tabla.sorok.elemek.size() + baltomb.elemek.size() + jobbtomb.elemek.size());
            EXPECT_LE((double)h.munka, 16 * N) << fajta << " " << n;
        }
}

// On a circle of n dependencies A_i -> A_{i+1}, every row A_i,A_{i+1}'s part holds the row alone:
// the walks pass the other n - 2 names, relays, in one step each way, and the cover finds each
// attribute of the row giving the other, on a part of the row's size whatever n is.
TEST(Vetulet, ACirclesRowsPartHoldsTheRowAlone) {
    for (long n : {40L, 3000L}) {
        verdiktje(alakzat("cycle", n));
        vetulet_tar t;
        for (int sor = 1; sor < xmax; sor += (int)(n / 20)) {
            helyi h;
            vetulet_epit(t, h, sor);
            ASSERT_EQ(h.k, 2) << n << " " << sor;
            EXPECT_EQ(h.u, 2) << n << " " << sor;
            std::uint64_t elotte = h.munka;
            std::vector<vetulet_fugg> fuggok;
            ASSERT_TRUE(vetulet_fedes(h, fuggok)) << n << " " << sor;
            EXPECT_LE(h.munka - elotte, 64u) << n << " " << sor;
            ASSERT_EQ(fuggok.size(), 2u) << n << " " << sor;
            EXPECT_EQ(fuggok[0], vetulet_fugg(halmaz{1}, 0)) << n << " " << sor;
            EXPECT_EQ(fuggok[1], vetulet_fugg(halmaz{0}, 1)) << n << " " << sor;
        }
    }
}

// szorzodo(n) with each A_i -> X_i and B_i -> X_i made a run of L relays: the walks pass them in
// one step, but the part's budget stays what it was with them in it.
std::string szorzodo_relekkel(int n, int L) {
    std::string sor1, sor2, fuggok, bal;
    for (int i = 1; i <= n; ++i) {
        std::string x = "X" + std::to_string(i);
        for (const char* e : {"A", "B"}) {
            std::string elozo = e + std::to_string(i);
            sor1 += elozo + ",";
            for (int j = 1; j <= L; ++j) {
                std::string p = std::string("P") + e + std::to_string(i) + "_" + std::to_string(j);
                sor2 += p + ",";
                fuggok += elozo + "->" + p + "\n";
                elozo = p;
            }
            fuggok += elozo + "->" + x + "\n";
        }
        sor2 += x + ",";
        bal += (i > 1 ? "," : "") + x;
    }
    return sor1 + "D\n" + sor2 + "D\n\n" + fuggok + bal + "->D\n";
}

TEST(Vetulet, RelaysPassedKeepTheirShareOfTheBudget) {
    struct eset {
        int n, L;
        bool dontott;
    };
    // Decided as when the relays stood in the part: 2^n sets, within 4096 closures of that part.
    for (eset e : std::vector<eset>{{8, 0, false}, {8, 16, true}, {9, 32, false}, {9, 64, true}}) {
        verdiktje(szorzodo_relekkel(e.n, e.L));
        helyi h;
        vetulet_tar t;
        vetulet_epit(t, h, 1);
        EXPECT_EQ(h.u, 3 * e.n + 1) << e.n << " " << e.L;
        std::vector<vetulet_fugg> fuggok;
        EXPECT_EQ(vetulet_fedes(h, fuggok), e.dontott) << e.n << " " << e.L;
        if (e.dontott) { EXPECT_EQ(fuggok.size(), (std::size_t)1 << e.n) << e.n << " " << e.L; }
    }
}

// A row B,A whose closures go from B down a run of m relays C_0..C_m to A, which gives f names:
// the walk forward passes the run whole, the walk back all but C_0. Each costs what stepping on
// every relay would, so the cheaper walk is found as then: back when f = 200 or m = 20, f = 40
// (the part then B, A and C_0), forward when m = 50, f = 90 (B and A).
TEST(Vetulet, ARunOfRelaysCostsTheWalksWhatItsStepsWould) {
    struct eset {
        int m, f, u;
    };
    for (eset e : std::vector<eset>{{1, 200, 3}, {2, 200, 3}, {20, 200, 3}, {20, 40, 3}, {50, 90, 2}}) {
        std::string be = "B,A\n", d = "B->C0\n";
        for (int j = 0; j <= e.m; ++j) be += "C" + std::to_string(j) + "\n";
        for (int j = 0; j < e.m; ++j) d += "C" + std::to_string(j) + "->C" + std::to_string(j + 1) + "\n";
        d += "C" + std::to_string(e.m) + "->A\nA->";
        for (int i = 0; i < e.f; ++i) be += "D" + std::to_string(i) + "\n", d += (i ? ",D" : "D") + std::to_string(i);
        verdiktje(be + "\n" + d + "\n");
        helyi h;
        vetulet_tar t;
        vetulet_epit(t, h, 1);
        EXPECT_EQ(h.u, e.u) << e.m << " " << e.f;
    }
}

}  // namespace
