// The wording of every message from what went wrong.

#include "driver/uzenet.h"

#include <gtest/gtest.h>

namespace {

TEST(Uzenet, WordsEachKindOfFault) {
    struct eset {
        hibajel hiba;
        const char* szoveg;
    } esetek[] = {
        {{"dependency has no \"->\"", "in.txt", 4, ""}, "in.txt:4: dependency has no \"->\""},
        {{"cannot read input file", "in.txt", 0, "No such file or directory"},
         "cannot read input file 'in.txt': No such file or directory"},
        {{"cannot write report file", "", 0, "no file name given"}, "cannot write report file '': no file name given"},
        {{"out of memory reading", "big.txt", 0, ""}, "out of memory reading 'big.txt'"},
        {{"cannot write to standard output", "", 0, "Broken pipe", false}, "cannot write to standard output: Broken pipe"},
    };
    for (const auto& e : esetek) EXPECT_EQ(uzenet_szoveg(e.hiba), e.szoveg);
}

}  // namespace
