// Names as a person is shown them.

#include "driver/mutat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs mutat_nev and mutat_lathato over one table of byte strings. Well-formed visible UTF-8 comes
// back unchanged; control, invisible and direction-changing characters and malformed sequences
// come back as \xNN for each byte, so C2 85 becomes \xC2\x85.
TEST(Mutat, ValidTextPassesTheRestIsEscaped) {
    struct eset {
        const char* mi;
        // Held as std::string, so that the NUL case keeps all 5 of its bytes.
        std::string be, ki;
    } esetek[] = {
        {"empty", "", ""},
        {"ASCII", "in.txt", "in.txt"},
        {"accents and CJK", "\xC3\xA1\xC5\x91\xE6\xBC\xA2", "\xC3\xA1\xC5\x91\xE6\xBC\xA2"},
        {"four bytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"newline and ESC", "no\nsuch\x1B[31mRED", "no\\x0Asuch\\x1B[31mRED"},
        {"DEL and NUL", std::string("a\x7F" "b\0c", 5), "a\\x7Fb\\x00c"},
        {"C1 controls", "\xC2\x9B" "1m\xC2\x85", "\\xC2\\x9B1m\\xC2\\x85"},
        {"bidirectional override", "abc\xE2\x80\xAE" "txt.exe", "abc\\xE2\\x80\\xAEtxt.exe"},
        {"isolate and zero width", "\xE2\x81\xA6x\xE2\x80\x8B", "\\xE2\\x81\\xA6x\\xE2\\x80\\x8B"},
        {"byte order mark", "\xEF\xBB\xBFname", "\\xEF\\xBB\\xBFname"},
        {"overlong", "\xC0\xAF\xE0\x80\xAF", "\\xC0\\xAF\\xE0\\x80\\xAF"},
        {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"cut short", "ab\xE6\xBC", "ab\\xE6\\xBC"},
        {"a lone continuation byte", "\x80x", "\\x80x"},
        {"Latin-2 bytes", "f\xFCgg\xF5", "f\\xFCgg\\xF5"},
    };
    for (const auto& e : esetek) {
        EXPECT_EQ(mutat_nev(e.be), e.ki) << e.mi;
        // True exactly where nothing needed escaping, so the empty name counts as showable.
        EXPECT_EQ(mutat_lathato(e.be), e.be == e.ki) << e.mi;
    }
}

TEST(Mutat, QuotesAndBackslashesWhenQuoted) {
    // The quote passed in and the backslash each gain a backslash; without a quote, or with 0,
    // both stay as they are.
    EXPECT_EQ(mutat_nev("a\"b\\c", '"'), "a\\\"b\\\\c");
    EXPECT_EQ(mutat_nev("a\"b\\c"), "a\"b\\c");
    EXPECT_EQ(mutat_nev("C:\\dir\\x", 0), "C:\\dir\\x");
}

}  // namespace
