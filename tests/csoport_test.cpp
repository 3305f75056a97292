// The left sides as sets: the closures' index of each one's different entries, and the groups of
// dependencies that share one, short and long.

#include "engine/csoport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kornyezet.h"
#include "model/fuggoseg.h"
#include "tests/tablaig.h"

namespace {

struct fugg {
    lista bal, jobb;
};

// A = 1, B = 2, C = 3, D = 4.
void betolt(const std::vector<fugg>& fuggok) {
    tablaig("A,B,C,D\n\n");
    for (const auto& d : fuggok) fuggoseg_felvesz(d.bal, d.jobb);
}

// n entries, a, b, c, a, b, c, ... of those given.
lista ismetelve(const lista& elemek, std::size_t n) {
    lista ki;
    for (std::size_t i = 0; i < n; ++i) ki.push_back(elemek[i % elemek.size()]);
    return ki;
}

// The index holds each left side's different entries in their first order; it keeps a copy of
// its own only when some left side repeats an entry, and then of the different entries alone.
TEST(Kornyezet, EachLeftSidesDifferentEntriesCopiedOnlyWhenOneRepeats) {
    struct eset {
        const char* mi;
        std::vector<fugg> fuggok;
        std::vector<lista> vart;
        bool sajat;
    } esetek[] = {
        {"no dependencies", {}, {}, false},
        {"none repeats", {{{1, 2}, {3}}, {{2}, {1}}, {{4, 3, 1}, {2}}}, {{1, 2}, {2}, {4, 3, 1}}, false},
        {"one repeats", {{{1, 2}, {3}}, {{1, 1, 2, 1}, {3}}, {{3}, {4}}}, {{1, 2}, {1, 2}, {3}}, true},
        {"-1 twice", {{{-1, 2, -1}, {3}}}, {{-1, 2}}, true},
        {"a long side of one name", {{ismetelve({1}, 5000), {2}}, {{2}, {3}}}, {{1}, {2}}, true},
    };
    for (const auto& e : esetek) {
        betolt(e.fuggok);
        const kornyezet_index& ix = kornyezet_epit();
        for (int k = 0; k < fuggszam; ++k) {
            lista bal(ix.bal + ix.balkezd[(std::size_t)k], ix.bal + ix.balkezd[(std::size_t)k + 1]);
            EXPECT_EQ(bal, e.vart[(std::size_t)k]) << e.mi << ", dependency " << k;
        }
        std::size_t kulonbozo = 0;
        for (const auto& v : e.vart) kulonbozo += v.size();
        EXPECT_EQ(!ix.sajat_bal.empty(), e.sajat) << e.mi;
        if (e.sajat) {
            EXPECT_EQ(ix.sajat_bal.size(), kulonbozo) << e.mi;
        }
    }
}

// Dependencies share a group exactly when their left sides name the same set, however long and
// however often a name repeats; a long side's set is found without a copy of the whole side.
TEST(Csoport, GroupsLeftSidesAsSetsShortAndLong) {
    std::vector<fugg> fuggok = {
        {{1, 2}, {3}},                      // 0
        {{2, 1}, {4}},                      // 1: the same set
        {ismetelve({1, 2}, 5001), {3}},     // 2: the same set, long
        {{1}, {2}},                         // 3
        {ismetelve({1}, 6000), {3}},        // 4: A alone, long
        {ismetelve({3, 2, 1}, 7000), {4}},  // 5
        {{1, 3, 2}, {1}},                   // 6: 5's set
        {ismetelve({1, 2, 4}, 5000), {3}},  // 7: another set
    };
    betolt(fuggok);
    csoportok cs;
    csoportosit(cs);
    // Each dependency's group, from the groups' lists; the groups are numbered in the order of
    // their first dependencies, which the test's order of walks relies on.
    std::vector<int> csoportja(fuggok.size(), -1);
    ASSERT_EQ(cs.kezdet.back(), (int)fuggok.size());
    for (std::size_t g = 0; g + 1 < cs.kezdet.size(); ++g) {
        if (g > 0) {
            EXPECT_LT(csoport_elso(cs, (int)g - 1), csoport_elso(cs, (int)g)) << g;
        }
        for (int j = cs.kezdet[g]; j < cs.kezdet[g + 1]; ++j) {
            if (j > cs.kezdet[g]) {
                EXPECT_LT(cs.fuggok[(std::size_t)j - 1], cs.fuggok[(std::size_t)j]) << g;
            }
            csoportja[(std::size_t)cs.fuggok[(std::size_t)j]] = (int)g;
        }
    }
    std::vector<std::vector<int>> egyutt = {{0, 1, 2}, {3, 4}, {5, 6}, {7}};
    for (std::size_t i = 0; i < egyutt.size(); ++i)
        for (std::size_t j = 0; j < egyutt.size(); ++j)
            for (int k : egyutt[i])
                for (int m : egyutt[j])
                    EXPECT_EQ(csoportja[(std::size_t)k] == csoportja[(std::size_t)m], i == j) << k << " and " << m;
    EXPECT_EQ(cs.egyes[1], csoportja[3]);

    struct eset {
        int k;
        lista vart;
    } esetek[] = {{2, {1, 2}}, {4, {1}}, {5, {1, 2, 3}}, {6, {1, 2, 3}}, {7, {1, 2, 4}}};
    jelolo latott;
    for (const auto& e : esetek) {
        lista bal;
        csoport_bal(e.k, bal, latott);
        EXPECT_EQ(bal, e.vart) << e.k;
        EXPECT_LT(bal.capacity(), (std::size_t)4096) << e.k;
    }
}

}  // namespace
