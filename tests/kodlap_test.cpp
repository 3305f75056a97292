// The names typed at a Windows console: its wide characters turned into UTF-8.

#include "platform/kodlap.h"

#include <gtest/gtest.h>

namespace {

TEST(Kodlap, WideCharactersToUtf8) {
    struct eset {
        std::u16string be;
        std::string ki;
    } esetek[] = {
        {u"", ""},
        {u"in.txt", "in.txt"},
        {u"bemenet_\u00E1\u00E9\u0151.txt", "bemenet_\xC3\xA1\xC3\xA9\xC5\x91.txt"},
        {u"\u6F22\u5B57.txt", "\xE6\xBC\xA2\xE5\xAD\x97.txt"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {std::u16string(1, (char16_t)0xD800) + u"x", "\xEF\xBF\xBDx"},
        {u"a" + std::u16string(1, (char16_t)0xDC00), "a\xEF\xBF\xBD"},
    };
    for (const auto& e : esetek) EXPECT_EQ(kodlap_utf8(e.be), e.ki);
}

}  // namespace
