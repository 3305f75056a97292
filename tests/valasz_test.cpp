// The answer file's reader: each claim's kind, what it is about and its words, written the ways
// students write them; the lines it cannot read, each kept as a claim with why; points.

#include "model/valasz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns the words of l, each quoted one in quotes, separated by "|".
std::string szavai(const valasz_lista& l) {
    // Keeping the quotes in the output makes a quoted name and a bare one compare as different, so
    // the tests also check the idezett flag.
    std::string ki;
    for (std::size_t i = 0; i < l.size(); ++i) ki += (i ? "|" : "") + (l[i].idezett ? "\"" + l[i].szoveg + "\"" : l[i].szoveg);
    return ki;
}

// Returns what a claim read holds, in one line: its head, then its answer's parts.
std::string leiras(const allitas& a) {
    // A claim that could not be read has only its head and the reason to show, so it returns
    // before the answer's parts are looked at.
    if (a.fajta == allitas_fajta::hibas) return "? " + a.fej + ": " + a.hiba;
    std::string ki = a.fej + " =";
    switch (a.fajta) {
        case allitas_fajta::orzo:
        case allitas_fajta::veszteseg: return ki + (a.igen ? " yes" : " no");
        case allitas_fajta::elveszett:
            // An empty list adds nothing, which is why "lost: none" is expected as "lost =".
            for (long k : a.szamok) ki += " " + std::to_string(k);
            return ki;
        case allitas_fajta::forma: return ki + " " + std::to_string(a.szint);
        case allitas_fajta::kulcsok:
        // For a closure the first set is the one whose closure is claimed and the second is the
        // claimed result: "closure AB: ABC" gives [AB] [ABC].
        case allitas_fajta::lezaras:
            for (const auto& l : a.halmazok) ki += " [" + szavai(l) + "]";
            return ki;
        case allitas_fajta::fedes:
            for (const auto& f : a.fuggok) ki += " [" + szavai(f.bal) + " -> " + szavai(f.jobb) + "]";
            return ki;
        case allitas_fajta::felbontas:
            // A subschema written without a name has an empty nev, so BC alone prints as [BC] and
            // S = {C, D} as S[C|D].
            for (const auto& r : a.reszek) ki += " " + r.nev + "[" + szavai(r.attr) + "]";
            return ki;
        case allitas_fajta::bizonyitas:
            ki += " [" + szavai(a.bizonyitando.bal) + " -> " + szavai(a.bizonyitando.jobb) + "]";
            for (const auto& l : a.lepesek) {
                ki += " " + std::to_string(l.szam) + ":";
                // A step that could not be read shows its number and the reason only. The loop
                // goes on, so one bad step does not hide those after it.
                if (!l.hiba.empty()) {
                    ki += "?" + l.hiba;
                    continue;
                }
                ki += szavai(l.f.bal) + "->" + szavai(l.f.jobb) + " " + l.szabaly;
                for (long h : l.hivatkozas) ki += " " + std::to_string(h);
            }
            return ki;
        // Such a claim has already returned at the top. The case is named so that the switch needs
        // no default.
        case allitas_fajta::hibas: break;
    }
    return ki;
}

// Reads one line as a whole answer file. If it does not make exactly one claim, the count is
// returned as text, which matches no expected value, so the test fails with the count instead of
// indexing an empty list.
std::string egy(const std::string& szovegsor) {
    valasz v;
    valasz_olvas(szovegsor + "\n", v);
    if (v.allitasok.size() != 1) return "claims: " + std::to_string(v.allitasok.size());
    return leiras(v.allitasok[0]);
}

