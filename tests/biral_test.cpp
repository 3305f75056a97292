// Claims judged by their meaning: a table of claims, right and wrong, in the ways students write
// them, each with its verdict and reason; generated exercises whose key scores full marks and
// whose mutated keys lose exactly the claims they break; points, claims made twice, the budget.

#include "driver/biral.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "driver/biral_belso.h"
#include "driver/bizonyitek.h"
#include "driver/feladat.h"
#include "driver/futtat.h"
#include "driver/pontoz.h"

namespace {

// A preserving, lossless decomposition: R1 in 2NF (B -> C), R2 in BCNF.
const char* const lanc = "A,B,C\nC,D\n\nA->B\nB->C\nC->D\n";

// Grades valasz against feladat, with the points file pontok when it is not null.
pontozas pontozva(const std::string& feladat, const std::string& szoveg, const char* pontok = nullptr) {
    biral_alap b;
    hibajel hiba;
    // This is EXPECT and not ASSERT because googletest's fatal assertions work only in functions
    // that return void; a failure is recorded and the grading below still runs.
    EXPECT_TRUE(biral_alapoz(feladat, b, hiba)) << hiba.mi;
    valasz v;
    valasz_olvas(szoveg, v);
    std::vector<allitas> fejek;
    std::string miert;
    long sor = 0;
    if (pontok) {
        EXPECT_TRUE(valasz_pontok(pontok, fejek, miert, sor)) << miert;
    }
    pontozas p;
    // Without a points file the pointer is null, and the points come from the answer's own points
    // lines.
    pontoz(v, b, pontok ? &fejek : nullptr, p);
    return p;
}

// The verdict on one claim, as the console writes it after the claim's head.
std::string itelete(const std::string& feladat, const std::string& szovegsor) {
    // One claim may span several lines, as the proofs do; the added newline ends the last of them.
    pontozas p = pontozva(feladat, szovegsor + "\n");
    // A text that reads as no claim or as several yields their count instead of a verdict, so the
    // caller's comparison fails with a string that shows why.
    if (p.allitasok.size() != 1) return "claims: " + std::to_string(p.allitasok.size());
    const biralat& b = p.allitasok[0].itelet;
    std::string szo = b.itelet == biralat_fajta::jo ? "right" : b.itelet == biralat_fajta::rossz ? "wrong" : "not graded";
    // The reason follows a colon only when there is one, so a plain "right" in a table also
    // demands that no reason was given.
    return b.ok.empty() ? szo : szo + ": " + b.ok;
}

// In lanc only {A} is a key: its closure is {A, B, C, D} and no right side holds A. In R1 the
// non-prime C depends on A through B, which allows 2NF but not 3NF. R1 and R2 share C, and C -> D
// makes C a key of R2, so the join is lossless. Each dependency lies within one subschema, so all
// three are preserved.
TEST(Biral, ClaimsAreJudgedByTheirMeaning) {
    struct eset {
        const char* allitas;
        const char* vart;
    } esetek[] = {
        {"preserving: yes", "right"},
        {"preserving: no", "wrong: every dependency is preserved"},
        {"lossless: yes", "right"},
        {"lossless: no", "wrong: the join is lossless: a row of the chase ends all a"},
        {"lost: none", "right"},
        {"lost: 2", "wrong: dependency 2 (B -> C) is preserved"},
        {"lost: 4", "wrong: there is no dependency 4: the exercise has 3"},
        {"keys: {A}", "right"},
        {"keys: A", "right"},
        {"keys: {A}, {A}", "right"},
        {"keys: {A, B}", "wrong: {A, B} is a superkey but not minimal: {A} is a key; misses the key {A}"},
        {"keys: {B}", "wrong: {B} is no key: its closure {B, C, D} lacks A; misses the key {A}"},
        {"keys: {E}", "wrong: E is no attribute of the schema; misses the key {A}"},
        {"keys R1: {A}", "right"},
        {"keys 2: C", "right"},
        {"keys R2: {D}", "wrong: {D} is no key: its closure {D} lacks C; misses the key {C}"},
        {"keys R1: {D}", "wrong: D is no attribute of R1; misses the key {A}"},
        {"keys R3: A", "wrong: there is no subschema R3: the exercise has 2"},
        {"normal form R1: 2NF", "right"},
        {"normal form R1: 3NF", "wrong: R1 is in 2NF, not 3NF: B -> C: C is not prime"},
        {"normal form R2: 3NF", "wrong: R2 is in BCNF, higher than 3NF"},
        {"normal form: 2nf", "right"},
        {"cover: A -> B; B -> C; C -> D", "right"},
        {"cover: C -> D; {B} => {C}; A \xE2\x86\x92 B;", "right"},
        {"cover: A -> B; A -> B; B -> C; C -> D", "right"},
        {"cover: A -> B, C; C -> D", "wrong: B -> C does not follow from it (the closure of {B} under it is {B})"},
        {"cover: A -> B; B -> C; C -> D; A -> D", "wrong: not minimal: A -> D follows from the others"},
        {"cover: A -> B; AB -> C; C -> D",
         "wrong: B -> C does not follow from it (the closure of {B} under it is {B}); not minimal: A, B -> C holds without B"},
        {"cover: A -> A; A -> B; B -> C; C -> D", "wrong: not minimal: A -> A is trivial"},
        {"cover: B -> A; A -> B; B -> C; C -> D", "wrong: B -> A does not hold: the closure of {B} is {B, C, D}"},
        {"cover: A -> E", "wrong: E is no attribute of the schema"},
        {"cover R1: A -> B; B -> C", "right"},
        {"cover R1: A -> C",
         "wrong: A -> B does not follow from it (the closure of {A} under it is {A, C}); B -> C does not follow from it (the closure of {B} "
         "under it is {B})"},
        {"cover R2: none", "wrong: C -> D does not follow from it (the closure of {C} under it is {C})"},
        {"cover R1: C -> D", "wrong: D is no attribute of R1"},
        {"closure {A}: {A, B, C, D}", "right"},
        {"closure A: ABCD", "right"},
        {"closure {B}: {B, C}", "wrong: the closure of {B} is {B, C, D}: it lacks D"},
        {"closure {C}: {C, D, A}", "wrong: the closure of {C} is {C, D}: A is not in it"},
        {"closure {}: {}", "right"},
        {"decomposition 3NF: R1(A, B), R2(B, C), R3(C, D)", "right"},
        {"decomposition BCNF: AB, BC, CD", "right"},
        {"decomposition 3NF: R1(A, B, C), R2(C, D)", "wrong: R1 is in 2NF, not 3NF: B -> C: C is not prime"},
        {"decomposition BCNF: S(A, B), T(C, D)", "wrong: the join is lossy: no row of the chase ends all a"},
        {"decomposition 3NF: {A, B}, {C, D}", "wrong: the join is lossy: no row of the chase ends all a; dependency 2 (B -> C) is lost"},
        {"decomposition 3NF: AB, BC", "wrong: no subschema holds D: a decomposition holds every attribute of the schema"},
        {"decomposition 3NF: R1(A, B), R2(B, X)", "wrong: R2: X is no attribute of the schema"},
        {"kyes: A", "wrong: cannot read it: no claim is about 'kyes'"},
        {"proof: A -> D\n1. A -> B  given\n2. B -> C  given\n3. A -> C  transitivity 1, 2\n4. C -> D  given\n5. A -> D  transitivity 3, 4", "right"},
        {"proof: A -> C, D\n1. A -> B given\n2. B -> C given\n3. A -> C transitivity 1, 2\n4. C -> D given\n5. A -> D transitivity 3, 4\n"
         "6. A -> C, D union 3, 5",
         "right"},
        {"proof: A -> C\n1. A -> B  given\n2. C -> D  given\n3. A -> C  transitivity 1, 2",
         "wrong: line 3: transitivity needs the right side of line 1 to be the left side of line 2"},
        {"proof: A -> C\n1. A -> B  given\n2. B -> C  given\n3. A -> C  transitivity 1, 7", "wrong: line 3: it cites a line that does not come before it"},
        {"proof: A -> C\n1. A -> C  decomposition 1", "wrong: line 1: it cites a line that does not come before it"},
        {"proof: A -> D\n1. A -> B  given\n2. B -> C  given\n3. A -> C  transitivity 1, 2",
         "wrong: every line is right, but the last is not the dependency to prove"},
        {"proof: A -> C\n1. A -> C  given", "wrong: line 1: it is none of the dependencies given"},
        {"proof: A -> C\n10. A -> B  given\n20. A, C -> B augmentation 10", "wrong: line 20: augmentation adds the same attributes to both sides of line 10, and no set does so here"},
        {"proof: A -> E\n1. A -> E  given", "wrong: E is no attribute of the schema"},
        {"proof: A -> D", "wrong: the proof has no lines"},
        {"proof: A -> B\n1. A B  given", "wrong: line 1: cannot read it: 'A B' has no arrow"},
    };
    // EXPECT lets the rows after a failed one run too, and the claim is printed to tell which row
    // it was.
    for (const auto& e : esetek) EXPECT_EQ(itelete(lanc, e.allitas), e.vart) << e.allitas;
}

TEST(Biral, ADerivationAsTheConsoleWritesItIsARightProof) {
    // Generated exercises: each attribute and each pair of them against its closure, proved by
    // --prove, and the derivation read back as a proof.
    int biralt = 0;
    for (std::uint64_t mag = 1; mag <= 20; ++mag) {
        feladat_kert kert;
        kert.attributumok = 6;
        feladat e = feladat_keszit(kert, mag);
        biral_alap b;
        hibajel hiba;
        ASSERT_TRUE(biral_alapoz(e.szoveg, b, hiba));
        std::vector<bizonyitas_fugg> adottak;
        std::vector<int> szamuk;
        // The call is not handed the exercise, so keep it after biral_alapoz for the same seed.
        // The sets it gives are what bizonyit takes below.
        biral_vettek(adottak, szamuk);
        // b.nevek has one entry more than there are attributes: sets count attributes from 0, and
        // attribute i has its name at i + 1.
        int n = (int)b.nevek.size() - 1;
        std::vector<std::string> celok;
        for (int a = 0; a < n; ++a)
            for (int c = a; c < n; ++c) {
                // As c starts at a, equal indices give a single attribute and the rest give each
                // pair once, in ascending order: six attributes make 6 + 15 = 21 left sides.
                halmaz x = a == c ? halmaz{a} : halmaz{a, c};
                bizonyitas p;
                // The target is left empty, since only the closure p.lezaras is used from this
                // call.
                bizonyit(n, adottak, x, {}, p);
                // A closure contains its own set, so equal sizes mean that x gives nothing beyond
                // itself.
                if (p.lezaras.size() == x.size()) continue;
                auto nevek = [&](const halmaz& h) {
                    std::string ki;
                    for (int i : h) ki += (ki.empty() ? "" : ", ") + b.nevek[(std::size_t)i + 1];
                    return ki;
                };
                // The whole closure goes on the right, x included: under A -> B and B -> C the
                // goal for {A} is "A -> A, B, C".
                celok.push_back(nevek(x) + " -> " + nevek(p.lezaras));
            }
        for (const std::string& cel : celok) {
            std::ostringstream ki;
            bizonyitek_ir(ki, {cel}, false);
            std::string szoveg = ki.str();
            ASSERT_NE(szoveg.find("it follows"), std::string::npos) << szoveg;
            // The search starts at 1 to pass over a newline at the very start, and the text up to
            // and including the next newline is cut. The derivation's lines that remain go under a
            // proof head with the same goal.
            std::string valasz = "proof: " + cel + "\n" + szoveg.substr(szoveg.find('\n', 1) + 1);
            EXPECT_EQ(itelete(e.szoveg, valasz), "right") << valasz;
            ++biralt;
        }
    }
    // Keeps the test from passing on a handful of proofs: the 20 exercises offer at most 20 * 21 =
    // 420 left sides, and more than 100 must have been judged.
    EXPECT_GT(biralt, 100);
}

TEST(Biral, ALostDependencyAndALossyJoin) {
    // R1(A, B) and R2(C, D) share no attribute, so the join is lossy. B -> C has its sides in
    // different subschemas, and from Z = {B} neither subschema adds anything, so it is lost. The
    // other two dependencies each lie within one subschema.
    const char* ketto = "A,B\nC,D\n\nA->B\nB->C\nC->D\n";
    struct eset {
        const char* allitas;
        const char* vart;
    } esetek[] = {
        {"preserving: yes", "wrong: dependency 2 (B -> C) is lost: its Z ends as {B}"},
        {"preserving: no", "right"},
        {"lost: 2", "right"},
        {"lost: none", "wrong: misses dependency 2 (B -> C), which is lost"},
        {"lost: 1, 2", "wrong: dependency 1 (A -> B) is preserved"},
        {"lossless: no", "right"},
        {"lossless: yes", "wrong: the join is lossy: no row of the chase ends all a"},
    };
    for (const auto& e : esetek) EXPECT_EQ(itelete(ketto, e.allitas), e.vart) << e.allitas;
}

// A decomposition is checked as an input with the exercise's dependency lines, names in no
// subschema dropped: when what is left on a right side ends in a carriage return, which no line
// can hold last, a left name goes last, or, when each name ends in one, the claim is not graded.
TEST(Biral, ADecompositionWhoseDependencyLineWouldEndInACarriageReturn) {
    // In the first row only "B\r" stays on the right, as the other two names are in neither
    // subschema, and the left name A can be written after it. In the second X is dropped, and of
    // the names left, "A\r", "B\r" and "C\r", none can stand last.
    struct eset {
        const char* mi;
        std::string feladat, allitas, vart;
    } esetek[] = {
        {"the right side's one name in a subschema ends in a carriage return", "A,B\r,B\r\n\r\nA->B\rBA,B\r,B\r0\r\n",
         "decomposition 3NF: R1(A, \"B\r\"), R2(A, B)", "right"},
        {"so does every left name", "A\r,B\r,C\r,D\n\nA\r,B\r->C\r,X\n",
         "decomposition 3NF: R1(\"A\r\", \"B\r\", \"C\r\", D)",
         "not graded: the decomposition cannot be checked: dependency 1's names all end in a carriage return, which no line of an "
         "input can hold last"},
    };
    for (const auto& e : esetek) EXPECT_EQ(itelete(e.feladat, e.allitas), e.vart) << e.mi;
    // The empty name, which no answer can write, goes last as well as any.
    biral_alap b;
    hibajel hiba;
    ASSERT_TRUE(biral_alapoz("B\r,\n\n->A,B\r", b, hiba));
    // A is in no subschema, so only "B\r" stays on the right. With the empty left name written
    // after it, the line ends in a comma and not in the carriage return.
    EXPECT_EQ(b.fuggosegek, "->B\r,\n");
    EXPECT_EQ(b.irhatatlan, "");
}

TEST(Biral, GluedNamesReadOneWayOnly) {
    biral_alap b;
    hibajel hiba;
    // The names are chosen to overlap: ABC can be cut as A, BC or as AB, C, while AB has a single
    // reading because no attribute is called B.
    ASSERT_TRUE(biral_alapoz("A,BC,AB,C,D1\n\nA->C\n", b, hiba));
    struct eset {
        // The flag beside each word tells whether it must be taken whole: CA with true is refused
        // although C and A are both attributes, while ABD1 with false is cut into AB and D1.
        valasz_lista szavak;
        const char* vart;
    } esetek[] = {
        {{{"AB", false}}, "AB"},
        {{{"ABD1", false}}, "AB|D1"},
        {{{"D1A", false}}, "A|D1"},
        {{{"ABC", false}}, "ABC reads as names glued together in more than one way: write commas between them"},
        {{{"AB", true}, {"C", false}}, "AB|C"},
        {{{"CA", true}}, "CA is no attribute of the schema"},
        {{{"AX", false}}, "AX is no attribute of the schema"},
    };
    for (const auto& e : esetek) {
        std::vector<int> oszlopok;
        std::string miert, kapott;
        // The columns index b.nevek directly, with no shift by one. They come back in schema order
        // and not as written, so D1A gives A|D1.
        if (biral_oszlopok(b, e.szavak, oszlopok, miert))
            for (std::size_t i = 0; i < oszlopok.size(); ++i) kapott += (i ? "|" : "") + b.nevek[(std::size_t)oszlopok[i]];
        else
            kapott = miert;
        EXPECT_EQ(kapott, e.vart);
    }
}

TEST(Biral, PointsCountEachClaimOnce) {
    // A points line holds for the claims after it: the first keys claim is worth the default 1,
    // lossless 2 and the normal form 0.5.
    const char* valaszok = "keys: {A}\npoints: 2\nlossless: no\nkeys: {B}\npoints: 0.5\nnormal form R1: 2NF\n";
    pontozas p = pontozva(lanc, valaszok);
    ASSERT_EQ(p.allitasok.size(), 4u);
    // Sums are in hundredths of a point: 100 for the keys and 50 for the normal form, out of 100 +
    // 200 + 50. The second keys claim adds to neither sum.
    EXPECT_EQ(p.pontszam, 150);
    EXPECT_EQ(p.legtobb, 350);
    EXPECT_FALSE(p.allitasok[2].szamit);
    EXPECT_EQ(p.allitasok[2].itelet.ok, "line 1 claims it already");
    // A points file's claims alone count, at its points; one it names and the answer lacks is wrong.
    p = pontozva(lanc, valaszok, "keys: 3\nclosure {B, A}: 1\nnormal form R1: 1\n");
    ASSERT_EQ(p.allitasok.size(), 5u);
    // The file's points replace the answer's, so the normal form now counts 1 and not 0.5: 3 + 1
    // are earned out of 3 + 1 + 1.
    EXPECT_EQ(p.pontszam, 400);
    EXPECT_EQ(p.legtobb, 500);
    EXPECT_FALSE(p.allitasok[1].szamit);
    // The points file wrote {B, A}; the claim's identifier has the attributes in schema order.
    EXPECT_EQ(p.allitasok[4].azonosito, "closure {A, B}");
    EXPECT_EQ(p.allitasok[4].itelet.ok, "not answered");
    // Zero stands for a claim with no line in the answer, and the report then prints it without
    // the "line N:" start.
    EXPECT_EQ(p.allitasok[4].sorszam, 0);
    std::string szoveg = pontoz_szoveg(p);
    EXPECT_NE(szoveg.find("line 3: lossless: wrong: the join is lossless: a row of the chase ends all a [not scored]\n"), std::string::npos) << szoveg;
    EXPECT_NE(szoveg.find("\nclosure {A, B}: wrong: not answered\n"), std::string::npos) << szoveg;
    EXPECT_NE(szoveg.find("line 1: keys: right [3 points]\n"), std::string::npos) << szoveg;
    // Taking the text from the last "score" to its end also checks that nothing follows the total.
    EXPECT_EQ(szoveg.substr(szoveg.rfind("score")), "score: 4 of 5\n");
}

TEST(Biral, AClaimPastTheBudgetIsNotGraded) {
    // Twenty attributes in pairs that each give the other: 2^20 keys, more than the budget finds.
    std::string sema, fuggok;
    for (int i = 0; i < 20; ++i) {
        std::string a = "A" + std::to_string(i), b = "B" + std::to_string(i);
        sema += (i ? "," : "") + a + "," + b;
        fuggok += a + "->" + b + "\n" + b + "->" + a + "\n";
    }
    // With a single schema line, R1 holds all forty attributes, so its keys are those of the whole
    // schema.
    std::string feladat = sema + "\n\n" + fuggok;
    EXPECT_EQ(itelete(feladat, "keys R1: {A0}"), "not graded: not decided: more than 4096 closures");
    // Running out of budget on the keys does not spoil the exercise: a claim that needs one
    // closure is still decided.
    EXPECT_EQ(itelete(feladat, "closure {A0}: {A0, B0}"), "right");
}

// Returns the answer key megoldas with its line sor (from 0) made into uj.
std::string masolat(const std::string& megoldas, std::size_t sor, const std::string& uj) {
    std::istringstream be(megoldas);
    std::string ki, szovegsor;
    // Each line gets its newline back here, so uj is given without one. A sor past the end leaves
    // the text as it was.
    for (std::size_t i = 0; std::getline(be, szovegsor); ++i) ki += (i == sor ? uj : szovegsor) + "\n";
    return ki;
}

// Returns whether the tool's own check of the decomposition written in a claim's answer, with
// the exercise's dependencies, finds it lossless, preserving with 3NF, every subschema in the form.
bool jo_felbontas(const std::string& feladat, const std::string& ertek, bool bcnf) {
    std::string bemenet;
    std::size_t i = 0;
    // Each parenthesised list becomes one schema line, and the subschema names are skipped: "R1(A,
    // B), R2(B, C)" gives "A,B" and "B,C".
    while ((i = ertek.find('(', i)) != std::string::npos) {
        std::size_t vege = ertek.find(')', i);
        std::string resz = ertek.substr(i + 1, vege - i - 1), tomor;
        std::istringstream nevek(resz);
        std::vector<std::string> volt;
        for (std::string nev; std::getline(nevek, nev, ',');) {
            nev.erase(0, nev.find_first_not_of(' '));
            // Merging two subschemas repeats the names they share, as in (A, B, B, C); only the
            // first of each is kept.
            if (std::find(volt.begin(), volt.end(), nev) != volt.end()) continue;
            tomor += (volt.empty() ? "" : ",") + nev;
            volt.push_back(nev);
        }
        bemenet += tomor + "\n";
        // The search must go on from the closing parenthesis; from the opening one, find would
        // return the same place forever.
        i = vege;
    }
    // The + 1 keeps the second of the two newlines. As bemenet already ends its last line, that
    // newline makes the blank line between the schemas and the dependencies.
    bemenet += feladat.substr(feladat.find("\n\n") + 1);
    std::ostringstream konzol;
    kapcsolok k;
    k.veszteseg = k.json = k.formak = true;
    // The input goes in as text and the report is read back from konzol. The first callback only
    // reports success and the second ignores the fault it is given.
    futtat("d.txt", "r.txt", bemenet, k, konzol, [](std::string&, hibajel&) { return true; }, [](const hibajel&) {});
    nlohmann::json d = nlohmann::json::parse(konzol.str());
    // A lossless BCNF decomposition that preserves every dependency does not always exist, so
    // preservation is asked only for 3NF.
    bool jo = d["lossless"].get<bool>() && (bcnf || d["preserving"].get<bool>());
    for (const auto& r : d["subschemas"]) jo = jo && (r["normal_form"] == "BCNF" || (!bcnf && r["normal_form"] == "3NF"));
    return jo;
}

TEST(Biral, AKeyScoresFullMarksAndItsMutationsLoseWhatTheyBreak) {
    int valtozott = 0;
    for (std::uint64_t mag = 1; mag <= 25; ++mag) {
        feladat_kert kert;
        kert.attributumok = 7;
        feladat e = feladat_keszit(kert, mag);
        std::ostringstream folyam;
        feladat_megoldas(folyam, e);
        std::string megoldas = folyam.str();
        pontozas p = pontozva(e.szoveg, megoldas);
        // The mutated scores below are measured from full marks, so the test stops here if the key
        // itself does not reach them.
        ASSERT_EQ(p.pontszam, p.legtobb) << megoldas << pontoz_szoveg(p);
        std::istringstream be(megoldas);
        std::string szovegsor;
        for (std::size_t sor = 0; std::getline(be, szovegsor); ++sor) {
            // Splits "head: value"; the + 2 steps over the colon and the space.
            std::string fej = szovegsor.substr(0, szovegsor.find(':')), ertek = szovegsor.substr(szovegsor.find(':') + 2);
            std::string uj;
            bool bontas = fej.rfind("decomposition", 0) == 0;
            if (fej.rfind("keys", 0) == 0 && ertek.find("}, {") != std::string::npos) {
                uj = fej + ": " + ertek.substr(0, ertek.rfind(", {"));  // a key dropped
            } else if (fej.rfind("keys", 0) == 0 && ertek.find("A") == std::string::npos && fej.find(" R") == std::string::npos) {
                // The only key lacks A, so adding A makes a superkey that is not minimal: "{B, C}"
                // becomes "{B, C, A}".
                uj = fej + ": " + ertek.substr(0, ertek.size() - 1) + ", A}";  // an attribute added to the only key
            } else if (fej.rfind("cover", 0) == 0 && ertek.find(';') != std::string::npos) {
                // The first dependency goes. The unchanged cover was just judged right, hence
                // minimal, so the one left out cannot follow from the rest.
                uj = fej + ": " + ertek.substr(ertek.find(';') + 2);  // a dependency left out
            } else if (bontas && ertek.find("), R") != std::string::npos) {
                std::size_t vege = ertek.find("), R");
                std::size_t masik = ertek.find('(', vege);
                // "R1(A, B), R2(B, C)" becomes "R1(A, B, B, C)"; later subschemas stay as they
                // are.
                uj = fej + ": " + ertek.substr(0, vege) + ", " + ertek.substr(masik + 1);  // the first two subschemas merged
            } else {
                continue;
            }
            pontozas q = pontozva(e.szoveg, masolat(megoldas, sor, uj));
            // Unlike the other changes, a merge can leave a right decomposition, so the tool's own
            // check decides whether the claim should still score.
            bool marad = bontas && jo_felbontas(e.szoveg, uj.substr(uj.find(':') + 2), fej == "decomposition BCNF");
            // A broken claim costs one point, 100 in hundredths, and the untouched claims must
            // keep theirs.
            EXPECT_EQ(q.pontszam, p.legtobb - (marad ? 0 : 100)) << uj << "\n" << e.szoveg << pontoz_szoveg(q);
            for (const pontozott& a : q.allitasok)
                if (a.itelet.itelet != biralat_fajta::jo) {
                    // Only the changed line may be judged other than right; sor counts from 0 and
                    // sorszam from 1.
                    EXPECT_EQ(a.sorszam, (long)sor + 1) << uj << pontoz_szoveg(q);
                }
            ++valtozott;
        }
    }
    // Many key lines fit none of the changes and are skipped, so this makes sure that enough were
    // really mutated.
    EXPECT_GT(valtozott, 50);
}

}  // namespace
