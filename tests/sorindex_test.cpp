// The row index: which rows hold an attribute.

#include "engine/sorindex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/tablaig.h"
#include "model/tabla.h"

namespace {

TEST(Sorindex, RowsOfEachAttribute) {
    // A = 1, B = 2, D = 3, C = 4, in order of first use.
    tablaig("A,B,D\nB,C\nC,B\n\n");
    sorindex ix;
    sorindex_epit(ix);
    struct eset {
        int c;
        std::vector<int> sorai;
    } esetek[] = {{1, {1}}, {2, {1, 2, 3}}, {3, {1}}, {4, {2, 3}}};
    for (const auto& e : esetek) {
        ASSERT_EQ(sorindex_db(ix, e.c), (int)e.sorai.size()) << e.c;
        // Column c's rows lie in sorai from kezdet[c] up to, but not including, kezdet[c + 1], in
        // ascending order. For the last column, 4, this reads kezdet[5], so kezdet needs an entry
        // at ymax too.
        std::vector<int> van(ix.sorai.begin() + ix.kezdet[e.c], ix.sorai.begin() + ix.kezdet[e.c + 1]);
        EXPECT_EQ(van, e.sorai) << e.c;
        for (int i = 1; i < xmax; ++i)
            EXPECT_EQ(sorindex_tartja(i, e.c), std::find(e.sorai.begin(), e.sorai.end(), i) != e.sorai.end()) << e.c << " " << i;
    }
    // keres gives -1 for a name it does not find, so both lookups must accept it: no rows, and
    // held by none.
    EXPECT_EQ(sorindex_db(ix, -1), 0);
    EXPECT_FALSE(sorindex_tartja(1, -1));
}

TEST(Sorindex, LongRowsAreSearchedByHalving) {
    std::string sor;
    for (int i = 1; i <= 40; ++i) sor += (i > 1 ? ",a" : "a") + std::to_string(i * 2);
    tablaig(sor + "\na2\n\n");
    for (int c = 1; c < ymax; ++c) EXPECT_TRUE(sorindex_tartja(1, c)) << c;
    // The 40 names take columns 1 to 40, so ymax is 41, one past the row's largest.
    EXPECT_FALSE(sorindex_tartja(1, ymax));
    EXPECT_TRUE(sorindex_tartja(2, 1));
    EXPECT_FALSE(sorindex_tartja(2, 2));
}

}  // namespace
