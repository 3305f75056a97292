// Test helper: a fresh run with the given input bytes, loaded as far as the table.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "driver/uzenet.h"
#include "model/allapot.h"
#include "model/allapot.h"
#include "model/olvaso.h"
#include "model/tabla.h"

inline void tolt(const std::string& bemenet) {
    torol();
    input = "in.txt";
    olvaso_megnyit(f, bemenet);
    hibajel hiba;
    ASSERT_TRUE(feltolt(hiba)) << uzenet_szoveg(hiba);
}
