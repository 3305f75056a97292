// The input reader: line splitting, line endings and the end of the input.

#include "model/olvaso.h"

#include "driver/uzenet.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// What one read gave: the line without its ending, and the reader's end flag as it stood after
// that read.
struct olvasas {
    std::string szovegsor;
    bool vege;
};

// Every read of adat, each line copied, or with nezet pointed at where it lies in the reader's bytes.
std::vector<olvasas> mind(const std::string& adat, bool nezet) {
    olvaso r;
    olvaso_memoriabol(r, adat);
    std::vector<olvasas> olvasasok;
    // The flag is tested before a read, so the read that sets it is still recorded, and empty
    // input gives one entry, an empty line with vege true.
    while (!r.vege) {
        std::string s;
        if (nezet) {
            std::string_view szovegsor;
            olvaso_kovetkezo_nezet(r, szovegsor);
            // An empty line's view must lie in the buffer too; it may sit at the very end, as
            // after a final line feed.
            EXPECT_TRUE(szovegsor.data() >= r.adat.data() && szovegsor.data() + szovegsor.size() <= r.adat.data() + r.adat.size());
            // Copied because the view points into r's bytes, and r is gone once this function
            // returns.
            s = szovegsor;
        } else {
            olvaso_kovetkezo(r, s);
        }
        olvasasok.push_back({s, r.vege});
    }
    return olvasasok;
}

// vege is true on a line that no line feed closes. So "A" takes one read, while "A\n" takes two:
// "A" with false, then an empty line with true.
TEST(Olvaso, LinesAndTheirEnd) {
    struct eset {
        std::string adat;
        std::vector<olvasas> vart;
    } esetek[] = {
        {"", {{"", true}}},
        {"\n", {{"", false}, {"", true}}},
        {"A", {{"A", true}}},
        {"A\n", {{"A", false}, {"", true}}},
        {"A\nB", {{"A", false}, {"B", true}}},
        {"A\r\nB\r\n", {{"A", false}, {"B", false}, {"", true}}},
        {"\r\n", {{"", false}, {"", true}}},
        // Only a carriage return right before a line feed is part of the line ending.
        {"A\rB\n", {{"A\rB", false}, {"", true}}},
        {"A\r", {{"A\r", true}}},
        {"A\r\r\n", {{"A\r", false}, {"", true}}},
        {"a\0b\x1A\n"s, {{"a\0b\x1A"s, false}, {"", true}}},
    };
    for (const auto& e : esetek)
        for (bool nezet : {false, true}) {
            auto kapott = mind(e.adat, nezet);
            // Stops here on a mismatch, since the loop below indexes e.vart by the size of kapott.
            ASSERT_EQ(kapott.size(), e.vart.size()) << "input: " << e.adat;
            for (std::size_t i = 0; i < kapott.size(); ++i) {
                EXPECT_EQ(kapott[i].szovegsor, e.vart[i].szovegsor) << "input: " << e.adat << ", line " << i << ", nezet " << nezet;
                EXPECT_EQ(kapott[i].vege, e.vart[i].vege) << "input: " << e.adat << ", line " << i << ", nezet " << nezet;
            }
        }
}

TEST(Olvaso, CountsLines) {
    olvaso r;
    olvaso_memoriabol(r, "a\nb\nc");
    std::string s;
    olvaso_kovetkezo(r, s);
    olvaso_kovetkezo(r, s);
    // After two reads sorszam is 2, the number of the line just read, counting from 1.
    EXPECT_EQ(r.sorszam, 2);
    EXPECT_EQ(s, "b");
}

TEST(Olvaso, LoadsAFileWhole) {
    std::string nev = ::testing::TempDir() + "olvaso_test.txt";
    // 200004 bytes in all. The s suffix keeps the zero byte, where a plain literal would end.
    std::string adat = std::string(200000, 'x') + "\r\n\0\x1A"s;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // reader opens it.
    std::ofstream(nev, std::ios::binary) << adat;
    olvaso r;
    hibajel hiba;
    ASSERT_TRUE(olvaso_fajlbol(r, nev, hiba)) << uzenet_szoveg(hiba);
    EXPECT_EQ(r.adat, adat);
    EXPECT_TRUE(r.nyitva);
    std::remove(nev.c_str());
}

TEST(Olvaso, ReportsWhyAFileCannotBeRead) {
    struct eset {
        std::string nev, hiba;
    } esetek[] = {
        {"", "cannot read input file '': no file name given"},
        {"/nonexistent/x.txt", "cannot read input file '/nonexistent/x.txt': No such file or directory"},
        {"/", "cannot read input file '/': Is a directory"},
    };
    // Reader and error are new for each case, so neither a message nor an open state carries over.
    for (const auto& e : esetek) {
        olvaso r;
        hibajel hiba;
        EXPECT_FALSE(olvaso_fajlbol(r, e.nev, hiba));
        EXPECT_EQ(uzenet_szoveg(hiba), e.hiba);
        EXPECT_FALSE(r.nyitva);
    }
}

}  // namespace
