// Test helpers: a fresh run with the given input bytes, loaded as far as the table, or tested; a
// file's bytes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "driver/uzenet.h"
#include "engine/fo_e.h"
#include "model/allapot.h"
#include "model/olvaso.h"
#include "model/tabla.h"

// Loads bemenet as far as the table, as the run's input in.txt.
inline void tablaig(const std::string& bemenet) {
    torol();
    input = "in.txt";
    olvaso_memoriabol(f, bemenet);
    hibajel hiba;
    ASSERT_TRUE(feltolt(hiba)) << uzenet_szoveg(hiba);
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
