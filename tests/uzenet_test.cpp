// The wording of every message from what went wrong.

#include "driver/uzenet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "driver/kapcsolok.h"
#include "engine/sema.h"

namespace {

// Between them the cases show which fields shape the message. A line number above 0 puts file and
// line in front. With 0 the name follows the text in quotes, even when it is empty, as in ''. A
// reason comes last after a colon, and an empty one adds no colon. The last field set to false
// leaves the quoted name out altogether.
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

// The phrases are built from the constants the program itself uses, so changing either number
// fails here until the help, the manual and the README say the same.
TEST(Uzenet, HelpManualAndReadmeStateTheBudget) {
    std::string keret = "the work of " + std::to_string(helyi_keret_lezarasok) + " closures";
    std::string mindig = "of up to " + std::to_string(sema_mind_legfeljebb) + " attributes are always decided";
    std::string sugo = kapcsolo_sugo();
    EXPECT_NE(sugo.find(keret), std::string::npos);
    EXPECT_NE(sugo.find(mindig), std::string::npos);
    for (const char* fajl : {"dpcheck.1.in", "README.md"}) {
        // The path starts at the source tree, so the directory the test runs in does not matter. A
        // file that cannot be opened reads as empty text, and the searches below then fail with
        // its name.
        std::ifstream be(std::string(DPCHECK_SOURCE_DIR) + "/" + fajl);
        std::string szoveg((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
        // The manual breaks lines where it likes.
        std::replace(szoveg.begin(), szoveg.end(), '\n', ' ');
        EXPECT_NE(szoveg.find(keret), std::string::npos) << fajl;
        EXPECT_NE(szoveg.find(mindig), std::string::npos) << fajl;
    }
}

TEST(Uzenet, ReadmeAndManualSayWhatARewriteInPlaceAndACpuLimitCanLeave) {
    for (const char* fajl : {"dpcheck.1.in", "README.md"}) {
        std::ifstream be(std::string(DPCHECK_SOURCE_DIR) + "/" + fajl);
        std::string szoveg((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
        std::replace(szoveg.begin(), szoveg.end(), '\n', ' ');
        // The manual is roff source, where a backslash can stand before a character, as in \-.
        // Dropping the backslashes lets one phrase be searched for in both files.
        szoveg.erase(std::remove(szoveg.begin(), szoveg.end(), '\\'), szoveg.end());
        // No promise that no signal can end a rewrite in place: what SIGKILL or an I/O error leaves.
        EXPECT_EQ(szoveg.find("no signal can end"), std::string::npos) << fajl;
        // Empty text would pass the check above, so these searches also catch a file that was not
        // read.
        EXPECT_NE(szoveg.find("or an I/O error in the middle of"), std::string::npos) << fajl;
        EXPECT_NE(szoveg.find("a prefix of the new report"), std::string::npos) << fajl;
        // Which CPU limit is caught, and which ends the run by SIGKILL.
        EXPECT_NE(szoveg.find("soft and hard values are equal"), std::string::npos) << fajl;
    }
}
