// uldoz: the lossless-join test, against the chase of the whole tableau.

#include "engine/uldoz.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/alakzat.h"
#include "tests/egyszeru.h"
#include "tests/tablaig.h"

namespace {

// Chases the loaded input, run to its end when vegig, and checks it against the plain chase: the
// verdict, every cell of a lossy end, and the work within the bound.
bool uldozve(const std::string& be, bool vegig = true) {
    bool ki = false;
    [&] {
        std::ostringstream konzol;
        hibajel hiba;
        bool orzo = false;
        tablaig(be);
        ASSERT_TRUE(fo_e(konzol, orzo, hiba));
        uldozes u;
        uldoz_indit(u, true);
        ki = uldoz_fut(u, vegig);
        bool teljes = false;
        std::vector<std::vector<int>> t = egyszeru_tablo(teljes);
        ASSERT_EQ(ki, teljes) << be;
        EXPECT_LE((double)u.munka, 8 * uldoz_korlat(u)) << be;
        // The rule that the explanation states: a winning, else the b with the lower number.
        for (const uldoz_valtozas& v : u.valtozasok) ASSERT_LT(v.uj, v.regi) << be;
        if (ki || !vegig) return;
        for (int r = 1; r < xmax; ++r)
            for (int c = 1; c < ymax; ++c) ASSERT_EQ(uldoz_jel(u, r, c), t[(std::size_t)r][(std::size_t)c]) << be << r << "," << c;
    }();
    return ki;
}

TEST(Uldoz, Verdicts) {
    struct eset {
        const char* mi;
        std::string bemenet;
        bool veszteseg_nelkul;
    } esetek[] = {
        {"shared attribute a key of one side", "A,B\nB,C\n\nB->C\n", true},
        {"shared attribute a key of neither", "A,B\nB,C\n\nA->B\n", false},
        {"no dependencies, one subschema", "A,B\n\n", true},
        {"no dependencies, two", "A\nB\n\n", false},
        {"no subschemas", "\nA->B\n", false},
        {"a chain, chased whole", "A1,A2\nA2,A3\nA3,A4\nA4,A5\n\nA1->A2\nA2->A3\nA3->A4\nA4->A5\n", true},
        {"the chain backwards", "A4,A5\nA3,A4\nA2,A3\nA1,A2\n\nA4->A5\nA3->A4\nA2->A3\nA1->A2\n", true},
        {"left side in no subschema: left out", "A,B\nB,C\n\nB,X->C\n", false},
        {"right side names in no subschema: dropped", "A,B\nB,C\n\nB->X,C\n", true},
        {"agreement through two dependencies", "A,B\nA,C\nB,C,D\n\nA->B\nA->C\nB,C->D\n", true},
        {"own symbols made equal, then a", "A,B,C\nA,D\nB,D,E\n\nA->D\nD->E\n", true},
        {"three subschemas, no two enough", "A,B\nB,C\nC,D\n\nB->C\nC->D\n", true},
        {"a textbook loss", "A,B,C\nC,D,E\nA,E\n\nA->C\nC,D->E\n", false},
        // Row 1 shares no left side with another row at the start: it takes part once rows 3 and
        // 4, which share D, can be a where its left side C, A lies.
        {"rows that take part only after others", "B,A,C\nB\nD,A\nD,C\n\nD->B\nC,A->D\nD,C->A\nA,B->D\nB,D->C\n", true},
    };
    for (const auto& e : esetek)
        for (bool vegig : {true, false}) EXPECT_EQ(uldozve(e.bemenet, vegig), e.veszteseg_nelkul) << e.mi << (vegig ? ", to its end" : "");
}

// Every generated input of up to 8 attributes and 6 subschemas: the verdict and the end tableau
// as the whole chase gives them, whether chased to the end or stopped when the answer is known.
TEST(Uldoz, MatchesThePlainChaseOnGeneratedInputs) {
    std::mt19937 vel(7);
    auto egy = [&](int h) { return (int)(vel() % (unsigned)h); };
    int verdiktek[2] = {0, 0};
    for (int futam = 0; futam < 3000; ++futam) {
        int n = 1 + egy(8), m = 1 + egy(6), d = egy(10);
        std::string be = veletlen_bemenet(vel, n, m, d, 8);
        ++verdiktek[uldozve(be, futam % 2 == 0)];
    }
    EXPECT_GT(verdiktek[0], 300);
    EXPECT_GT(verdiktek[1], 300);
}

// Names as the reader takes them: blanks, empty names, a name that is a prefix of another.
TEST(Uldoz, QuirkyNames) {
    struct eset {
        std::string bemenet;
        bool veszteseg_nelkul;
    } esetek[] = {
        {"A, B,\n B,C\n\n B->C\n", true},
        {",A\nA,B\n\n->B\n", false},
        {"A,AA\nAA,B\n\nAA->B\nA->AA\n", true},
        {"A\xC3\xA9,B\nB,C\r\n\nB->C\r\n", true},
    };
    for (const auto& e : esetek) EXPECT_EQ(uldozve(e.bemenet), e.veszteseg_nelkul) << e.bemenet;
}

// Every end-to-end input that can be read: the whole chase's answer and end, within the bound.
TEST(Uldoz, EveryEndToEndInput) {
    e2e_bemenetek([](const std::string&, const std::string& be) {
        for (bool vegig : {false, true}) uldozve(be, vegig);
    });
}

// The hard shapes of the test, small: the chase's answer and end are the whole chase's.
TEST(Uldoz, MatchesThePlainChaseOnTheHardShapes) {
    for (int n = 1; n <= 12; ++n)
        for (const char* fajta : {"chain", "chainback", "steps", "lostwalks", "cycle", "keyall", "keyeach", "keypair", "star", "hub",
                                  "wideleft", "widerow", "wideone", "keywide", "widepairs", "pairchain", "lostkeys", "randomwide", "joinchain",
                                  "joinback", "joinchainlost", "joinwide", "joinlossy", "joinkey", "joinkeylost", "joinpairs"})
            uldozve(alakzat(fajta, n, n / 2 + 1));
}

// The chase's counted work grows with the input on the shapes that end with few shared cells:
// doubling one may at most multiply the work by 2.3, whether the chase stops at its answer or
// goes on to its end. (The work bound holds on every shape; on a shape whose end tableau is mostly
// shared, keyall or star, the shared cells themselves grow with its square.)
TEST(Uldoz, JoinShapesGrowInProportion) {
    for (const char* fajta : {"joinchain", "joinback", "joinwide", "joinlossy", "joinpairs", "chain", "chainback", "cycle", "keyeach",
                              "keypair", "widerow", "wideone", "keywide", "widepairs", "lostkeys", "joinkey", "joinkeylost",
                              "joinchainlost"})
        for (bool vegig : {false, true}) {
            // Their end tableaux hold shared cells in the square of their size: joinkey's every row
            // ends all a, joinkeylost's rows with K agree everywhere, joinchainlost's row i takes
            // every A_j after it.
            std::string f = fajta;
            if (vegig && (f == "joinkey" || f == "joinkeylost" || f == "joinchainlost")) continue;
            double elozo = 0;
            for (int n : {500, 1000, 2000}) {
                tablaig(alakzat(fajta, n, n / 2));
                std::ostringstream konzol;
                hibajel hiba;
                bool orzo = false;
                ASSERT_TRUE(fo_e(konzol, orzo, hiba));
                uldozes u;
                uldoz_indit(u, vegig);
                uldoz_fut(u, vegig);
                EXPECT_LE((double)u.munka, 8 * uldoz_korlat(u)) << fajta << " " << n;
                if (elozo > 0) {
                    EXPECT_LE((double)u.munka, 2.3 * elozo) << fajta << " at " << n << (vegig ? ", to its end" : "");
                }
                elozo = (double)u.munka;
            }
        }
}

}  // namespace
