// The trace of the test that the explanation shows, dependency by dependency, held against the
// plain pass-by-pass test.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/fo_e.h"
#include "tests/egyszeru.h"
#include "tests/tablaig.h"
#include "model/fuggoseg.h"

namespace {

std::vector<nyom> magyarazd(const std::string& bemenet) {
    verdiktje(bemenet);
    std::vector<nyom> ki;
    fo_e_magyaraz([&](int k, const nyom& m) {
        EXPECT_EQ(k, (int)ki.size());
        ki.push_back(m);
    });
    return ki;
}

TEST(Magyarazat, StepsThatAddToZ) {
    // B = 2 and C = 3 are reached from A = 1 through the two subschemas in turn.
    auto m = magyarazd("A,B\nB,C\n\nB->C\nA->B\nA->C\n");
    ASSERT_EQ(m.size(), 3u);
    EXPECT_TRUE(m[1].megorzott);
    EXPECT_EQ(m[1].mint, -1);
    EXPECT_EQ(m[1].indulo, (lista{1}));
    ASSERT_EQ(m[1].lepesek.size(), 1u);
    EXPECT_EQ(m[1].lepesek[0].sor, 1);
    EXPECT_EQ(m[1].lepesek[0].resz, (lista{1}));
    EXPECT_EQ(m[1].lepesek[0].uj, (lista{2}));
    // A->C has A->B's left side: it goes on from the steps shown there.
    EXPECT_TRUE(m[2].megorzott);
    EXPECT_EQ(m[2].mint, 1);
    ASSERT_EQ(m[2].lepesek.size(), 1u);
    EXPECT_EQ(m[2].lepesek[0].sor, 2);
    EXPECT_EQ(m[2].lepesek[0].resz, (lista{2}));
    EXPECT_EQ(m[2].lepesek[0].uj, (lista{3}));
}

TEST(Magyarazat, EveryDependencyEvenAfterALostOne) {
    auto m = magyarazd("A,B\nA,C\n\nA->B\nB->C\nA->C\nC->B\nB->C\n");
    ASSERT_EQ(m.size(), 5u);
    EXPECT_FALSE(m[1].megorzott);
    EXPECT_TRUE(m[1].lepesek.empty());
    EXPECT_EQ(m[1].hianyzo, (lista{3}));
    EXPECT_EQ(m[1].vegso_mint, -1);
    EXPECT_EQ(m[1].vegso, (lista{2}));
    EXPECT_TRUE(m[2].megorzott);
    EXPECT_FALSE(m[3].megorzott);
    // The same lost dependency again: its Z ends as the first one's did.
    EXPECT_FALSE(m[4].megorzott);
    EXPECT_EQ(m[4].mint, 1);
    EXPECT_EQ(m[4].vegso_mint, 1);
    EXPECT_TRUE(m[4].vegso.empty());
}

TEST(Magyarazat, ARowSteppedAgain) {
    // A = 1, C = 2, D = 3, B = 4: for A,B->D row 2 adds C, then row 1, stepped again, adds D.
    auto m = magyarazd("A,C,D\nB,C\n\nB->C\nA,C->D\nA,B->D\n");
    ASSERT_EQ(m.size(), 3u);
    ASSERT_EQ(m[2].lepesek.size(), 2u);
    EXPECT_EQ(m[2].lepesek[0].sor, 2);
    EXPECT_EQ(m[2].lepesek[0].uj, (lista{2}));
    EXPECT_EQ(m[2].lepesek[1].sor, 1);
    EXPECT_EQ(m[2].lepesek[1].uj, (lista{3}));
}

// On generated inputs every trace is a run of the plain test's own steps: each step takes Z's
// part in its row and adds only what the plain closure of that part gives there; a preserved
// dependency's right side is in Z after its steps, a lost one's missing entries are what the plain
// test never reaches, and every step is shown once, with the first dependency that needs it.
TEST(Magyarazat, EveryTraceIsAPlainRun) {
    std::mt19937 vel(7);
    auto egy = [&](int h) { return (int)(vel() % (unsigned)h); };
    int vesztett = 0, folytatott = 0;
    for (int kor = 0; kor < 600; ++kor) {
        std::string be;
        for (int j = 0, m = 1 + egy(4); j < m; ++j)
            for (int i = 0, w = 2 + egy(2); i < w; ++i) be += (i ? ",a" : "a") + std::to_string(egy(6)) + (i + 1 < w ? "" : "\n");
        be += "\n";
        for (int k = 0, d = egy(8); k < d; ++k)
            be += "a" + std::to_string(egy(4)) + (egy(3) ? "" : ",a" + std::to_string(egy(7))) + "->a" + std::to_string(egy(7)) + "\n";
        auto nyomok = magyarazd(be);
        ASSERT_EQ((int)nyomok.size(), fuggszam);
        std::vector<lista> zk((std::size_t)fuggszam);  // Z after each dependency's steps
        for (int k = 0; k < fuggszam; ++k) {
            const nyom& n = nyomok[(std::size_t)k];
            lista z;
            if (n.mint < 0) {
                for (int x : baltomb[k])
                    if (!egyszeru_van(z, x)) z.push_back(x);
                ASSERT_EQ(n.indulo, z) << be;
            } else {
                ASSERT_LT(n.mint, k);
                ASSERT_TRUE(egyszeru_reszhalmaza(baltomb[k], zk[(std::size_t)n.mint]) &&
                            egyszeru_reszhalmaza(baltomb[n.mint], baltomb[k]) && egyszeru_reszhalmaza(baltomb[k], baltomb[n.mint]))
                    << be;
                z = zk[(std::size_t)n.mint];
                ++folytatott;
            }
            for (const lepes& l : n.lepesek) {
                ASSERT_EQ(l.resz, egyszeru_metszet(z, l.sor)) << be;
                lista ad = egyszeru_metszet(egyszeru_lezar(l.resz), l.sor);
                ASSERT_FALSE(l.uj.empty()) << be;
                for (int x : l.uj) {
                    ASSERT_TRUE(egyszeru_van(ad, x) && !egyszeru_van(z, x)) << be;
                    z.push_back(x);
                }
            }
            zk[(std::size_t)k] = z;
            lista egesz = egyszeru_z(baltomb[k]);
            ASSERT_TRUE(egyszeru_reszhalmaza(z, egesz)) << be;
            ASSERT_EQ(n.megorzott, egyszeru_reszhalmaza(jobbtomb[k], egesz)) << be;
            if (n.megorzott) {
                ASSERT_TRUE(egyszeru_reszhalmaza(jobbtomb[k], z)) << be;
                continue;
            }
            ++vesztett;
            for (int y : n.hianyzo) ASSERT_FALSE(egyszeru_van(egesz, y)) << be;
            for (int y : jobbtomb[k]) ASSERT_TRUE(egyszeru_van(egesz, y) || egyszeru_van(n.hianyzo, y)) << be;
            if (n.vegso_mint < 0) {
                ASSERT_EQ(n.vegso, z) << be;
            }
        }
    }
    EXPECT_GT(vesztett, 200);
    EXPECT_GT(folytatott, 200);
}

}  // namespace
