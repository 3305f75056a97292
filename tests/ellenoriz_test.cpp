// The run properties that the fuzzer checks, on the end-to-end inputs it starts from and on
// every fuzz finding kept.

#include "fuzz/ellenoriz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/tablaig.h"

namespace {

TEST(Ellenoriz, SeedsAndRegressions) {
    int fajlok = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(DPCHECK_SOURCE_DIR) / "tests/e2e/cases")) {
        if (!std::filesystem::exists(e.path() / "in")) continue;
        EXPECT_EQ(ellenoriz(beolvasd(e.path() / "in")), "") << e.path();
        ++fajlok;
    }
    std::filesystem::path regressziok = std::filesystem::path(DPCHECK_SOURCE_DIR) / "fuzz/regressions";
    if (std::filesystem::exists(regressziok))
        for (const auto& e : std::filesystem::directory_iterator(regressziok)) {
            EXPECT_EQ(ellenoriz(beolvasd(e.path())), "") << e.path();
            ++fajlok;
        }
    EXPECT_GT(fajlok, 20);
}

}  // namespace
