// The trace of the test that the explanation shows, dependency by dependency.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/fo_e.h"
#include "tests/tolt.h"

namespace {

std::vector<magyarazat> magyarazd(const std::string& bemenet) {
    tolt(bemenet);
    std::ostringstream konzol;
    hibajel hiba;
    bool orzo = false;
    EXPECT_TRUE(fo_e(konzol, orzo, hiba));
    std::vector<magyarazat> ki;
    fo_e_magyaraz([&](int k, const magyarazat& m) {
        EXPECT_EQ(k, (int)ki.size());
        ki.push_back(m);
    });
    return ki;
}

TEST(Magyarazat, StepsThatAddToZ) {
    // A = 1, B = 2, C = 3: A->C is reached through B in the second subschema.
    auto m = magyarazd("A,B\nB,C\n\nA->B\nB->C\nA->C\n");
    ASSERT_EQ(m.size(), 3u);
    EXPECT_TRUE(m[2].megorzott);
    EXPECT_EQ(m[2].kezdet, (lista{1}));
    ASSERT_EQ(m[2].lepesek.size(), 2u);
    EXPECT_EQ(m[2].lepesek[0].sor, 1);
    EXPECT_EQ(m[2].lepesek[0].resz, (lista{1}));
    EXPECT_EQ(m[2].lepesek[0].zart, (lista{1, 2}));
    EXPECT_EQ(m[2].lepesek[0].uj, (lista{2}));
    EXPECT_EQ(m[2].lepesek[1].sor, 2);
    EXPECT_EQ(m[2].lepesek[1].zart, (lista{2, 3}));
    EXPECT_EQ(m[2].lepesek[1].uj, (lista{3}));
}

TEST(Magyarazat, EveryDependencyEvenAfterALostOne) {
    auto m = magyarazd("A,B\nA,C\n\nA->B\nB->C\nA->C\nC->B\n");
    ASSERT_EQ(m.size(), 4u);
    EXPECT_FALSE(m[1].megorzott);
    EXPECT_TRUE(m[1].lepesek.empty());
    EXPECT_EQ(m[1].hianyzo, (lista{3}));
    EXPECT_EQ(m[1].vegso, (lista{2}));
    EXPECT_TRUE(m[2].megorzott);
    EXPECT_FALSE(m[3].megorzott);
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

TEST(Magyarazat, AgreesWithTheVerdict) {
    std::mt19937 vel(7);
    auto egy = [&](int h) { return (int)(vel() % (unsigned)h); };
    for (int kor = 0; kor < 500; ++kor) {
        std::string be;
        for (int j = 0, m = 1 + egy(4); j < m; ++j) be += "a" + std::to_string(egy(6)) + ",a" + std::to_string(egy(6)) + "\n";
        be += "\n";
        for (int k = 0, d = egy(6); k < d; ++k) be += "a" + std::to_string(egy(7)) + "->a" + std::to_string(egy(7)) + "\n";
        auto m = magyarazd(be);
        tolt(be);
        std::ostringstream konzol;
        hibajel hiba;
        bool orzo = false;
        ASSERT_TRUE(fo_e(konzol, orzo, hiba));
        bool mind = true;
        for (const auto& e : m) mind = mind && e.megorzott;
        ASSERT_EQ(mind, orzo) << be;
    }
}

}  // namespace
