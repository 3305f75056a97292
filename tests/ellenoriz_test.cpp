// The run properties that the fuzzer checks, on the saved corpus and every fuzz finding.

#include "fuzz/ellenoriz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(Ellenoriz, CorpusAndRegressions) {
    int fajlok = 0;
    for (const char* mappa : {"corpus", "regressions"}) {
        std::filesystem::path hol = std::filesystem::path(DPCHECK_FUZZ_DIR) / mappa;
        if (!std::filesystem::exists(hol)) continue;
        for (const auto& e : std::filesystem::directory_iterator(hol)) {
            std::ifstream be(e.path(), std::ios::binary);
            std::string adat((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
            EXPECT_EQ(ellenoriz(adat), "") << e.path();
            ++fajlok;
        }
    }
    EXPECT_GT(fajlok, 0);
}

}  // namespace
