// The options' table: each option read by its name, where it may be given, with its value.

#include "driver/kapcsolok.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "driver/nevek.h"
#include "model/allapot.h"

namespace {

// Checks that options are found by name in kapcsolo_tabla, that the page and the command line each
// refuse an option meant for the other alone, and that the help follows the table. The page's
// options come as text, one to a line, through kapcsolo_szovegbol with kapcsolo_lap; the command
// line's go through nevek, which fills a parancs. Both set the fields of a kapcsolok and name a
// refused option back to the caller.
TEST(Kapcsolok, ThePagesLinesSetOnlyWhatThePageMayGive) {
    struct eset {
        std::string szoveg;
        bool jo;
        std::string hiba;
    } esetek[] = {
        {"", true, ""},
        {"explain\nlossless\nnormal-forms\njson\nnotation=textbook\nbatch\npage\n", true, ""},
        {"notation=dpcheck", true, ""},
        {"notation=x", false, "option '--notation' takes dpcheck or textbook, not 'x'"},
        // The command line's own, a flag given a value, a value's option given none, no option.
        {"seed=3", false, "unknown option '--seed=3'"},
        {"help", false, "unknown option '--help'"},
        {"explain=1", false, "unknown option '--explain=1'"},
        {"notation", false, "unknown option '--notation'"},
        {"expl", false, "unknown option '--expl'"},
    };
    for (const eset& e : esetek) {
        kapcsolok k;
        std::string hiba;
        EXPECT_EQ(kapcsolo_szovegbol(e.szoveg, kapcsolo_lap, k, hiba), e.jo) << e.szoveg;
        EXPECT_EQ(hiba, e.hiba) << e.szoveg;
    }
    kapcsolok k;
    std::string hiba;
    ASSERT_TRUE(kapcsolo_szovegbol("explain\nnotation=textbook\nbatch\npage\n", kapcsolo_lap, k, hiba));
    EXPECT_TRUE(k.magyaraz && k.tankonyv && k.koteg && k.lapnak);
    EXPECT_FALSE(k.veszteseg || k.formak || k.json || k.feladat_van);
}

TEST(Kapcsolok, ThePagesOwnOptionIsNoneOfTheCommandLines) {
    torol();
    std::vector<std::string> szavak = {"dpcheck", "--page", "in.txt", "out.txt"};
    std::vector<char*> argv;
    for (auto& s : szavak) argv.push_back(s.data());
    // As in main, argv ends in a null pointer that the count leaves out. The other pointers lead
    // into the strings of szavak, which must stay in place until the call is done.
    argv.push_back(nullptr);
    std::istringstream folyam;
    std::ostringstream konzol;
    parancs p;
    EXPECT_EQ(nevek((int)szavak.size(), argv.data(), folyam, konzol, p), inditas::ismeretlen);
    EXPECT_EQ(p.ismeretlen, "--page");
    EXPECT_FALSE(p.k.lapnak);
}

TEST(Kapcsolok, EveryOptionOnceAndItsHelpInTheTablesOrder) {
    std::vector<std::string> nevek;
    // The table ends at the entry whose nev is null. Within this test the local nevek hides the
    // function of that name.
    for (const kapcsolo* o = kapcsolo_tabla; o->nev; ++o) {
        for (const std::string& n : nevek) EXPECT_NE(n, o->nev);
        nevek.push_back(o->nev);
        EXPECT_EQ(kapcsolo_keres(o->nev), o);
    }
    EXPECT_EQ(kapcsolo_keres("nope"), nullptr);
    std::string sugo = kapcsolo_sugo();
    std::size_t hol = 0;
    for (const kapcsolo* o = kapcsolo_tabla; o->nev; ++o) {
        // An option may have no help text, and find must not be given a null pointer.
        if (!o->sugo) continue;
        std::size_t itt = sugo.find(o->sugo);
        ASSERT_NE(itt, std::string::npos) << o->nev;
        // Equal places pass, so two entries may share one help text.
        EXPECT_GE(itt, hol) << o->nev;
        hol = itt;
    }
}

}  // namespace
