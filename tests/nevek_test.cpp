// The file names: from the command line or from the prompts.

#include "driver/nevek.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/motor.h"
#include "model/allapot.h"

namespace {

struct hivas {
    inditas mit;
    std::string konzol;
};

hivas hivd(std::vector<std::string> szavak, const std::string& begepelt) {
    motor_torol();
    std::vector<char*> argv;
    for (auto& s : szavak) argv.push_back(s.data());
    argv.push_back(nullptr);
    std::istringstream be(begepelt);
    std::ostringstream konzol;
    inditas mit = nevek((int)szavak.size(), argv.data(), be, konzol);
    return {mit, konzol.str()};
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
