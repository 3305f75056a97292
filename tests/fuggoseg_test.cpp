// The dependency list: splitting lines, the echo and the reading of the section.

#include "model/fuggoseg.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/tablaig.h"
#include "model/olvaso.h"

using namespace std::string_literals;

namespace {

// Checks how a line of the dependency section is split into two lists of attribute numbers, how
// these are echoed, and how the whole section is read. The numbers come from the subschema rows,
// so tablaig has to take in an input before a line is split or the section is read; a name that no
// row holds becomes -1. The reading tests go through olvasd, and some then look at fuggszam,
// baltomb and jobbtomb, which keep what the last reading left.
TEST(Bont, SplitsLinesByTheReadingRules) {
    // A = 1, B = 2, C = 3, the empty name = 4, the name of one byte 0 = 5.
    tablaig("A,B\nB,C\n,\n\0\n\n"s);
    // An empty bal means that the line must be refused. No accepted line is mistaken for one,
    // since it has at least the empty name on its left: "->A" gives {4}.
    struct eset {
        std::string szovegsor;
        lista bal, jobb;
    } esetek[] = {
        {"A->B", {1}, {2}},
        {"A,B->C", {1, 2}, {3}},
        {"A->B,C", {1}, {2, 3}},
        {"A,A->B,B", {1, 1}, {2, 2}},
        {"->A", {4}, {1}},
        {"A->", {1}, {4}},
        {"A,,B->C", {1, 4, 2}, {3}},
        // The byte after a comma on the right joins the next name unexamined.
        {"A->B,,C", {1}, {2, -1}},
        {"A->,", {1}, {4, 5}},
        {"A->B,", {1}, {2, 5}},
        {"A -> B", {-1}, {-1}},
        // Any byte after "-" is skipped as the arrow's second byte.
        {"A-xB", {1}, {2}},
        {"A--B", {1}, {2}},
        {"A-", {}, {}},
        {"A-B-C", {1}, {-1}},
        {"X,A->Y", {-1, 1}, {-1}},
        {"A,B-", {}, {}},
        {"-", {}, {}},
    };
    for (const auto& e : esetek) {
        lista bal, jobb;
        bool van = fuggoseg_bont(e.szovegsor, bal, jobb);
        EXPECT_EQ(van, !e.bal.empty()) << e.szovegsor;
        if (!van) continue;
        EXPECT_EQ(bal, e.bal) << e.szovegsor;
        EXPECT_EQ(jobb, e.jobb) << e.szovegsor;
    }
}

TEST(Bont, LinesWithoutArrow) {
    tablaig("A\n\n");
    // The arrow takes two bytes, so a "-" that ends the line is none, and neither is ">" alone.
    // The last entry is a string of one byte 0, not an empty one.
    for (const std::string& szovegsor : std::vector<std::string>{"A", "A,B", "AB>", "A-", "x-", ">", std::string(1, 0)}) {
        lista bal, jobb;
        EXPECT_FALSE(fuggoseg_bont(szovegsor, bal, jobb)) << szovegsor;
    }
}

// Two spaces follow each number and one stands on each side of "=>", which makes three spaces
// before the arrow.
TEST(Visszhang, Format) {
    struct eset {
        lista bal, jobb;
        std::string vart;
    } esetek[] = {
        {{1, 2}, {3}, "1  2   => 3  \n"},
        {{1}, {-1}, "1   => -1  \n"},
        {{-1, -1}, {12, 345}, "-1  -1   => 12  345  \n"},
    };
    for (const auto& e : esetek) {
        std::string szoveg;
        fuggoseg_visszhang(e.bal, e.jobb, szoveg);
        EXPECT_EQ(szoveg, e.vart);
    }
}

// The echo and the lists that reading the given input leaves.
struct olvasott {
    bool ok;
    std::string echo, hiba;
};

olvasott olvasd(const std::string& bemenet) {
    tablaig(bemenet);
    std::ostringstream konzol;
    hibajel hiba;
    bool ok = fuggoseg_beolvas(konzol, hiba);
    return {ok, konzol.str(), uzenet_szoveg(hiba)};
}

// A "\r" belongs to the line end only before "\n". In the last case it stays in the name "A\r",
// which no row holds, hence the -1.
TEST(Beolvas, EchoesEveryDependencyOfTheSection) {
    struct eset {
        std::string bemenet, echo;
        int fuggszam;
    } esetek[] = {
        {"A,B\nB,C\n\nA->B\nB->C\nA->C\n", "1   => 2  \n2   => 3  \n1   => 3  \n", 3},
        {"A,B\nB,C\n\nA->B\nB->C\nA->C", "1   => 2  \n2   => 3  \n1   => 3  \n", 3},
        {"A,B\r\nB,C\r\n\r\nA->B\r\nA->C\r\n", "1   => 2  \n1   => 3  \n", 2},
        // The section ends at its first empty line; what follows is not read.
        {"A,B\n\nA->B\n\nB->A\nnonsense\n", "1   => 2  \n", 1},
        {"A,B\n\n\nA->B\n", "", 0},
        {"A,B\n\n", "", 0},
        {"A,B\n", "", 0},
        {"A,B", "", 0},
        {"", "", 0},
        {"\nA->B\n", "-1   => -1  \n", 1},
        {"A,B\n\nA->X\n", "1   => -1  \n", 1},
        {"A,\0\n\n\0->A,\n"s, "2   => 1  2  \n", 1},
        {"A\n\nA->A\r", "1   => -1  \n", 1},
    };
    for (const auto& e : esetek) {
        auto o = olvasd(e.bemenet);
        EXPECT_TRUE(o.ok) << e.bemenet;
        EXPECT_EQ(o.echo, e.echo) << e.bemenet;
        EXPECT_EQ(fuggszam, e.fuggszam) << e.bemenet;
        // The cases fill the same lists one after another, from three dependencies down to none,
        // so entries left by an earlier case would show as a size above fuggszam.
        EXPECT_EQ((int)baltomb.size(), e.fuggszam);
        EXPECT_EQ((int)jobbtomb.size(), e.fuggszam);
    }
}

TEST(Beolvas, KeepsTheLists) {
    olvasd("A,B\nB,C\n\nA,B->C\nC->A,X\n");
    ASSERT_EQ(fuggszam, 2);
    EXPECT_EQ(lista(baltomb[0]), (lista{1, 2}));
    EXPECT_EQ(lista(jobbtomb[0]), (lista{3}));
    EXPECT_EQ(lista(baltomb[1]), (lista{3}));
    EXPECT_EQ(lista(jobbtomb[1]), (lista{1, -1}));
}

TEST(Beolvas, StopsAtALineWithoutArrow) {
    auto o = olvasd("A,B\n\nA->B\nAB\nB->A\n");
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.echo, "1   => 2  \n");
    EXPECT_EQ(o.hiba, "in.txt:4: dependency has no \"->\"");
}

// A stream that keeps what it has been given at each flush.
struct naplo : std::stringbuf {
    std::vector<std::string> pillanatok;
    // A flush of the stream ends here. str() gives the whole text so far, so each snapshot also
    // holds the earlier lines; 0 reports success, where -1 would set the stream's badbit.
    int sync() override {
        pillanatok.push_back(str());
        return 0;
    }
};

TEST(Beolvas, FlushesTheEchoLineByLine) {
    tablaig("A,B\n\nA->B\nB->A\n");
    naplo n;
    std::ostream konzol(&n);
    hibajel hiba;
    ASSERT_TRUE(fuggoseg_beolvas(konzol, hiba));
    EXPECT_EQ(n.pillanatok, (std::vector<std::string>{"1   => 2  \n", "1   => 2  \n2   => 1  \n"}));
}

}  // namespace
