// Index-list operations: unio, metszet and reszhalmaza, against their plain forms.

#include "engine/lista.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/egyszeru.h"
#include "tests/tablaig.h"

namespace {

TEST(Unio, ResultAndWhetherItAdded) {
    struct eset {
        lista a, b, vart;
        bool adott;
    } esetek[] = {
        {{}, {}, {}, false},
        {{}, {2, 2}, {2, 2}, true},
        {{1, 2}, {}, {1, 2}, false},
        {{1, 2}, {2, 3}, {1, 2, 3}, true},
        {{1, 2}, {2, 1}, {1, 2}, false},
        // Membership is tested against a alone, so b's repeats are all appended.
        {{1}, {3, 3}, {1, 3, 3}, true},
        {{2, 2, 1}, {1, 2}, {2, 2, 1}, false},
        {{3}, {-1, 1, -1}, {3, -1, 1, -1}, true},
        {{-1}, {-1}, {-1}, false},
    };
    for (const auto& e : esetek) {
        lista z = e.a;
        jelolo zben = egyszeru_jelolo(e.a);
        EXPECT_EQ(unio(z, zben, e.b), e.adott);
        EXPECT_EQ(z, e.vart);
        // The marker follows the list: a second union of the same b adds nothing.
        EXPECT_FALSE(unio(z, zben, e.b));
        for (int x : e.vart) EXPECT_TRUE(jelolo_jelolt(zben, x));
    }
}

TEST(Metszet, IncreasingColumnsOfTheRow) {
    // A = 1, B = 2, C = 3, D = 4; row 2 holds A, C and row 3 holds B, C, D.
    tablaig("A,B,C,D\nA,C\nD,B,C\n\n");
    struct eset {
        lista a;
        int sor;
        lista vart;
    } esetek[] = {
        {{}, 2, {}},
        {{3, 1, -1}, 2, {1, 3}},
        {{3, 3, 1, 1}, 2, {1, 3}},
        {{3}, 1, {3}},
        {{2, 4}, 2, {}},
        {{4, 3, 2, 1}, 3, {2, 3, 4}},
        {{4, -1, 2}, 1, {2, 4}},
        {{-1}, 3, {}},
        // Row 4 is the labelled row after the last subschema: none of its cells is "0".
        {{1, 2, 3, 4}, 4, {}},
        {{1, 2, 3, 4}, 0, {}},
    };
    for (const auto& e : esetek) {
        lista ered = {9};
        metszet(ered, e.a, egyszeru_jelolo(e.a), e.sor);
        EXPECT_EQ(ered, e.vart) << "row " << e.sor;
    }
}

TEST(Metszet, HeaderCellNamedZero) {
    tablaig("A,0\n\n");
    lista ered;
    metszet(ered, {2, 1}, egyszeru_jelolo({2, 1}), 0);
    EXPECT_EQ(ered, (lista{2}));
}

TEST(Reszhalmaza, EveryEntryFound) {
    struct eset {
        lista a, b;
        bool vart;
    } esetek[] = {
        {{}, {}, true},
        {{}, {1}, true},
        {{2}, {}, false},
        {{-1}, {1, -1}, true},
        {{1, 1, 2}, {2, 1}, true},
        {{1, 3}, {1, 2}, false},
        {{-1}, {1}, false},
    };
    for (const auto& e : esetek) EXPECT_EQ(reszhalmaza(e.a, egyszeru_jelolo(e.b)), e.vart);
}

// The operations against their plain forms on random lists, many calls in a row on the same
// markers, so that marks left over from one call would show in the next. The lists are short and
// long against the rows, so that metszet walks the row in some calls and the list in others.
TEST(Lista, MatchesThePlainForms) {
    tablaig("1,3,5,7,9,11\n2,3,4,12,30\n1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\n\n");
    std::mt19937 vel(7);
    auto veletlen = [&] {
        lista l(vel() % (vel() % 4 ? 8 : 40));
        for (int& x : l) x = (int)(vel() % 24) - 1;
        l.erase(std::remove(l.begin(), l.end(), 0), l.end());
        return l;
    };
    jelolo zben, bben;
    for (int futam = 0; futam < 3000; ++futam) {
        lista a = veletlen(), b = veletlen();
        jelolo_urit(zben);
        for (int x : a) jelolo_jelol(zben, x);
        bool vart_adott = false;
        lista vart = egyszeru_unio(a, b, vart_adott), z = a;
        EXPECT_EQ(unio(z, zben, b), vart_adott);
        EXPECT_EQ(z, vart);
        jelolo_urit(bben);
        for (int x : b) jelolo_jelol(bben, x);
        EXPECT_EQ(reszhalmaza(a, bben), egyszeru_reszhalmaza(a, b));
        int sor = 1 + (int)(vel() % 3);
        lista ered = {9};
        metszet(ered, b, bben, sor);
        EXPECT_EQ(ered, egyszeru_metszet(b, sor)) << "row " << sor;
    }
}

}  // namespace
