// fo_e: the verdict of the preservation test on whole inputs.

#include "engine/fo_e.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/alakzat.h"
#include "engine/bejaras.h"
#include "fuzz/ellenoriz.h"
#include "model/fuggoseg.h"
#include "tests/egyszeru.h"
#include "tests/tablaig.h"

namespace {

TEST(FoE, Verdicts) {
    struct eset {
        const char* mi;
        std::string bemenet;
        bool orzo;
    } esetek[] = {
        {"typical", "A,B\nB,C\n\nA->B\nB->C\nA->C\n", true},
        {"no path between the subschemas", "A,B\nC,D\n\nA->B\nB->C\n", false},
        {"right side in no subschema", "A,B\n\nA->X\n", false},
        {"no dependencies", "A,B\nC,D\n\n", true},
        {"no subschemas", "\nA->B\nB,C->A\n", true},
        {"right side inside the left side", "A\nB\n\nA,B->B\n", true},
        {"-1 on both sides", "A,B\n\nX->X\nA,X->X\n", true},
        {"-1 on the left covers -1 on the right", "A,B\n\nA,X->Y\n", true},
        {"needs a second pass", "C,D\nA,B,C\n\nA->C\nC->D\nA->D\n", true},
        {"one failing dependency among many", "A,B\nB,C\n\nA->B\nC->A\nA->C\n", false},
        {"closure through an attribute outside the row", "A,C\nA,B\nB,C\n\nA->B\nB->C\nA->C\n", true},
        {"left side needs two rows", "A,B\nB,C\nA,C,D\n\nA->B\nB->C\nC->A\nA,C->D\nB->D\n", true},
        {"found through a later row", "A,B\nB,C\n\nA->B\nC->A\nB->C\n", true},
        {"a classic loss", "A,B\nA,C\n\nA->B\nA->C\nB->C\n", false},
        {"a row stepped again after a later row grew its part", "A,C,D\nB,C\n\nB->C\nA,C->D\nA,B->D\n", true},
    };
    for (const auto& e : esetek) {
        EXPECT_EQ(verdiktje(e.bemenet), e.orzo) << e.mi;
    }
}

TEST(FoE, StopsAtALineWithoutArrow) {
    tablaig("A,B\n\nA->B\nAB\n");
    std::ostringstream konzol;
    hibajel hiba;
    bool orzo = false;
    EXPECT_FALSE(fo_e(konzol, orzo, hiba));
    EXPECT_EQ(konzol.str(), "1   => 2  \n");
    EXPECT_EQ(uzenet_szoveg(hiba), "in.txt:4: dependency has no \"->\"");
}

// The test steps only rows whose part of Z grew, in queue order; on generated inputs its verdict
// (and the closures and restrictions on the way) must be those of the plain pass-by-pass test.
TEST(FoE, MatchesThePlainTestOnGeneratedInputs) {
    std::mt19937 vel(5);
    auto egy = [&](int h) { return (int)(vel() % (unsigned)h); };
    int verdiktek[2] = {0, 0};
    for (int futam = 0; futam < 1500; ++futam) {
        int n = 1 + egy(9), m = egy(6), d = egy(12);
        std::vector<std::vector<int>> sorok((std::size_t)m);
        std::string be;
        for (auto& s : sorok) {
            int w = 1 + egy(4);
            for (int i = 0; i < w; ++i) s.push_back(1 + egy(n));
            for (int i = 0; i < w; ++i) be += (i ? ",a" : "a") + std::to_string(s[(std::size_t)i]);
            be += "\n";
        }
        be += "\n";
        for (int k = 0; k < d; ++k) {
            // Mostly drawn inside one subschema, so that both verdicts come up often.
            bool benne = m > 0 && egy(4) != 0;
            const std::vector<int>* s = benne ? &sorok[(std::size_t)egy(m)] : nullptr;
            auto nev = [&] { return "a" + std::to_string(s ? (*s)[(std::size_t)egy((int)s->size())] : 1 + egy(n + 1)); };
            int bal = 1 + egy(3), jobb = 1 + egy(2);
            for (int i = 0; i < bal; ++i) be += (i ? "," : "") + nev();
            be += "->";
            for (int i = 0; i < jobb; ++i) be += (i ? "," : "") + nev();
            be += "\n";
        }
        ASSERT_EQ(ellenoriz(be), "") << be;
        ++verdiktek[verdiktje(be)];
    }
    EXPECT_GT(verdiktek[0], 100);
    EXPECT_GT(verdiktek[1], 100);
}

// Inputs on which one step per row gives another verdict than the whole test (so a preserving
// one): only a test that steps a row again, once another row has grown its part of Z, gets
// them right.
TEST(FoE, MatchesThePlainTestWhereRowsMustStepAgain) {
    std::mt19937 vel(11);
    auto egy = [&](int h) { return (int)(vel() % (unsigned)h); };
    int talalt = 0;
    for (int futam = 0; futam < 200000 && talalt < 300; ++futam) {
        int n = 3 + egy(6), m = 2 + egy(4), d = 1 + egy(7);
        std::string be;
        for (int j = 0; j < m; ++j) {
            int w = 2 + egy(2);
            for (int i = 0; i < w; ++i) be += (i ? ",a" : "a") + std::to_string(1 + egy(n));
            be += "\n";
        }
        be += "\n";
        for (int k = 0; k < d; ++k) {
            int bal = 1 + egy(2);
            for (int i = 0; i < bal; ++i) be += (i ? ",a" : "a") + std::to_string(1 + egy(n));
            be += "->a" + std::to_string(1 + egy(n)) + "\n";
        }
        bool orzo = verdiktje(be);
        bool vart = egyszeru_megorzi();
        if (vart == egyszeru_megorzi(1)) continue;
        ++talalt;
        ASSERT_EQ(orzo, vart) << be;
    }
    EXPECT_EQ(talalt, 300);
}

// The shapes that are hard for the test, small, whole and with one subschema taken out.
void nehez_alakzatok() {
    std::mt19937 vel(3);
    int verdiktek[2] = {0, 0};
    for (int n = 1; n <= 12; ++n)
        for (const char* fajta : {"chain", "chainback", "steps", "lostwalks", "cycle", "keyall", "keyeach", "keypair", "star",
                                  "hub", "wideleft", "widerow", "wideone", "keywide", "widepairs", "pairchain", "lostkeys",
                                  "randomwide"}) {
            std::string egesz = alakzat(fajta, n, n / 2 + 1);
            std::size_t vege = egesz.find("\n\n");
            std::vector<std::string> sorok;
            for (std::size_t p = 0; p < vege;) {
                std::size_t q = egesz.find('\n', p);
                sorok.push_back(egesz.substr(p, q - p));
                p = q + 1;
            }
            for (int kihagy = -1; kihagy < (int)sorok.size(); kihagy += n > 4 ? 1 + (int)(vel() % 3) : 1) {
                std::string be;
                for (int i = 0; i < (int)sorok.size(); ++i)
                    if (i != kihagy) be += sorok[(std::size_t)i] + "\n";
                be += egesz.substr(vege + 1);
                bool orzo = verdiktje(be);
                ASSERT_EQ(orzo, egyszeru_megorzi()) << be;
                ++verdiktek[orzo];
            }
        }
    EXPECT_GT(verdiktek[0], 100);
    EXPECT_GT(verdiktek[1], 100);
}

TEST(FoE, MatchesThePlainTestOnTheHardShapes) { nehez_alakzatok(); }

// Every dependency's verdict, and each lost one's own Z, as the plain pass-by-pass test has them,
// in every way the traces are asked for: on inputs where almost every name reaches every other,
// most walks are lost and end where earlier walks did, and rows' parts lie in closures that other
// walks made whole.
void minden_verdikt() {
    std::mt19937 vel(23);
    // A's own walk meets row m,y,w,t, then reaches x, whose walk ended where A's will, before y
    // is opened: the walk of A,w -> t goes on from there, and needs y in that row. In the second,
    // A's walk meets row P,Y,W through P before Q joins and brings the end of Q's walk, {Q, Y}:
    // that row, met already, needs Y to give W. In the third, A171's walk takes whole the ends of
    // A130's and A86's walks: each is closed, but row A1,A16,A11,A92 has A92 from one and A16 from
    // the other, and gives A11 only from both.
    std::vector<std::string> bemenetek = {
        "A,m,p\nm,y,w,t\np,x,y\nx,A\np,u1\ny,u2\ny,u3\n\nx->r,s,Q\nr,s->A\nA->m,Q2\nA,m->p\np->x,y\nA,w->t\ny,w->t\n",
        "A,P,Q\nP,Y,W\nQ,Y\nQ,V\nZ0\n\nA->P\nA->Q\nA->W\nQ->Y\nQ->Z0\nP,Y->W\n",
        "A134,A11,A167\nA1,A16,A11,A92\nA54,A121,A92\nA9,A108,A40,A25,A16,A83,A86,A22,A148,A129,A146,A179\n"
        "A111,A90,A141,A171,A72\nA119,A130,A166,A121,A44,A171\nA30,A86,A171\n\n"
        "A16,A92->A11,A1\nA121->A54,A92\nA86->A16,A129\nA114,A59->A90\nA171->A141,A167\nA130->A22,A157\n"
        "A86->A92,A146\nA11->A134,A167\nA158,A11->A121\nA90,A112->A86\nA167->A189,A159\nA180->A145,A130\n"};
    for (int futam = 0; futam < 300; ++futam) bemenetek.push_back(veletlen_bemenet(vel, 3 + (int)(vel() % 8), 1 + (int)(vel() % 5), 1 + (int)(vel() % 30), 6));
    for (long n : {100L, 200L, 400L, 800L})
        for (long mag = 1; mag <= 6; ++mag) bemenetek.push_back(alakzat("randomdense", n, mag));
    int vesztett = 0;
    for (const std::string& be : bemenetek) {
        tablaig(be);
        std::ostringstream konzol;
        hibajel hiba;
        bool orzo = false;
        ASSERT_TRUE(fo_e(konzol, orzo, hiba)) << be;
        std::vector<lista> vart((std::size_t)fuggszam);
        for (int k = 0; k < fuggszam; ++k) {
            vart[(std::size_t)k] = egyszeru_z(baltomb[k]);
            std::sort(vart[(std::size_t)k].begin(), vart[(std::size_t)k].end());
            vart[(std::size_t)k].erase(std::unique(vart[(std::size_t)k].begin(), vart[(std::size_t)k].end()), vart[(std::size_t)k].end());
        }
        for (bool lepesekkel : {false, true})
            for (bool zvel : {false, true}) {
                int db = 0;
                fo_e_magyaraz([&](int k, const nyom& m) {
                    ++db;
                    const lista& z = vart[(std::size_t)k];
                    bool jo = std::all_of(jobbtomb[k].begin(), jobbtomb[k].end(), [&](int y) { return std::binary_search(z.begin(), z.end(), y); });
                    ASSERT_EQ(m.megorzott, jo) << "dependency " << k + 1 << (lepesekkel ? ", steps" : "") << (zvel ? ", Z" : "") << "\n" << be;
                    // Where Z ended is kept only for the steps: without them, a lost walk's trace does
                    // not hold its Z twice.
                    if (!lepesekkel) {
                        ASSERT_TRUE(m.vegso.empty() && m.vegek.empty()) << "dependency " << k + 1 << "\n" << be;
                    }
                    if (jo || !zvel) return;
                    lista sajat = m.z;
                    std::sort(sajat.begin(), sajat.end());
                    sajat.erase(std::unique(sajat.begin(), sajat.end()), sajat.end());
                    ASSERT_EQ(sajat, z) << "dependency " << k + 1 << (lepesekkel ? ", steps" : "") << "\n" << be;
                    vesztett += lepesekkel;
                }, lepesekkel, zvel);
                ASSERT_EQ(db, fuggszam);
            }
    }
    EXPECT_GT(vesztett, 1000);
}

TEST(FoE, EveryVerdictAndZAsThePlainTestHasThem) { minden_verdikt(); }

// The same with every Z that took kept ends whole kept by naming them, and with the parts that
// stop a context's arrivals that lead nowhere built from the start: a large or long test does
// both on its own.
TEST(FoE, TheSameWithKeptZsByNameAndArrivalsThatLeadNowhereStopped) {
    std::size_t volt = bejaras_egeszben;
    bejaras_egeszben = 0;
    bejaras_reszek_elore = true;
    nehez_alakzatok();
    minden_verdikt();
    bejaras_egeszben = volt;
    bejaras_reszek_elore = false;
}

}  // namespace
