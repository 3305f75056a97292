// Exercises: the same text for a seed, the sizes asked for, every --want honoured as the JSON
// document of the exercise tells it, the answer key as the document tells it, and its first line
// drawing the exercise again.

#include "driver/feladat.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "driver/dokumentum.h"
#include "driver/futtat.h"
#include "model/allapot.h"
#include "model/olvaso.h"

namespace {

// The JSON document of a run of the tool on szoveg with --lossless --normal-forms.
nlohmann::json dokumentuma(const std::string& szoveg) {
    // The callbacks do nothing, the first answering true, so the document is read from konzol
    // alone. Text that isn't valid JSON makes parse throw, which fails the calling test.
    std::ostringstream konzol;
    kapcsolok k;
    k.veszteseg = k.json = k.formak = true;
    futas_eredmeny e = futtat("ex.txt", "report.txt", szoveg, k, konzol, [](std::string&, hibajel&) { return true; }, [](const hibajel&) {});
    EXPECT_EQ(e.allapot, 0);
    return nlohmann::json::parse(konzol.str());
}

TEST(Feladat, NamesAreLettersThenLettersWithNumbers) {
    struct eset {
        int i;
        const char* nev;
    } esetek[] = {{0, "A"}, {25, "Z"}, {26, "A1"}, {51, "Z1"}, {52, "A2"}, {99, "V3"}};
    // The letter is i % 26 and the number i / 26, left out when it is 0: 99 = 3 * 26 + 21 gives V,
    // the letter at index 21, then 3.
    for (const auto& e : esetek) EXPECT_EQ(feladat_nev(e.i), e.nev);
}

TEST(Feladat, ASeedGivesOneExerciseOfTheSizesAsked) {
    feladat_kert kert;
    kert.attributumok = 30;
    kert.semak = 4;
    kert.fuggosegek = 12;
    std::string elso = feladat_keszit(kert, 99).szoveg;
    EXPECT_EQ(feladat_keszit(kert, 99).szoveg, elso);
    // Holds for these two seeds; two seeds in general may draw the same text.
    EXPECT_NE(feladat_keszit(kert, 100).szoveg, elso);
    nlohmann::json d = dokumentuma(elso);
    EXPECT_EQ(d["attributes"].size(), 30u);
    EXPECT_EQ(d["subschemas"].size(), 4u);
    EXPECT_EQ(d["dependencies"].size(), 12u);
    EXPECT_TRUE(d["names_in_no_subschema"].empty());
    // Both lists are sorted before they are compared: the document may number the names in another
    // order, and as strings "A1" comes before "B" though feladat_nev gives it later.
    std::vector<std::string> nevek, vart;
    for (const auto& a : d["attributes"]) nevek.push_back(a["name"]);
    for (int i = 0; i < 30; ++i) vart.push_back(feladat_nev(i));
    std::sort(nevek.begin(), nevek.end());
    std::sort(vart.begin(), vart.end());
    EXPECT_EQ(nevek, vart);
    // The sides hold attribute numbers; no dependency may have one of them on both sides.
    for (const auto& fd : d["dependencies"])
        for (int x : fd["left"])
            for (int y : fd["right"]) EXPECT_NE(x, y) << elso;
}

TEST(Feladat, EveryWantIsHonoured) {
    const char* szavak[] = {"preserving", "lost", "lossless", "lossy", "bcnf", "3nf", "2nf", "1nf"};
    static const char* const szintek[] = {"1NF", "2NF", "3NF", "BCNF"};
    for (const char* szo : szavak)
        for (std::uint64_t mag = 1; mag <= 5; ++mag) {
            feladat_kert kert;
            kert.kell = {szo};
            // proba is the number of the draw that met the wants, counted from 1; 0 means that
            // none did, so it is checked before the text is used.
            feladat e = feladat_keszit(kert, mag);
            ASSERT_GT(e.proba, 0) << szo << " " << mag;
            nlohmann::json d = dokumentuma(e.szoveg);
            // A std::string, since == between two const char* would compare addresses.
            std::string s = szo;
            // The index in szintek of the weakest subschema's form, from 3, BCNF, downwards:
            // subschemas in BCNF, 2NF and 3NF give 3, 1 and 2, so the decomposition counts as 2NF.
            // A want for a form asks for exactly this one, not for at least it.
            int legkisebb = 3;
            for (const auto& r : d["subschemas"]) {
                int i = (int)(std::find(std::begin(szintek), std::end(szintek), r["normal_form"].get<std::string>()) - std::begin(szintek));
                legkisebb = std::min(legkisebb, i);
            }
            if (s == "preserving" || s == "lost") EXPECT_EQ(d["preserving"].get<bool>(), s == "preserving") << e.szoveg;
            else if (s == "lossless" || s == "lossy") EXPECT_EQ(d["lossless"].get<bool>(), s == "lossless") << e.szoveg;
            else EXPECT_EQ(szintek[legkisebb], s == "bcnf" ? std::string("BCNF") : std::string(1, s[0]) + "NF") << e.szoveg;
        }
    // Several at once, and one that no exercise of two attributes can have.
    feladat_kert kert;
    kert.kell = {"lost", "lossless", "3nf"};
    feladat e = feladat_keszit(kert, 3);
    ASSERT_GT(e.proba, 0);
    nlohmann::json d = dokumentuma(e.szoveg);
    EXPECT_FALSE(d["preserving"].get<bool>());
    EXPECT_TRUE(d["lossless"].get<bool>());
    // In a schema of two attributes a dependency that isn't trivial has one attribute giving the
    // other, so its left side is a key and the schema is in BCNF: 2nf can't be met, and proba
    // stays 0.
    kert.attributumok = 2;
    kert.kell = {"2nf"};
    EXPECT_EQ(feladat_keszit(kert, 3).proba, 0);
}

// Returns the line of key k that begins with eleje, without it; "" when there is none.
std::string sora(const std::string& k, const std::string& eleje) {
    // The line feed in front ties the match to the start of a line, so the first line of k is
    // never found.
    std::size_t hol = k.find("\n" + eleje);
    if (hol == std::string::npos) return std::string();
    hol += 1 + eleje.size();
    // On a last line without a line feed, find gives npos and the count stays huge; substr then
    // stops at the end of k.
    return k.substr(hol, k.find('\n', hol) - hol);
}

TEST(Feladat, TheKeySaysWhatTheDocumentSays) {
    for (std::uint64_t mag : {42u, 7u, 2026u}) {
        feladat_kert kert;
        kert.attributumok = 8;
        feladat e = feladat_keszit(kert, mag);
        std::ostringstream megoldas;
        feladat_megoldas(megoldas, e);
        std::string k = megoldas.str();
        // rfind from position 0 tests only whether k begins with the text. The 3 and 5 are the
        // defaults of feladat_kert, and with no want the first draw is taken.
        EXPECT_EQ(k.rfind("exercise: seed " + std::to_string(mag) + ", draw 1: 8 attributes, 3 subschemas, 5 dependencies\n", 0), 0u) << k;
        nlohmann::json d = dokumentuma(e.szoveg);
        EXPECT_EQ(sora(k, "preserving: "), d["preserving"].get<bool>() ? "yes" : "no");
        std::string elvesztek;
        for (const auto& fd : d["dependencies"])
            if (!fd["preserved"].get<bool>()) elvesztek += (elvesztek.empty() ? "" : ", ") + std::to_string(fd["number"].get<int>());
        EXPECT_EQ(sora(k, "lost: "), elvesztek.empty() ? "none" : elvesztek);
        EXPECT_EQ(sora(k, "lossless: "), d["lossless"].get<bool>() ? "yes" : "no");
        // Writes keys as the answer key does: with attributes A, B, C, the keys [1, 3] and [2]
        // become "{A, C}, {B}". The document numbers attributes from 1, hence the - 1.
        auto kulcsai = [&](const nlohmann::json& kulcsok) {
            std::string ki;
            for (const auto& x : kulcsok) {
                ki += ki.empty() ? "{" : ", {";
                for (std::size_t i = 0; i < x.size(); ++i) ki += (i ? ", " : "") + d["attributes"][x[i].get<int>() - 1]["name"].get<std::string>();
                ki += "}";
            }
            return ki;
        };
        for (const auto& r : d["subschemas"]) {
            std::string R = " R" + std::to_string(r["number"].get<int>()) + ": ";
            EXPECT_EQ(sora(k, "normal form" + R), r["normal_form"].get<std::string>()) << k;
            EXPECT_EQ(sora(k, "keys" + R), kulcsai(r["keys"])) << k;
        }
        // The colon right after the words keeps this from matching the "normal form R1: " lines.
        EXPECT_EQ(sora(k, "normal form: "), d["normal_form"].get<std::string>()) << k;
        EXPECT_EQ(sora(k, "keys: "), kulcsai(d["keys"])) << k;
    }
}

TEST(Feladat, TheKeysLineDrawsTheExerciseAgain) {
    feladat_kert kert;
    kert.attributumok = 9;
    kert.semak = 4;
    kert.fuggosegek = 7;
    kert.kell = {"lost", "lossless"};
    feladat e = feladat_keszit(kert, 31);
    // A draw past the first is needed here: otherwise a reader that ignored the draw number would
    // pass too.
    ASSERT_GT(e.proba, 1);
    std::ostringstream megoldas;
    feladat_megoldas(megoldas, e);
    std::string k = megoldas.str();
    feladat ujra;
    std::string hiba;
    // "exercise: " is 10 characters long; feladat_sorbol takes the rest of the line, without its
    // line feed.
    ASSERT_TRUE(feladat_sorbol(k.substr(10, k.find('\n') - 10), ujra, hiba)) << hiba;
    EXPECT_EQ(ujra.szoveg, e.szoveg);
    EXPECT_EQ(ujra.mag, 31u);
    EXPECT_EQ(ujra.proba, e.proba);
    // Each line has one thing wrong: a number out of its range, a seed too large for 64 bits, text
    // left over, or a part that is absent.
    const char* rosszak[] = {
        "seed 31, draw 0: 9 attributes, 4 subschemas, 7 dependencies",
        "seed 31, draw 1001: 9 attributes, 4 subschemas, 7 dependencies",
        "seed 31, draw 1: 101 attributes, 4 subschemas, 7 dependencies",
        "seed 31, draw 1: 9 attributes, 31 subschemas, 7 dependencies",
        "seed 31, draw 1: 9 attributes, 4 subschemas, 201 dependencies",
        "seed 31, draw 1: 1 attributes, 4 subschemas, 7 dependencies",
        "seed 99999999999999999999, draw 1: 9 attributes, 4 subschemas, 7 dependencies",
        "seed 31, draw 1: 9 attributes, 4 subschemas, 7 dependencies and more",
        "seed 31 draw 1",
        "",
    };
    for (const char* r : rosszak) EXPECT_FALSE(feladat_sorbol(r, ujra, hiba)) << r;
}

// The header counts what the file holds: one attribute leaves no dependency to draw.
TEST(Feladat, TheKeysHeaderCountsTheFile) {
    feladat_kert kert;
    // The only attribute can't stand on both sides, so the 5 dependencies asked for by default
    // come to 0, and the header must show what was drawn.
    kert.attributumok = 1;
    feladat e = feladat_keszit(kert, 4);
    std::ostringstream megoldas;
    feladat_megoldas(megoldas, e);
    EXPECT_EQ(megoldas.str().rfind("exercise: seed 4, draw 1: 1 attributes, 3 subschemas, 0 dependencies\n", 0), 0u) << megoldas.str();
}

}  // namespace
