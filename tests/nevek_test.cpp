// The file names: from the command line or from the prompts.

#include "driver/nevek.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/olvaso.h"
#include "model/allapot.h"

namespace {

struct hivas {
    inditas mit;
    std::string konzol;
    kapcsolok k;
};

hivas hivd(std::vector<std::string> szavak, const std::string& begepelt) {
    torol();
    std::vector<char*> argv;
    for (auto& s : szavak) argv.push_back(s.data());
    argv.push_back(nullptr);
    std::istringstream folyam(begepelt);
    std::ostringstream konzol;
    kapcsolok k;
    inditas mit = nevek((int)szavak.size(), argv.data(), folyam, konzol, k);
    return {mit, konzol.str(), k};
}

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
        EXPECT_EQ(input, "");
        EXPECT_EQ(output, "");
    }
}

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
        std::vector<std::string> szavak = {"dpcheck"};
        szavak.insert(szavak.end(), e.szavak.begin(), e.szavak.end());
        auto h = hivd(szavak, "");
        EXPECT_EQ(h.mit, e.mit) << szavak[1];
        EXPECT_EQ(h.k.magyaraz, e.magyaraz) << szavak[1];
        EXPECT_EQ(input, e.input) << szavak[1];
        EXPECT_EQ(output, e.output) << szavak[1];
        EXPECT_EQ(h.k.ismeretlen, e.ismeretlen) << szavak[1];
    }
    auto h = hivd({"dpcheck", "--explain"}, "in.txt out.txt");
    EXPECT_EQ(h.mit, inditas::futas);
    EXPECT_EQ(h.konzol, "Input neve:\nOutput neve:\n");
    EXPECT_TRUE(h.k.magyaraz);
    EXPECT_EQ(input, "in.txt");
}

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
        EXPECT_EQ(h.konzol, "Input neve:\nOutput neve:\n");
        EXPECT_EQ(input, e.input);
        EXPECT_EQ(output, e.output);
    }
}

}  // namespace