// The expected heads are in one spelling whatever the student wrote: case and extra blanks go, "2"
// and "r12" become R2 and R12, and "minimal cover" becomes cover. Names are kept as written, so AB
// is one name and not A and B. BCNF is level 4, and the bytes E2 86 92 are the arrow character,
// read like -> and =>.
TEST(Valasz, EachClaimAsStudentsWriteIt) {
    struct eset {
        const char* sor;
        const char* vart;
    } esetek[] = {
        {"preserving: yes", "preserving = yes"},
        {"  Preserving :   NO  ", "preserving = no"},
        {"lossless: Yes", "lossless = yes"},
        {"lost: 2, 5", "lost = 2 5"},
        {"lost: {2 5}", "lost = 2 5"},
        {"lost: none", "lost ="},
        {"keys: {A, B}, {C}", "keys = [A|B] [C]"},
        {"keys: AB, C", "keys = [AB] [C]"},
        {"key R1: {B, A}", "keys R1 = [B|A]"},
        {"keys 2: {\"first name\", B}", "keys R2 = [\"first name\"|B]"},
        {"keys r12: A", "keys R12 = [A]"},
        {"normal form: 3NF", "normal form = 3"},
        {"Normal  Form R1: bcnf", "normal form R1 = 4"},
        {"normal form R2: 1 NF", "normal form R2 = 1"},
        {"cover: A -> B; B -> C", "cover = [A -> B] [B -> C]"},
        {"cover R1: {A, B} => C; C \xE2\x86\x92 A, D;", "cover R1 = [A|B -> C] [C -> A|D]"},
        {"minimal cover: AB->C", "cover = [AB -> C]"},
        {"cover R3: none", "cover R3 ="},
        {"closure {A, B}: {A, B, C}", "closure {A, B} = [A|B] [A|B|C]"},
        {"closure AB: ABC", "closure AB = [AB] [ABC]"},
        {"closure {}: {}", "closure {} = [] []"},
        {"decomposition 3NF: R1(A, B), R2(B, C)", "decomposition 3NF = R1[A|B] R2[B|C]"},
        {"decomposition bcnf: {A, B}, BC, S = {C, D}", "decomposition BCNF = [A|B] [BC] S[C|D]"},
        {"decomposition 3 NF: AB", "decomposition 3NF = [AB]"},
    };
    for (const auto& e : esetek) EXPECT_EQ(egy(e.sor), e.vart) << e.sor;
}

// Each expected text is the head, then the reason. Where no separating colon is found, the head is
// the whole line: in "closure {A: B" the colon lies inside an open brace and so does not count. An
// empty answer is also refused, and for lost and cover the message names 'none' as the way to
// claim nothing.
TEST(Valasz, ALineItCannotReadIsAClaimThatSaysWhy) {
    struct eset {
        const char* sor;
        const char* vart;
    } esetek[] = {
        {"preserving yes", "? preserving yes: no ':' between what the claim is about and its answer"},
        {"kyes: A", "? kyes: no claim is about 'kyes'"},
        {"preserving: maybe", "? preserving: 'maybe' where 'yes' or 'no' goes"},
        {"lost: 2, x", "? lost: 'x' where the dependencies' numbers or 'none' go"},
        {"lost:", "? lost: no dependency's number: write 'none' when none is lost"},
        {"keys: {A, B", "? keys: '{' without its '}'"},
        {"keys:", "? keys: no key"},
        {"keys R: A", "? keys R: no subschema is called 'R': write R2 or 2"},
        {"keys R0: A", "? keys R0: no subschema is called 'R0': subschemas are numbered from 1"},
        {"keys X1: A", "? keys X1: no subschema is called 'X1': write R2 or 2"},
        {"normal form: 4NF", "? normal form: '4NF' where BCNF, 3NF, 2NF or 1NF goes"},
        {"cover: A B", "? cover: 'A B' has no arrow"},
        {"cover: A -> B -> C", "? cover: 'A -> B -> C' has two arrows: write ';' between dependencies"},
        {"cover: -> B", "? cover: the left side of '-> B': no names"},
        {"cover: ;", "? cover: no dependency: write 'none' for a cover of none"},
        {"closure A}: B", "? closure A}: the set whose closure is claimed: unexpected '}'"},
        {"closure {A: B", "? closure {A: B: no ':' between what the claim is about and its answer"},
        {"decomposition 4NF: AB", "? decomposition 4NF: a decomposition is claimed into 3NF or BCNF, not '4NF'"},
        {"decomposition 3NF: R1(A, B", "? decomposition 3NF: '(' without its ')'"},
        {"decomposition 3NF:", "? decomposition 3NF: no subschema"},
        {"keys: \"A", "? keys: a quote without its end"},
        {"keys: \"\"", "? keys: an empty name"},
        {"points: x", "? points: 'x' is no number of points"},
        {"keys: \xFF", "? line 1: not UTF-8, which an answer is read as"},
    };
    for (const auto& e : esetek) EXPECT_EQ(egy(e.sor), e.vart) << e.sor;
}

