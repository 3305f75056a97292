// fo_e: the verdict of the preservation test on whole inputs.

#include "engine/fo_e.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/tolt.h"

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
    };
    for (const auto& e : esetek) {
        tolt(e.bemenet);
        std::ostringstream ki;
        std::string hiba;
        bool orzo = !e.orzo;
        ASSERT_TRUE(fo_e(ki, orzo, hiba)) << e.mi << ": " << hiba;
        EXPECT_EQ(orzo, e.orzo) << e.mi;
    }
}

TEST(FoE, StopsAtALineWithoutArrow) {
    tolt("A,B\n\nA->B\nAB\n");
    std::ostringstream ki;
    std::string hiba;
    bool orzo = false;
    EXPECT_FALSE(fo_e(ki, orzo, hiba));
    EXPECT_EQ(ki.str(), "1   => 2  \n");
    EXPECT_EQ(hiba, "dependency has no \"->\": 'in.txt' line 4");
}

}  // namespace
