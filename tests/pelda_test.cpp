// The example of a lost dependency: the Z it is built on, and its two properties.

#include "driver/pelda.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "engine/fo_e.h"
#include "model/fuggoseg.h"
#include "model/tabla.h"
#include "tests/egyszeru.h"
#include "tests/tablaig.h"

namespace {

// On generated inputs, every lost dependency's Z gives an example: two tuples equal on Z alone
// are allowed by each subschema (the closure of its part of Z, within it, stays in Z) and break
// the dependency (Z holds X and lacks an entry of Y), and Z is the one that X's own test ends with.
TEST(Pelda, EveryLostDependencysZGivesAnExample) {
    std::mt19937 vel(13);
    auto egy = [&](int h) { return (int)(vel() % (unsigned)h); };
    int vesztett = 0;
    for (int futam = 0; futam < 1500; ++futam) {
        int n = 1 + egy(8), m = 1 + egy(5), d = 1 + egy(8);
        std::string be = veletlen_bemenet(vel, n, m, d, 10);
        verdiktje(be);
        fo_e_magyaraz([&](int k, const nyom& ny) {
            if (ny.megorzott) return;
            ++vesztett;
            const lista& z = ny.z;
            ASSERT_TRUE(egyszeru_reszhalmaza(baltomb[k], z)) << be << k;
            ASSERT_FALSE(egyszeru_reszhalmaza(jobbtomb[k], z)) << be << k;
            for (int i = 1; i < xmax; ++i)
                ASSERT_TRUE(egyszeru_reszhalmaza(egyszeru_metszet(egyszeru_lezar(egyszeru_metszet(z, i)), i), z)) << be << k << " row " << i;
            ASSERT_LT(ny.zartban, 0) << be << k;
            lista vart = egyszeru_z(baltomb[k]);
            EXPECT_TRUE(egyszeru_reszhalmaza(vart, z) && egyszeru_reszhalmaza(z, vart)) << be << k;
            lista hiany;
            for (int y : jobbtomb[k])
                if (!egyszeru_reszhalmaza({y}, vart) && !egyszeru_reszhalmaza({y}, hiany)) hiany.push_back(y);
            EXPECT_EQ(ny.hianyzo, hiany) << be << k;
        }, true, true);
    }
    EXPECT_GT(vesztett, 500);
}

TEST(Pelda, ShowsTheTuplesAndEverySubschema) {
    verdiktje("A,B\nA,C\n\nB->C\n");
    std::ostringstream ki;
    pelda_tar tar;
    fo_e_magyaraz([&](int k, const nyom& ny) { pelda_ir(ki, k, ny, {}, tar); }, true, true);
    EXPECT_EQ(ki.str(),
              "  why it matters: two tuples that agree on Z alone, and differ everywhere else, satisfy every\n"
              "  dependency that a subschema can check by itself, yet together break dependency 1\n"
              "       A  B  C\n"
              "    t1 x1 x1 x1\n"
              "    t2 x2 x1 x2\n"
              "          =\n"
              "  subschema 1: they agree on {B}, whose closure reaches {B} in it, all in Z: it holds\n"
              "  subschema 2: they agree on {}, whose closure reaches {} in it, all in Z: it holds\n"
              "  together they break it: they agree on its left side and differ on what Z lacks\n");
}

// Lost dependencies that end with one Z close each subschema's part of it once, not once each:
// n copies of a lost dependency cost the subschemas' closures, not n times them.
TEST(Pelda, OneZsPartsAreClosedOnce) {
    for (int n : {1, 10, 1000}) {
        std::string be = "A,B,C\nC,D\nD,E\n\n";
        for (int i = 0; i < n; ++i) be += "A,B->E\n";
        verdiktje(be);
        std::ostringstream ki;
        pelda_tar tar;
        int vesztett = 0;
        fo_e_magyaraz([&](int k, const nyom& ny) {
            if (ny.megorzott) return;
            pelda_ir(ki, k, ny, {}, tar);
            ++vesztett;
        }, true, true);
        EXPECT_EQ(vesztett, n);
        EXPECT_EQ(tar.lezarasok, 3u) << n;
    }
}

}  // namespace
