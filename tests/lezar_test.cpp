// The closure lezar: its order, its passes, and -1.

#include "engine/lezar.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/motor.h"
#include "model/fuggoseg.h"
#include "tests/egyszeru.h"
#include "tests/tolt.h"

namespace {

struct fugg {
    lista bal, jobb;
};

void fuggosegek(const std::vector<fugg>& lista_) {
    fuggoseg_torol();
    for (const auto& d : lista_) fuggoseg_felvesz(d.bal, d.jobb);
}

TEST(Lezar, OrderOfTheResult) {
    // A = 1, B = 2, C = 3, D = 4.
    struct eset {
        const char* mi;
        std::vector<fugg> fuggosegek;
        lista a, vart;
    } esetek[] = {
        {"no dependencies", {}, {2, 1, 2}, {2, 1, 2}},
        {"empty start", {{{1}, {2}}}, {}, {}},
        {"in one pass", {{{1}, {2}}, {{2}, {3}}}, {1}, {1, 2, 3}},
        {"over two passes", {{{2}, {3}}, {{1}, {2}}}, {1}, {1, 2, 3}},
        {"right side already in", {{{1}, {1}}, {{1}, {2}}}, {1}, {1, 2}},
        {"applied in dependency order", {{{1}, {4}}, {{1}, {3, 2}}}, {1}, {1, 4, 3, 2}},
        {"needs the whole left side", {{{1, 2}, {3}}, {{1}, {4}}}, {1}, {1, 4}},
        {"left side covered later in the pass", {{{1}, {2}}, {{3, 2}, {4}}, {{1}, {3}}}, {1}, {1, 2, 3, 4}},
        {"repeats in a right side", {{{1}, {2, 2, 1}}}, {1}, {1, 2, 2}},
        {"-1 passes through", {{{1}, {-1}}, {{-1}, {2}}}, {1}, {1, -1, 2}},
        {"-1 in the start", {{{-1}, {3}}}, {-1, 1}, {-1, 1, 3}},
    };
    for (const auto& e : esetek) {
        motor_torol();
        fuggosegek(e.fuggosegek);
        lista ered = {9};
        lezar(ered, e.a);
        EXPECT_EQ(ered, e.vart) << e.mi;
    }
}

TEST(Lezar, MatchesThePlainScan) {
    std::mt19937 vel(11);
    auto veletlen = [&](int legfeljebb) {
        lista l(1 + vel() % legfeljebb);
        for (int& x : l) x = (int)(vel() % 12) + 1;
        for (int& x : l)
            if (x == 12) x = -1;
        return l;
    };
    for (int kor = 0; kor < 500; ++kor) {
        motor_torol();
        int n = (int)(vel() % 30);
        for (int k = 0; k < n; ++k) fuggoseg_felvesz(veletlen(3), veletlen(3));
        for (int proba = 0; proba < 5; ++proba) {
            lista a = veletlen(4), ered;
            lezar(ered, a);
            ASSERT_EQ(ered, egyszeru_lezar(a)) << "round " << kor;
        }
    }
}

}  // namespace
