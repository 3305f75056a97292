// Index-list operations: unio, metszet and reszhalmaza.

#include "engine/lista.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/tolt.h"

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
        lista ered = {9, 9, 9};
        EXPECT_EQ(unio(ered, e.a, e.b), e.adott);
        EXPECT_EQ(ered, e.vart);
    }
}

TEST(Metszet, IncreasingColumnsOfTheRow) {
    // A = 1, B = 2, C = 3, D = 4; row 2 holds A, C and row 3 holds B, C, D.
    tolt("A,B,C,D\nA,C\nD,B,C\n\n");
    struct eset {
        lista a;
        int sor;
        lista vart;
    } esetek[] = {
        {{}, 2, {}},
        {{3, 1, -1}, 2, {1, 3}},
        {{3, 3, 1, 1}, 2, {1, 3}},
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
        metszet(ered, e.a, e.sor);
        EXPECT_EQ(ered, e.vart) << "row " << e.sor;
    }
}

TEST(Metszet, HeaderCellNamedZero) {
    tolt("A,0\n\n");
    lista ered;
    metszet(ered, {2, 1}, 0);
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
    for (const auto& e : esetek) EXPECT_EQ(reszhalmaza(e.a, e.b), e.vart);
}

// The operations against plain nested scans on random lists, many calls in a row, so that marks
// left over from one call would show in the next.
TEST(Lista, MatchesNestedScans) {
    tolt("1,3,5,7,9,11\n2,3,4,12,30\n\n");
    std::mt19937 vel(7);
    auto veletlen = [&] {
        lista l(vel() % 8);
        for (int& x : l) x = (int)(vel() % 14) - 1;
        l.erase(std::remove(l.begin(), l.end(), 0), l.end());
        return l;
    };
    auto van = [](const lista& l, int x) { return std::find(l.begin(), l.end(), x) != l.end(); };
    for (int kor = 0; kor < 2000; ++kor) {
        lista a = veletlen(), b = veletlen(), ered;
        lista vart = a;
        for (int x : b)
            if (!van(a, x)) vart.push_back(x);
        EXPECT_EQ(unio(ered, a, b), vart.size() > a.size());
        EXPECT_EQ(ered, vart);
        EXPECT_EQ(reszhalmaza(a, b), std::all_of(a.begin(), a.end(), [&](int x) { return van(b, x); }));
        int sor = 1 + (int)(vel() % 2);
        vart.clear();
        for (int c = 1; c < ymax; ++c)
            if (tabla_cella(sor, c) == "0" && van(a, c)) vart.push_back(c);
        metszet(ered, a, sor);
        EXPECT_EQ(ered, vart);
        // The same restriction of a as a set in increasing order, short or much longer than the row.
        lista rendezett = a;
        if (kor % 2) rendezett.insert(rendezett.end(), {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50});
        std::sort(rendezett.begin(), rendezett.end());
        rendezett.erase(std::unique(rendezett.begin(), rendezett.end()), rendezett.end());
        metszet(vart, rendezett, sor);
        lista_metszet_rendezett(ered, rendezett, sor);
        EXPECT_EQ(ered, vart);
    }
}

}  // namespace
