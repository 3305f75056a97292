// The closure lezar: its order, its passes, and -1.

#include "engine/lezar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "model/allapot.h"
#include "model/tabla.h"
#include "model/fuggoseg.h"
#include "tests/egyszeru.h"
#include "tests/tablaig.h"

namespace {

// Checks lezar against closures written out by hand and against the plain scan of egyszeru_lezar
// on random lists. Each round clears the state with torol, fills the shared dependency list
// through fuggoseg_felvesz and then calls lezar, which is given only the start and takes the
// dependencies from that list. egyezik compares the results: the start's different entries must
// lead in their order, while the rest may come in any order but without repeats.
struct fugg {
    lista bal, jobb;
};

void fuggosegek(const std::vector<fugg>& lista_) {
    fuggoseg_torol();
    for (const auto& d : lista_) fuggoseg_felvesz(d.bal, d.jobb);
}

// The closure as a set equals the plain scan's, which keeps the order and repeats of the passes;
// lezar keeps a's different entries first, in their order.
void egyezik(const lista& ered, const lista& a, const lista& vart, const std::string& mi) {
    lista eleje;
    for (int x : a)
        if (!egyszeru_van(eleje, x)) eleje.push_back(x);
    // std::equal reads as many entries of ered as eleje has, so a shorter ered has to end the
    // check here.
    ASSERT_GE(ered.size(), eleje.size()) << mi;
    EXPECT_TRUE(std::equal(eleje.begin(), eleje.end(), ered.begin())) << mi;
    lista r = ered, v = vart;
    std::sort(r.begin(), r.end());
    std::sort(v.begin(), v.end());
    // Only vart loses its repeats, so an entry that lezar gives twice makes the comparison fail.
    v.erase(std::unique(v.begin(), v.end()), v.end());
    EXPECT_EQ(r, v) << mi;
}

TEST(Lezar, TheClosure) {
    // A = 1, B = 2, C = 3, D = 4.
    struct eset {
        const char* mi;
        std::vector<fugg> fuggosegek;
        lista a, vart;
    } esetek[] = {
        {"no dependencies", {}, {2, 1, 2}, {2, 1}},
        {"empty start", {{{1}, {2}}}, {}, {}},
        {"in one pass", {{{1}, {2}}, {{2}, {3}}}, {1}, {1, 2, 3}},
        {"over two passes", {{{2}, {3}}, {{1}, {2}}}, {1}, {1, 2, 3}},
        {"right side already in", {{{1}, {1}}, {{1}, {2}}}, {1}, {1, 2}},
        {"needs the whole left side", {{{1, 2}, {3}}, {{1}, {4}}}, {1}, {1, 4}},
        {"left side covered later", {{{1}, {2}}, {{3, 2}, {4}}, {{1}, {3}}}, {1}, {1, 2, 3, 4}},
        {"covered by a later one", {{{3}, {4}}, {{1}, {2}}, {{2}, {3}}}, {1}, {1, 2, 3, 4}},
        {"repeats in a right side", {{{1}, {2, 2, 1}}}, {1}, {1, 2}},
        {"repeats in a left side", {{{1, 1, 2}, {3}}, {{1}, {2}}}, {1}, {1, 2, 3}},
        {"-1 passes through", {{{1}, {-1}}, {{-1}, {2}}}, {1}, {1, -1, 2}},
        {"-1 in the start", {{{-1}, {3}}}, {-1, 1}, {-1, 1, 3}},
    };
    for (const auto& e : esetek) {
        torol();
        fuggosegek(e.fuggosegek);
        // No case holds a 9, so the comparison fails unless lezar drops what ered held before the
        // call.
        lista ered = {9};
        jelolo benne;
        lezar(ered, benne, e.a);
        egyezik(ered, e.a, e.vart, e.mi);
        ASSERT_EQ(egyszeru_lezar(e.a).size() >= ered.size(), true) << e.mi;
        // 5 is one past the largest number in the cases and must stay unmarked; -1 is looked up
        // like any other entry.
        for (int x = -1; x <= 5; ++x) EXPECT_EQ(jelolo_jelolt(benne, x), egyszeru_van(e.vart, x)) << e.mi << ", " << x;
    }
}

// Random dependency lists, several closures in a row on each: the watches that one call moves
// must serve the next.
TEST(Lezar, MatchesThePlainScan) {
    std::mt19937 vel(11);
    auto veletlen = [&](int legfeljebb) {
        lista l(1 + vel() % legfeljebb);
        // Draws 1 to 12, and the next loop turns 12 into -1, so -1 is about as frequent as each of
        // the numbers 1 to 11.
        for (int& x : l) x = (int)(vel() % 12) + 1;
        for (int& x : l)
            if (x == 12) x = -1;
        return l;
    };
    // One benne serves all the rounds, so marks left by one closure must not show in the next.
    jelolo benne;
    for (int futam = 0; futam < 500; ++futam) {
        torol();
        int n = (int)(vel() % 30);
        for (int k = 0; k < n; ++k) fuggoseg_felvesz(veletlen(3), veletlen(3));
        for (int proba = 0; proba < 5; ++proba) {
            lista a = veletlen(4), ered;
            lezar(ered, benne, a);
            egyezik(ered, a, egyszeru_lezar(a), "round " + std::to_string(futam));
        }
    }
}

}  // namespace
