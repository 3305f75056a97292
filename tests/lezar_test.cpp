// The closure lezar: its order, its passes, -1, and where it may stop early.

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
    ASSERT_GE(ered.size(), eleje.size()) << mi;
    EXPECT_TRUE(std::equal(eleje.begin(), eleje.end(), ered.begin())) << mi;
    lista r = ered, v = vart;
    std::sort(r.begin(), r.end());
    std::sort(v.begin(), v.end());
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
        lista ered = {9};
        jelolo benne;
        EXPECT_TRUE(lezar(ered, benne, e.a)) << e.mi;
        egyezik(ered, e.a, e.vart, e.mi);
        ASSERT_EQ(egyszeru_lezar(e.a).size() >= ered.size(), true) << e.mi;
        for (int x = -1; x <= 5; ++x) EXPECT_EQ(jelolo_jelolt(benne, x), egyszeru_van(e.vart, x)) << e.mi << ", " << x;
    }
}

// Random dependency lists, several closures in a row on each: the watches that one call moves
// must serve the next.
TEST(Lezar, MatchesThePlainScan) {
    std::mt19937 vel(11);
    auto veletlen = [&](int legfeljebb) {
        lista l(1 + vel() % legfeljebb);
        for (int& x : l) x = (int)(vel() % 12) + 1;
        for (int& x : l)
            if (x == 12) x = -1;
        return l;
    };
    jelolo benne;
    for (int kor = 0; kor < 500; ++kor) {
        torol();
        int n = (int)(vel() % 30);
        for (int k = 0; k < n; ++k) fuggoseg_felvesz(veletlen(3), veletlen(3));
        for (int proba = 0; proba < 5; ++proba) {
            lista a = veletlen(4), ered;
            lezar(ered, benne, a);
            egyezik(ered, a, egyszeru_lezar(a), "round " + std::to_string(kor));
        }
    }
}

// A closure with a stop: it stops as soon as the row is whole, or the wanted entries are all in;
// past its work limit it is finished.
TEST(Lezar, StopsOnceTheRowOrTheWantedAreReached) {
    // Row 1 holds A = 1, B = 2, C = 3; row 2 holds D = 4, E = 5.
    tablaig("A,B,C\nD,E\n\n");
    fuggosegek({{{1}, {2}}, {{2}, {4}}, {{4}, {3}}, {{3}, {5}}});
    jelolo benne, cel, megvan;
    lista ered;
    lezar_hatar sor;
    sor.sor = 1;
    sor.sorhiany = 2;  // B and C
    EXPECT_FALSE(lezar(ered, benne, {1}, &sor));
    EXPECT_EQ(ered, (lista{1, 2, 4, 3}));
    EXPECT_FALSE(jelolo_jelolt(benne, 5));

    jelolo_jelol(cel, 4);
    jelolo_jelol(cel, 1);
    jelolo_jelol(megvan, 1);  // A is wanted but held already: only D counts
    lezar_hatar keres;
    keres.cel = &cel;
    keres.megvan = &megvan;
    keres.celhiany = 1;
    EXPECT_FALSE(lezar(ered, benne, {1}, &keres));
    EXPECT_EQ(ered, (lista{1, 2, 4}));
    EXPECT_FALSE(jelolo_jelolt(benne, 3));

    lezar_hatar dragan = sor;
    dragan.kuszob = 0;  // any work is past it: the closure is finished
    dragan.munka = 99;
    EXPECT_TRUE(lezar(ered, benne, {1}, &dragan));
    EXPECT_EQ(ered, (lista{1, 2, 4, 3, 5}));
    EXPECT_GT(dragan.munka, 0u);
    EXPECT_LT(dragan.munka, 99u);
}

// Generated closures with random stops against the plain scan: a stopped one holds part of the
// closure and has reached its stop, a whole one is the whole closure.
TEST(Lezar, AStoppedClosureIsPartOfTheWhole) {
    std::mt19937 vel(23);
    auto egy = [&](int h) { return (int)(vel() % (unsigned)h); };
    int megallt = 0;
    jelolo benne, cel, megvan;
    for (int kor = 0; kor < 400; ++kor) {
        std::string be;
        for (int j = 0, m = 1 + egy(4); j < m; ++j) {
            for (int i = 0, w = 1 + egy(4); i < w; ++i) be += (i ? ",a" : "a") + std::to_string(egy(10));
            be += "\n";
        }
        tablaig(be + "\n");
        for (int k = 0, d = egy(25); k < d; ++k) {
            lista bal, jobb;
            for (int i = 0, w = 1 + egy(2); i < w; ++i) bal.push_back(1 + egy(ymax - 1 > 0 ? ymax - 1 : 1));
            for (int i = 0, w = 1 + egy(2); i < w; ++i) jobb.push_back(1 + egy(ymax - 1 > 0 ? ymax - 1 : 1));
            fuggoseg_felvesz(bal, jobb);
        }
        for (int proba = 0; proba < 4; ++proba) {
            int i = 1 + egy(xmax > 1 ? xmax - 1 : 1);
            lista a = egyszeru_metszet({1 + egy(ymax), 1 + egy(ymax)}, i);
            lista egesz = egyszeru_lezar(a);
            lezar_hatar h;
            h.sor = i;
            h.sorhiany = tabla.sorok[i].size() - a.size();
            jelolo_urit(cel);
            jelolo_urit(megvan);
            if (egy(2)) {
                int y = 1 + egy(ymax > 1 ? ymax - 1 : 1);
                jelolo_jelol(cel, y);
                h.cel = &cel;
                h.megvan = &megvan;
                h.celhiany = egyszeru_van(a, y) ? 0 : 1;
            }
            lista ered;
            bool teljes = lezar(ered, benne, a, &h);
            for (int x : ered) ASSERT_TRUE(egyszeru_van(egesz, x)) << be;
            if (teljes) {
                egyezik(ered, a, egesz, be);
            } else {
                ++megallt;
                ASSERT_TRUE(h.sorhiany == 0 || (h.cel && h.celhiany == 0)) << be;
            }
        }
    }
    EXPECT_GT(megallt, 50);
}

}  // namespace