TEST(Valasz, AProofsLinesFollowItsHead) {
    valasz v;
    // The steps mix the accepted forms: "1." or "2)", indented or not, a rule in either case, line
    // numbers parted by commas or blanks. Steps 4 and 5 show that the reader does not judge a
    // proof: "given 2" and a union that names no lines are both kept as written.
    valasz_olvas("proof: A -> D\n1. A -> B  given\n2) B -> C Given\n  3. A -> C  transitivity 1, 2\n4. A1 -> C  given 2\n"
                 "5. A -> C union\n6. A -> C  transitivity 1 x\n7. A C\nlost: 2\n8. A -> B given\n"
                 "proof: A B\n1. A -> B given\n",
                 v);
    // The four are the first proof, "lost: 2", the stray step 8 and the proof whose head has no
    // arrow. The step under that last head makes no fifth claim.
    ASSERT_EQ(v.allitasok.size(), 4u);
    EXPECT_EQ(leiras(v.allitasok[0]),
              "proof A -> D = [A -> D] 1:A->B given 2:B->C given 3:A->C transitivity 1 2 4:A1->C given 2 5:A->C union "
              "6:?'x' where the numbers of the lines it uses go 7:?no rule is named (given, reflexivity, augmentation, transitivity, "
              "union, decomposition or pseudotransitivity)");
    EXPECT_EQ(v.allitasok[0].lepesek[2].sorszam, 4);
    // A numbered line after another claim is no proof's; a proof's head that cannot be read keeps its lines.
    EXPECT_EQ(v.allitasok[2].fajta, allitas_fajta::hibas);
    EXPECT_EQ(v.allitasok[2].sorszam, 10);
    EXPECT_EQ(leiras(v.allitasok[3]), "? proof A B: the dependency proved: 'A B' has no arrow");
}

TEST(Valasz, CommentsBlankLinesAndPointsAreNoClaims) {
    valasz v;
    valasz_olvas("\xEF\xBB\xBF# a comment\n\nexercise: seed 7, draw 1: 6 attributes\r\npreserving: yes\npoints: 2.5\n  # indented\nlossless: no\n"
                 "points: 0\nlost: none\nexercise: seed 8\n",
                 v);
    EXPECT_TRUE(v.van_feladat);
    // The text runs from the first colon to the line's end, keeping its own later colon and losing
    // the carriage return.
    EXPECT_EQ(v.feladat, "seed 7, draw 1: 6 attributes");
    EXPECT_EQ(v.feladat_sor, 3);
    ASSERT_EQ(v.allitasok.size(), 4u);
    EXPECT_EQ(v.allitasok[0].sorszam, 4);
    EXPECT_EQ(v.allitasok[0].pontszam, 100);
    EXPECT_EQ(v.allitasok[1].sorszam, 7);
    EXPECT_EQ(v.allitasok[1].pontszam, 250);
    EXPECT_EQ(v.allitasok[2].pontszam, 0);
    // A second exercise line is no claim the grader knows.
    EXPECT_EQ(v.allitasok[3].fajta, allitas_fajta::hibas);
    EXPECT_EQ(v.allitasok[3].sorszam, 10);
}

