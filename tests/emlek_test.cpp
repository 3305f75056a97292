// The closure cache: what it keeps, and what it lets go first.

#include "engine/emlek.h"

#include <gtest/gtest.h>

namespace {

TEST(Emlek, KeepsWhatIsOfferedAgain) {
    emlek m;
    emlek_indit(m, 1000);
    EXPECT_EQ(emlek_keres(m, {1, 2}), nullptr);
    EXPECT_FALSE(emlek_masodszor(m, {1, 2}));
    EXPECT_TRUE(emlek_masodszor(m, {1, 2}));
    EXPECT_FALSE(emlek_masodszor(m, {2, 1}));
    emlek_tesz(m, {1, 2}, {1, 2, 5});
    ASSERT_NE(emlek_keres(m, {1, 2}), nullptr);
    EXPECT_EQ(*emlek_keres(m, {1, 2}), (lista{1, 2, 5}));
    EXPECT_EQ(emlek_keres(m, {2, 1}), nullptr);
    // A restart forgets everything.
    emlek_indit(m, 1000);
    EXPECT_EQ(emlek_keres(m, {1, 2}), nullptr);
    EXPECT_FALSE(emlek_masodszor(m, {1, 2}));
}

TEST(Emlek, TheOldestGoFirstWithinTheBudget) {
    emlek m;
    // Each entry below holds 2 + 3 entries and its bookkeeping: three fit, not four.
    emlek_indit(m, 3 * (5 + 8) + 5);
    for (int i = 1; i <= 4; ++i) emlek_tesz(m, {i, 100}, {i, 100, 200});
    EXPECT_EQ(emlek_keres(m, {1, 100}), nullptr);
    for (int i = 2; i <= 4; ++i) EXPECT_NE(emlek_keres(m, {i, 100}), nullptr) << i;
    // One larger than the whole budget is not kept, and evicts nothing.
    lista suru(100, 7);
    emlek_tesz(m, {9}, suru);
    EXPECT_EQ(emlek_keres(m, {9}), nullptr);
    EXPECT_NE(emlek_keres(m, {4, 100}), nullptr);
}

TEST(Emlek, ManyOffersStayWithinTheBudget) {
    emlek m;
    emlek_indit(m, 64);
    // The notes of what was offered start again once past the budget: a repeat may then read as
    // new, but nothing fails and nothing grows past it.
    int masodszor = 0;
    for (int kor = 0; kor < 2; ++kor)
        for (int i = 0; i < 10000; ++i) masodszor += emlek_masodszor(m, {i});
    EXPECT_LE(m.latott.size(), 128u);
    EXPECT_LT(masodszor, 10000);
}

}  // namespace
