// The file names: from the command line or from the prompts.

#include "driver/nevek.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/olvaso.h"
#include "model/allapot.h"

namespace {

// What one call of nevek gave: its return value, all it wrote to the console, and the parancs it
// filled. The two file names are not in here: they go to the globals input and output, so a test
// has to read them before its next call of hivd.
struct hivas {
    inditas mit;
    std::string konzol;
    parancs p;
};

// Runs nevek once on szavak, whose first word stands for the program's name, with begepelt as what
// the user types at the prompts. The words are taken by value because argv needs writable char
// pointers into them. They end with this function, so nothing the tests read from the returned
// parancs may point into argv.
hivas hivd(std::vector<std::string> szavak, const std::string& begepelt) {
    // The file names are globals that outlive a call, so state is reset first; otherwise a case
    // expecting empty names could see those of the call before.
    torol();
    std::vector<char*> argv;
    for (auto& s : szavak) argv.push_back(s.data());
    // As for main, argv ends with a null pointer that the count does not include: the size passed
    // below is that of szavak, one less than argv's.
    argv.push_back(nullptr);
    std::istringstream folyam(begepelt);
    std::ostringstream konzol;
    parancs p;
    inditas mit = nevek((int)szavak.size(), argv.data(), folyam, konzol, p);
    return {mit, konzol.str(), p};
}

// Two names on the command line are enough: a third word is ignored, and the typed text stays
// unread. Had the prompts run, the console would hold their text and input would be "typed".
TEST(Nevek, FromTheCommandLine) {
    auto h = hivd({"dpcheck", "in.txt", "out.txt", "extra"}, "typed");
    EXPECT_EQ(h.mit, inditas::futas);
    EXPECT_EQ(h.konzol, "");
    EXPECT_EQ(input, "in.txt");
    EXPECT_EQ(output, "out.txt");
}

TEST(Nevek, OneArgument) {
    struct eset {
        std::string arg;
        inditas mit;
    } esetek[] = {{"-h", inditas::sugo}, {"--help", inditas::sugo}, {"in.txt", inditas::rossz}, {"-", inditas::rossz}};
    for (const auto& e : esetek) {
        auto h = hivd({"dpcheck", e.arg}, "a b\n");
        EXPECT_EQ(h.mit, e.mit) << e.arg;
        EXPECT_EQ(h.konzol, "");
        // A lone name is not kept as half of a pair: input stays empty for in.txt too.
        EXPECT_EQ(input, "");
        EXPECT_EQ(output, "");
    }
}

// Options may stand before, between or after the names, and "--" ends them, so that "-x" and
// "--explain" after it become the two names. An unknown option wins over help even when it comes
// later, and of two unknown ones the first is reported. After "--", "-h" is just one name, hence
// rossz.
TEST(Nevek, Options) {
    struct eset {
        std::vector<std::string> szavak;
        inditas mit;
        bool magyaraz;
        std::string input, output, ismeretlen;
    } esetek[] = {
        {{"--explain", "in.txt", "out.txt"}, inditas::futas, true, "in.txt", "out.txt", ""},
        {{"in.txt", "--explain", "out.txt", "x"}, inditas::futas, true, "in.txt", "out.txt", ""},
        {{"--", "-x", "--explain"}, inditas::futas, false, "-x", "--explain", ""},
        {{"-", "out.txt"}, inditas::futas, false, "-", "out.txt", ""},
        {{"in.txt", "-h", "out.txt"}, inditas::sugo, false, "", "", ""},
        {{"-x", "in.txt", "out.txt"}, inditas::ismeretlen, false, "", "", "-x"},
        {{"--help", "--nope", "-y"}, inditas::ismeretlen, false, "", "", "--nope"},
        {{"--", "-h"}, inditas::rossz, false, "", "", ""},
        {{"x", "--version", "y"}, inditas::verzio, false, "", "", ""},
    };
    for (const auto& e : esetek) {
        // Each row has at least one word, so szavak[1] exists and can label a failure.
        std::vector<std::string> szavak = {"dpcheck"};
        szavak.insert(szavak.end(), e.szavak.begin(), e.szavak.end());
        auto h = hivd(szavak, "");
        EXPECT_EQ(h.mit, e.mit) << szavak[1];
        EXPECT_EQ(h.p.k.magyaraz, e.magyaraz) << szavak[1];
        EXPECT_EQ(input, e.input) << szavak[1];
        EXPECT_EQ(output, e.output) << szavak[1];
        EXPECT_EQ(h.p.ismeretlen, e.ismeretlen) << szavak[1];
    }
    // An option is not a name: with --explain alone the names are still asked for, and the option
    // holds for that run.
    auto h = hivd({"dpcheck", "--explain"}, "in.txt out.txt");
    EXPECT_EQ(h.mit, inditas::futas);
    EXPECT_EQ(h.konzol, "Input neve:\nOutput neve:\n");
    EXPECT_TRUE(h.p.k.magyaraz);
    EXPECT_EQ(input, "in.txt");
}

// A value may follow its option as the next word or after "=", and is then no file: "--reports
// out" leaves "out" out of fajlok. An empty value after "=" gets another message than a missing
// one. Numbers must be whole and in range: "2x" is refused, and 18446744073709551616, one above
// the largest 64-bit value, does not wrap to 0. For a list such as "lost,bnf" the message quotes
// just the entry that failed.
TEST(Nevek, BatchExerciseAndNotation) {
    struct eset {
        std::vector<std::string> szavak;
        inditas mit;
        std::vector<std::string> fajlok;
        std::string hiba;
    } esetek[] = {
        {{"--batch", "a.txt", "b.txt", "c.txt"}, inditas::koteg, {"a.txt", "b.txt", "c.txt"}, ""},
        {{"a.txt", "--batch", "--reports", "out", "-"}, inditas::koteg, {"a.txt", "-"}, ""},
        {{"--batch", "--reports=out", "--", "-a"}, inditas::koteg, {"-a"}, ""},
        {{"--batch"}, inditas::hibas, {}, "option '--batch' needs at least one file or folder"},
        {{"--reports", "out", "a", "b"}, inditas::hibas, {}, "option '--reports' needs '--batch'"},
        {{"--batch", "--explain", "a"}, inditas::hibas, {}, "options '--batch' and '--explain' cannot be used together"},
        {{"--batch", "--reports"}, inditas::hibas, {}, "option '--reports' needs a value"},
        {{"--batch", "--reports="}, inditas::hibas, {}, "option '--reports' needs a folder"},
        {{"--exercise", "ex.txt"}, inditas::feladat, {"ex.txt"}, ""},
        {{"--exercise"}, inditas::hibas, {}, "option '--exercise' needs exactly one file to write the exercise to"},
        {{"--exercise", "a", "b"}, inditas::hibas, {}, "option '--exercise' needs exactly one file to write the exercise to"},
        {{"--exercise", "--batch", "a"}, inditas::hibas, {}, "options '--batch' and '--exercise' cannot be used together"},
        {{"--exercise", "--json", "a"}, inditas::hibas, {},
         "option '--exercise' takes only '--seed', '--attributes', '--subschemas', '--dependencies', '--want', '--count' and '--questions'"},
        {{"--seed", "1", "a", "b"}, inditas::hibas, {},
         "options '--seed', '--attributes', '--subschemas', '--dependencies', '--want', '--count' and '--questions' need '--exercise'"},
        {{"--exercise", "--seed", "x", "a"}, inditas::hibas, {}, "option '--seed' needs a number from 0 to 18446744073709551615, not 'x'"},
        {{"--exercise", "--seed", "18446744073709551616", "a"}, inditas::hibas, {},
         "option '--seed' needs a number from 0 to 18446744073709551615, not '18446744073709551616'"},
        {{"--exercise", "--seed", "-1", "a"}, inditas::hibas, {}, "option '--seed' needs a number from 0 to 18446744073709551615, not '-1'"},
        {{"--exercise", "--attributes", "0", "a"}, inditas::hibas, {}, "option '--attributes' needs a number from 1 to 100, not '0'"},
        {{"--exercise", "--subschemas", "31", "a"}, inditas::hibas, {}, "option '--subschemas' needs a number from 1 to 30, not '31'"},
        {{"--exercise", "--dependencies", "2x", "a"}, inditas::hibas, {}, "option '--dependencies' needs a number from 0 to 200, not '2x'"},
        {{"--exercise", "--want", "lost,bnf", "a"}, inditas::hibas, {},
         "option '--want' takes preserving, lost, lossless, lossy, bcnf, 3nf, 2nf or 1nf, not 'bnf'"},
        {{"--exercise", "--want", "", "a"}, inditas::hibas, {},
         "option '--want' takes preserving, lost, lossless, lossy, bcnf, 3nf, 2nf or 1nf, not ''"},
        {{"--notation=latin", "a", "b"}, inditas::hibas, {}, "option '--notation' takes dpcheck or textbook, not 'latin'"},
        {{"--notation"}, inditas::hibas, {}, "option '--notation' needs a value"},
        // A value that moves or hides the text is shown as the bytes it holds.
        {{"--exercise", "--seed", "1\u202e2", "a"}, inditas::hibas, {},
         "option '--seed' needs a number from 0 to 18446744073709551615, not '1\\xE2\\x80\\xAE2'"},
        {{"--exercise", "--attributes", "9\x1b[2J", "a"}, inditas::hibas, {}, "option '--attributes' needs a number from 1 to 100, not '9\\x1B[2J'"},
        {{"--exercise", "--want", "lost,\u202ebcnf", "a"}, inditas::hibas, {},
         "option '--want' takes preserving, lost, lossless, lossy, bcnf, 3nf, 2nf or 1nf, not '\\xE2\\x80\\xAEbcnf'"},
        {{"--notation=\x1b]0;x\a", "a", "b"}, inditas::hibas, {}, "option '--notation' takes dpcheck or textbook, not '\\x1B]0;x\\x07'"},
        {{"--explain=yes", "a", "b"}, inditas::ismeretlen, {}, ""},
    };
    for (const auto& e : esetek) {
        std::vector<std::string> szavak = {"dpcheck"};
        szavak.insert(szavak.end(), e.szavak.begin(), e.szavak.end());
        auto h = hivd(szavak, "");
        EXPECT_EQ(h.mit, e.mit) << szavak[1];
        // The file list is compared only where the call accepted one; the rows with an error leave
        // that column empty without claiming that fajlok is.
        if (e.mit == inditas::koteg || e.mit == inditas::feladat) {
            EXPECT_EQ(h.p.fajlok, e.fajlok) << szavak[1];
        }
        // Checked on every row, so an accepted command line must also leave the message empty.
        EXPECT_EQ(h.p.hiba, e.hiba) << szavak[1];
        // Errors are handed back in the parancs, with nothing printed and no prompt shown.
        EXPECT_EQ(h.konzol, "") << szavak[1];
    }
    // Both ways of giving a value are mixed in one command line, and 0 dependencies, the lowest
    // number allowed, is accepted.
    auto h = hivd({"dpcheck", "--exercise", "--seed", "7", "--attributes=9", "--subschemas", "2", "--dependencies", "0", "--want",
                   "lossy,3nf", "ex.txt"},
                  "");
    EXPECT_EQ(h.mit, inditas::feladat);
    // Zero is itself a valid seed, so this flag, not the value, tells whether one was given.
    EXPECT_TRUE(h.p.k.feladat.van_mag);
    EXPECT_EQ(h.p.k.feladat.mag, 7u);
    EXPECT_EQ(h.p.k.feladat.attributumok, 9);
    EXPECT_EQ(h.p.k.feladat.semak, 2);
    EXPECT_EQ(h.p.k.feladat.fuggosegek, 0);
    EXPECT_EQ(h.p.k.feladat.kell, (std::vector<std::string>{"lossy", "3nf"}));
    h = hivd({"dpcheck", "--notation=textbook", "in.txt", "out.txt"}, "");
    EXPECT_EQ(h.mit, inditas::futas);
    EXPECT_TRUE(h.p.k.tankonyv);
    h = hivd({"dpcheck", "--explain=yes", "a", "b"}, "");
    EXPECT_EQ(h.p.ismeretlen, "--explain=yes");
    // Short options can share one dash: h is known, so only the letter that failed is reported,
    // with a dash put before it.
    h = hivd({"dpcheck", "-hx", "a", "b"}, "");
    EXPECT_EQ(h.p.ismeretlen, "-x");
}

// The word that is wrong is named whole, wherever it stands; a long option only by its whole name.
TEST(Nevek, UnknownOptionsNamedAsWritten) {
    // An empty ismeretlen means that the row must not be reported as unknown; ok is the hint that
    // goes with the word. "--exp" begins one option and gets its full name, "--ex" begins two and
    // is called ambiguous, and "--nope" begins none and gets no hint. For "--norm=x" the hint goes
    // by the part before "=", while the word is reported with its value. In the last row "-d" is
    // the value of --reports, so it is not read as an option.
    struct eset {
        std::vector<std::string> szavak;
        std::string ismeretlen, ok;
    } esetek[] = {
        {{"-dash.txt", "r.txt"}, "-dash.txt", ""},
        {{"--lossless", "-dash.txt", "r.txt"}, "-dash.txt", ""},
        {{"--explain", "--batch", "-dash.txt"}, "-dash.txt", ""},
        {{"--version", "-dash.txt"}, "-dash.txt", ""},
        {{"--exercise", "--seed", "3", "-dash.txt"}, "-dash.txt", ""},
        {{"a", "b", "-hd"}, "-d", ""},
        {{"--exp", "a", "b"}, "--exp", "options are never shortened: '--explain'"},
        {{"--ex", "a", "b"}, "--ex", "ambiguous, as '--explain' and '--exercise' begin with it; options are never shortened"},
        {{"--norm=x", "a", "b"}, "--norm=x", "options are never shortened: '--normal-forms'"},
        {{"--nope", "a", "b"}, "--nope", ""},
        {{"--", "-dash.txt", "-x"}, "", ""},
        {{"--batch", "--reports", "-d", "a"}, "", ""},
    };
    for (const auto& e : esetek) {
        std::vector<std::string> szavak = {"dpcheck"};
        szavak.insert(szavak.end(), e.szavak.begin(), e.szavak.end());
        auto h = hivd(szavak, "");
        // Compares two yes-or-no answers, so the rows without an unknown option may end in any
        // other result.
        EXPECT_EQ(h.mit == inditas::ismeretlen, !e.ismeretlen.empty()) << szavak[1];
        EXPECT_EQ(h.p.ismeretlen, e.ismeretlen) << szavak[1];
        EXPECT_EQ(h.p.ismeretlen_ok, e.ok) << szavak[1];
    }
}

// The names are read as words parted by any white space: leading blanks and empty lines are
// skipped, both may stand on one line, and what follows the second is ignored. When the typed text
// runs out the missing name stays empty, and the result is still futas.
TEST(Nevek, FromThePrompts) {
    struct eset {
        std::string begepelt, input, output;
    } esetek[] = {
        {"in.txt\nout.txt\n", "in.txt", "out.txt"},
        {"  in.txt   out.txt", "in.txt", "out.txt"},
        {"\n\n in.txt\n\tout.txt extra\n", "in.txt", "out.txt"},
        {"in.txt", "in.txt", ""},
        {"", "", ""},
    };
    for (const auto& e : esetek) {
        auto h = hivd({"dpcheck"}, e.begepelt);
        EXPECT_EQ(h.mit, inditas::futas);
        // Both prompts appear even when there is nothing left to read for them.
        EXPECT_EQ(h.konzol, "Input neve:\nOutput neve:\n");
        EXPECT_EQ(input, e.input);
        EXPECT_EQ(output, e.output);
    }
}

}  // namespace