// Whole hundredths keep the weights exact. A number needs a digit on both sides of its point, has
// at most two decimals and may not pass 1000000. Written back, it loses zeros at the end but not
// inside: 50 gives 0.5 and 105 gives 1.05.
TEST(Valasz, PointsAreReadAndWrittenInHundredths) {
    struct eset {
        const char* szoveg;
        bool jo;
        std::int64_t szazad;
        const char* vissza;
    } esetek[] = {
        {"0", true, 0, "0"},     {"2", true, 200, "2"},          {"0.5", true, 50, "0.5"},       {"1.25", true, 125, "1.25"},
        {"1.05", true, 105, "1.05"}, {"1000000", true, 100000000, "1000000"}, {"1000001", false, 0, ""}, {"1.255", false, 0, ""},
        {"1.", false, 0, ""},    {".5", false, 0, ""},           {"-1", false, 0, ""},           {"", false, 0, ""},
        {"2 points", false, 0, ""},
    };
    for (const auto& e : esetek) {
        // Starting from -1, which no case expects, catches a call that reports success without
        // setting the value, even where 0 is right.
        std::int64_t szazad = -1;
        EXPECT_EQ(valasz_pontszam(e.szoveg, szazad), e.jo) << e.szoveg;
        if (!e.jo) continue;
        EXPECT_EQ(szazad, e.szazad) << e.szoveg;
        EXPECT_EQ(valasz_pontszoveg(szazad), e.vissza) << e.szoveg;
    }
}

TEST(Valasz, APointsFileNamesClaimsByTheirHeads) {
    std::vector<allitas> fejek;
    std::string hiba;
    long sor = 0;
    // Each line is a claim's head with its weight where the answer would be. Heads are brought to
    // the same spelling as in an answer, so "3nf" comes back as "3NF".
    ASSERT_TRUE(valasz_pontok("# weights\nkeys R1: 2\nclosure {A, B}: 0.5\ndecomposition 3nf: 3\n", fejek, hiba, sor)) << hiba;
    ASSERT_EQ(fejek.size(), 3u);
    EXPECT_EQ(fejek[0].fej, "keys R1");
    EXPECT_EQ(fejek[0].pontszam, 200);
    EXPECT_EQ(fejek[1].fajta, allitas_fajta::lezaras);
    EXPECT_EQ(fejek[1].pontszam, 50);
    EXPECT_EQ(fejek[2].fej, "decomposition 3NF");
    EXPECT_FALSE(valasz_pontok("keys: 1\nkyes: 2\n", fejek, hiba, sor));
    EXPECT_EQ(sor, 2);
    EXPECT_EQ(hiba, "no claim is about 'kyes'");
    EXPECT_FALSE(valasz_pontok("keys: two\n", fejek, hiba, sor));
    EXPECT_EQ(hiba, "'two' is no number of points");
}

// Quotes are expected around a name that is empty or holds a blank, a comma, a colon, a brace or
// an arrow. The last literals are split before b because a hex escape takes in every hex digit
// that follows, so \x92b would be read as one escape.
TEST(Valasz, NamesAreQuotedWhereAnAnswerWouldReadThemOtherwise) {
    struct eset {
        const char* nev;
        const char* vart;
    } esetek[] = {{"A", "A"}, {"A1", "A1"}, {"first name", "\"first name\""}, {"a,b", "\"a,b\""}, {"x->y", "\"x->y\""},
                  {"{A}", "\"{A}\""}, {"", "\"\""}, {"k:v", "\"k:v\""}, {"\xE2\x86\x92", "\"\xE2\x86\x92\""}, {"a\xE2\x86\x92" "b", "\"a\xE2\x86\x92" "b\""}};
    for (const auto& e : esetek) EXPECT_EQ(valasz_nev(e.nev), e.vart) << e.nev;
    // What it writes reads back as the one name.
    for (const auto& e : esetek) {
        // The empty name cannot make the round trip: the reader refuses "" as an empty name.
        if (!*e.nev) continue;
        valasz v;
        // The name goes inside braces, where a bare comma or closing brace would split the list or
        // end it early.
        valasz_olvas(std::string("keys: {") + valasz_nev(e.nev) + "}\n", v);
        ASSERT_EQ(v.allitasok.size(), 1u);
        // The kind is asserted first because a claim that could not be read may have no set to
        // index below.
        ASSERT_EQ(v.allitasok[0].fajta, allitas_fajta::kulcsok) << e.nev << ": " << v.allitasok[0].hiba;
        ASSERT_EQ(v.allitasok[0].halmazok[0].size(), 1u) << e.nev;
        EXPECT_EQ(v.allitasok[0].halmazok[0][0].szoveg, e.nev);
    }
}

}  // namespace
