// The bound of the test's work: every input the tests make is held to it, and every hard shape,
// doubled, at most a little more than doubles it.

#include "engine/bejaras.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

#include "bench/alakzat.h"
#include "driver/magyarazat.h"
#include "engine/fo_e.h"
#include "model/fuggoseg.h"
#include "model/tabla.h"
#include "tests/tablaig.h"

namespace {

// The bound's factor: each term of the bound stands for a few kinds of elementary steps.
constexpr double szorzo = 8;

// The work of the test on bemenet, plain or explained, checked against the bound.
std::size_t munkaja(const std::string& bemenet, bool magyaraz, const std::string& mi) {
    verdiktje(bemenet);
    fo_e_munka m = fo_e_mennyi();
    if (magyaraz) {
        std::ostringstream ki;
        magyarazat_ir(ki);
        m = fo_e_mennyi();
    }
    EXPECT_LE((double)m.lepesek, szorzo * m.korlat) << mi << (magyaraz ? ", explained" : "");
    return m.lepesek;
}

TEST(Bejaras, EveryEndToEndInputWithinTheBound) {
    int db = 0;
    e2e_bemenetek([&](const std::string& nev, const std::string& be) {
        for (bool magyaraz : {false, true}) munkaja(be, magyaraz, nev);
        ++db;
    });
    EXPECT_GT(db, 20);
}

TEST(Bejaras, GeneratedInputsWithinTheBound) {
    std::mt19937 vel(17);
    auto egy = [&](int h) { return (int)(vel() % (unsigned)h); };
    for (int futam = 0; futam < 400; ++futam) {
        int n = 2 + egy(30), m = egy(12), d = egy(40);
        std::string be;
        for (int j = 0; j < m; ++j) {
            for (int i = 0, w = 1 + egy(6); i < w; ++i) be += (i ? ",a" : "a") + std::to_string(egy(n));
            be += "\n";
        }
        be += "\n";
        for (int k = 0; k < d; ++k) {
            for (int i = 0, w = 1 + egy(3); i < w; ++i) be += (i ? ",a" : "a") + std::to_string(egy(n + 2));
            be += "->";
            for (int i = 0, w = 1 + egy(3); i < w; ++i) be += (i ? ",a" : "a") + std::to_string(egy(n + 2));
            be += "\n";
        }
        for (bool magyaraz : {false, true}) munkaja(be, magyaraz, be);
    }
}

// Doubling a shape at most a little more than doubles the work, plain and explained, and the work
// stays within 4 N log2 N of the input's N entries: a test whose work grew with the square of some
// part of the input would fail here, whatever the shape, at the first size past a few hundred.
// Explained, lostwalks is the exception: each of its n lost dependencies ends with its own Z, a
// different stretch of the chain, which its walk takes whole from the next one's and names.
TEST(Bejaras, HardShapesGrowInProportion) {
    for (const char* fajta : {"chain", "chainback", "steps", "lostwalks", "cycle", "chainrows", "keyall", "keyeach", "keypair", "star", "hub",
                              "wideleft", "widerow", "wideone", "keywide", "widepairs", "pairchain", "lostkeys"})
        for (bool magyaraz : {false, true}) {
            if (magyaraz && std::string(fajta) == "lostwalks") continue;
            std::size_t elozo = 0;
            for (long n : {500L, 1000L, 2000L}) {
                std::size_t w = munkaja(alakzat(fajta, n, n / 2), magyaraz, std::string(fajta) + " " + std::to_string(n));
                double N = (double)(tabla.sorok.elemek.size() + baltomb.elemek.size() + jobbtomb.elemek.size());
                EXPECT_LE((double)w, 4 * N * std::log2(N + 2)) << fajta << " " << n << (magyaraz ? ", explained" : "");
                if (elozo) { EXPECT_LE((double)w, 2.3 * (double)elozo) << fajta << " " << n << (magyaraz ? ", explained" : ""); }
                elozo = w;
            }
        }
}

// A random input whose Zs grow with it costs more than its size, but stays within the bound.
TEST(Bejaras, RandomWideInputWithinTheBound) {
    for (bool magyaraz : {false, true}) munkaja(alakzat("randomwide", 600, 3), magyaraz, "randomwide 600");
}

// Every dependency's verdict, with and without each lost one's own Z, on inputs where almost
// every name reaches every other: most walks are lost and end where earlier ones ended, and the
// rows' parts lie in closures that other walks made whole, so the work stays within a few times
// the input's entries and the lost walks' Zs, which the document lists.
TEST(Bejaras, EveryVerdictOnDenseInputsWithinTheInputAndItsZs) {
    for (long mag : {2L, 3L, 4L, 5L})
        for (long n : {2500L, 5000L, 10000L}) {
            verdiktje(alakzat("randomdense", n, mag));
            double zk = 0;
            for (bool zvel : {true, false}) {
                int vesztett = 0;
                fo_e_magyaraz([&](int, const nyom& m) {
                    vesztett += !m.megorzott;
                    if (zvel) zk += (double)m.z.size();
                }, false, zvel);
                fo_e_munka m = fo_e_mennyi();
                std::string mi = "randomdense " + std::to_string(n) + " " + std::to_string(mag) + (zvel ? ", Z" : "");
                EXPECT_LE((double)m.lepesek, szorzo * m.korlat) << mi;
                double N = (double)(tabla.sorok.elemek.size() + baltomb.elemek.size() + jobbtomb.elemek.size());
                EXPECT_LE((double)m.lepesek, szorzo * (N * std::log2(N + 2) + zk)) << mi;
                if (mag == 2) { EXPECT_GT(vesztett, n / 5) << mi; }
            }
        }
}

// Lost walks whose Z stays small, each meeting a row W_j,X_j whose W_j only U gives, while X_j
// leads down a long chain of subschemas of one attribute each: nothing down the chain leads back
// to W_j, so the row's context stops at the chain's start instead of walking it in every walk.
// The chain's subschemas come first, so that the search for the parts finishes them first.
TEST(Bejaras, AContextStopsWhereNothingLeadsBackToItsRow) {
    for (long n : {500L, 2000L}) {
        std::string be;
        for (long i = 0; i <= n; ++i) be += "A" + std::to_string(i) + "\n";
        for (long j = 0; j < n; ++j) be += "W" + std::to_string(j) + ",X" + std::to_string(j) + "\n";
        be += "Y\nU\n\n";
        for (long i = 0; i < n; ++i) be += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
        for (long j = 0; j < n; ++j)
            be += "X" + std::to_string(j) + "->A0\nX" + std::to_string(j) + "->Y\nU->W" + std::to_string(j) + "\n";
        verdiktje(be);
        fo_e_magyaraz([](int, const nyom&) {}, false, true);
        fo_e_munka m = fo_e_mennyi();
        double N = (double)(tabla.sorok.elemek.size() + baltomb.elemek.size() + jobbtomb.elemek.size());
        EXPECT_LE((double)m.lepesek, 64 * N) << n;
    }
}

// Walks X_j -> H,Q that each meet a wide row A1..Am,B whose part A1..Am joined Z at once, through
// H -> A1..Am, where every attribute of the part but Am has one kept closure, A1..A(m-1) reaching
// one another, that lacks only Am: looking for a kept closure that holds the part stops within
// twice the part, so each walk costs a few times m, its context walking the circle once; checking
// the part against the closure of each of its attributes would cost m squared a walk.
TEST(Bejaras, AWidePartIsCheckedAgainstKeptClosuresWithinTwiceItsSize) {
    const long walks = 40;
    for (long m : {400L, 1600L}) {
        std::string v, a, be;
        for (long j = 0; j < walks; ++j) v += "X" + std::to_string(j) + ",";
        for (long i = 1; i <= m; ++i) a += (i > 1 ? ",A" : "A") + std::to_string(i);
        be = v + "H," + a + "\n" + a + ",B\nQ\n\nQ->B\n";
        for (long i = 1; i < m - 1; ++i) be += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
        be += "A" + std::to_string(m - 1) + "->A1\nH->" + a + "\n";
        for (long j = 0; j < walks; ++j) be += "X" + std::to_string(j) + "->H,Q\n";
        verdiktje(be);
        fo_e_magyaraz([](int, const nyom&) {}, false, true);
        fo_e_munka mm = fo_e_mennyi();
        EXPECT_LE((double)mm.lepesek, szorzo * mm.korlat) << m;
        EXPECT_LE(mm.lepesek, (std::size_t)(64 * walks * m)) << m;
    }
}

}  // namespace
