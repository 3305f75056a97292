// The report's bytes: the copy rules and the verdict line.

#include "driver/jelentes.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/egyszeru.h"

using namespace std::string_literals;

namespace {

// Checks the whole text that jelentes_szoveg builds, the copy of the input and then the verdict
// line, with both verdicts for each case so that the copy is seen not to depend on them.
TEST(Jelentes, CopyRules) {
    struct eset {
        std::string adat, masolat;
    } esetek[] = {
        {"", "\n"},
        {"\n", "\n\n"},
        {"A", "A\n\n"},
        {"A\n", "A\n\n"},
        {"A\n\n", "A\n\n\n"},
        {"A\r\nB\r\n", "A\nB\n\n"},
        {"A\r\nB", "A\nB\n\n"},
        {"A\rB\r", "A\rB\r\n\n"},
        {"\0\x1A\n\xFF"s, "\0\x1A\n\xFF\n\n"s},
        {"A\n\nB->C\n\nD\n", "A\n\nB->C\n\nD\n\n"},
    };
    // "A" and "A\n" give the same copy: a last line without its newline gets one before the empty
    // line is added.
    for (const auto& e : esetek) {
        EXPECT_EQ(jelentes_szoveg(e.adat, true), e.masolat + verdikt_szovegsor(true)) << e.adat;
        EXPECT_EQ(jelentes_szoveg(e.adat, false), e.masolat + verdikt_szovegsor(false)) << e.adat;
    }
}

}  // namespace
