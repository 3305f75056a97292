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

}  // namespace
