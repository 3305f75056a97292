// Test helpers: a fresh run with the given input bytes, loaded as far as the table, or tested; a
// file's bytes; the end-to-end cases' inputs; a small generated input.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

#include "driver/uzenet.h"
#include "engine/fo_e.h"
#include "model/allapot.h"
#include "model/olvaso.h"
#include "model/tabla.h"

// Loads bemenet as far as the table, as the run's input in.txt.
inline void tablaig(const std::string& bemenet) {
    allapot_kezd("in.txt", "");
    hibajel hiba;
    ASSERT_TRUE(allapot_tolt(bemenet, hiba)) << uzenet_szoveg(hiba);
}

// Loads bemenet, reads its dependencies and tests them; returns the verdict, failing the test
// when the input cannot be read.
inline bool verdiktje(const std::string& bemenet) {
    tablaig(bemenet);
    std::ostringstream konzol;
    hibajel hiba;
    bool orzo = false;
    EXPECT_TRUE(fo_e(konzol, orzo, hiba)) << uzenet_szoveg(hiba) << "\n" << bemenet;
    return orzo;
}

// Returns the bytes of the file at hol.
inline std::string beolvasd(const std::filesystem::path& hol) {
    std::ifstream folyam(hol, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(folyam)), std::istreambuf_iterator<char>());
}

// Hands every end-to-end case's input whose dependencies can be read to f, as (case name, bytes),
// loaded as far as the dependencies when f is called.
template <class F>
void e2e_bemenetek(F&& f) {
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(DPCHECK_SOURCE_DIR) / "tests/e2e/cases")) {
        if (!std::filesystem::exists(e.path() / "in")) continue;
        std::string be = beolvasd(e.path() / "in");
        tablaig(be);
        std::ostringstream konzol;
        hibajel hiba;
        bool orzo = false;
        if (!fo_e(konzol, orzo, hiba)) continue;  // a line with no arrow: no test
        f(e.path().filename().string(), be);
    }
}

// An input of m subschemas of 1 to 4 names and d dependencies of 1 or 2 names a side, over the
// names a1..an, a side's name now and then (one in kivul) a_{n+1}, in no subschema.
inline std::string veletlen_bemenet(std::mt19937& vel, int n, int m, int d, int kivul) {
    auto egy = [&](int h) { return (int)(vel() % (unsigned)h); };
    std::string be;
    for (int j = 0; j < m; ++j) {
        for (int i = 0, w = 1 + egy(4); i < w; ++i) be += (i ? ",a" : "a") + std::to_string(1 + egy(n));
        be += "\n";
    }
    be += "\n";
    for (int k = 0; k < d; ++k) {
        for (int i = 0, w = 1 + egy(2); i < w; ++i) be += (i ? ",a" : "a") + std::to_string(1 + egy(n + (egy(kivul) == 0)));
        be += "->";
        for (int i = 0, w = 1 + egy(2); i < w; ++i) be += (i ? ",a" : "a") + std::to_string(1 + egy(n + (egy(kivul) == 0)));
        be += "\n";
    }
    return be;
}
