// Derivations by Armstrong's axioms: generated dependencies where X -> Y follows and where it
// does not, against the closure by whole passes; every derivation checked by the checker, as
// written and with its derived rules expanded, every line holding under the dependencies; the
// bound on lines; and a table of wrong proofs, each with the fault and line the checker names.

#include "engine/bizonyitas.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using sz = bizonyitas_szabaly;
using hb = bizonyitas_hiba;

// The closure of x under adottak by whole passes, as the closure is taught.
halmaz egyszeru_lezaras(int n, const std::vector<bizonyitas_fugg>& adottak, const halmaz& x) {
    std::vector<char> benne((std::size_t)n, 0);
    for (int a : x) benne[(std::size_t)a] = 1;
    // Passes repeat until one adds nothing. With B -> C listed before A -> B, {A} gains B in the
    // first pass and C in the second, and the third ends the loop.
    for (bool valtozott = true; valtozott;) {
        valtozott = false;
        for (const auto& f : adottak) {
            // An empty left side leaves mind true, so such a dependency fires whatever x is.
            bool mind = true;
            for (int a : f.bal) mind = mind && benne[(std::size_t)a];
            if (!mind) continue;
            for (int a : f.jobb)
                if (!benne[(std::size_t)a]) benne[(std::size_t)a] = 1, valtozott = true;
        }
    }
    // Collected by rising index, the order that resze and the comparison with b.lezaras rely on.
    halmaz ki;
    for (int a = 0; a < n; ++a)
        if (benne[(std::size_t)a]) ki.push_back(a);
    return ki;
}

// std::includes needs both sets in ascending order; an empty x is a subset of any y.
bool resze(const halmaz& x, const halmaz& y) { return std::includes(y.begin(), y.end(), x.begin(), x.end()); }

// Keeps each attribute with a chance of about legfeljebb / n, so for larger n legfeljebb is the
// average size and not a limit: with n = 8 and 2, each is kept one time in four. When n is no more
// than legfeljebb, all are kept.
halmaz veletlen_halmaz(std::mt19937& r, int n, int legfeljebb) {
    halmaz ki;
    for (int a = 0; a < n; ++a)
        if ((int)(r() % (unsigned)n) < legfeljebb) ki.push_back(a);
    return ki;
}

TEST(Bizonyitas, ATextbookChain) {
    // A -> B, B -> C, C -> D: A -> D follows; D -> A does not, its closure {D}.
    std::vector<bizonyitas_fugg> f = {{{0}, {1}}, {{1}, {2}}, {{2}, {3}}};
    bizonyitas b;
    bizonyit(4, f, {0}, {3}, b);
    ASSERT_TRUE(b.kovetkezik);
    EXPECT_EQ(b.tuzelt, 3u);
    std::size_t hol = 0;
    EXPECT_EQ(bizonyitas_ellenoriz(f, b.sorok, {{0}, {3}}, hol), hb::nincs);
    // Given and transitivity alone: three given, two transitivities.
    std::vector<sz> szabalyok;
    for (const auto& l : b.sorok) szabalyok.push_back(l.szabaly);
    // The order is checked too: A -> B and B -> C are joined into A -> C before C -> D is brought
    // in, which then gives A -> D.
    EXPECT_EQ(szabalyok, (std::vector<sz>{sz::adott, sz::adott, sz::tranzitiv, sz::adott, sz::tranzitiv}));
    // b still holds the first derivation here, so the checks below also show that bizonyit clears
    // the lines of an earlier call.
    bizonyit(4, f, {3}, {0}, b);
    EXPECT_FALSE(b.kovetkezik);
    EXPECT_EQ(b.lezaras, (halmaz{3}));
    EXPECT_TRUE(b.sorok.empty());
}

TEST(Bizonyitas, GeneratedDerivationsCheckAndHold) {
    // The fixed seed gives the same cases on each run, so the eset printed by a failed check can
    // be found again.
    std::mt19937 r(41);
    int kovetkezett = 0, nem = 0;
    for (int eset = 0; eset < 3000; ++eset) {
        int n = 1 + (int)(r() % 8);
        std::vector<bizonyitas_fugg> f((std::size_t)(r() % 9));
        for (auto& d : f) {
            d.bal = veletlen_halmaz(r, n, 2);
            d.jobb = veletlen_halmaz(r, n, 2);
            // A right side that comes out empty gets one attribute, while left sides may stay
            // empty.
            if (d.jobb.empty()) d.jobb = {(int)(r() % (unsigned)n)};
        }
        halmaz x = veletlen_halmaz(r, n, 2), y = veletlen_halmaz(r, n, 3);
        bizonyitas b;
        bizonyit(n, f, x, y, b);
        // This closure, worked out in another way, is the reference for b.lezaras and, through
        // resze, for b.kovetkezik.
        halmaz z = egyszeru_lezaras(n, f, x);
        ASSERT_EQ(b.lezaras, z);
        ASSERT_EQ(b.kovetkezik, resze(y, z));
        if (!b.kovetkezik) {
            ++nem;
            continue;
        }
        ++kovetkezett;
        ASSERT_LE(b.sorok.size(), bizonyitas_legfeljebb(b.tuzelt));
        // The order matters: bizonyitas_kifejt rewrites b in place, so the derivation as written
        // has to be checked before it is expanded.
        for (bool kifejtve : {false, true}) {
            if (kifejtve) bizonyitas_kifejt(b);
            std::size_t hol = 0;
            ASSERT_EQ(bizonyitas_ellenoriz(f, b.sorok, {x, y}, hol), hb::nincs) << eset << " line " << hol << (kifejtve ? " expanded" : "");
            for (const auto& l : b.sorok) {
                // Every line follows from the given dependencies.
                ASSERT_TRUE(resze(l.f.jobb, egyszeru_lezaras(n, f, l.f.bal))) << eset;
                bool axioma = l.szabaly == sz::adott || l.szabaly == sz::reflexiv || l.szabaly == sz::bovit || l.szabaly == sz::tranzitiv;
                // Derived rules such as union and decomposition may appear before the expansion,
                // but none may be left after it.
                ASSERT_TRUE(axioma || !kifejtve) << eset;
            }
        }
    }
    // Both outcomes must have come up often, or the checks for one of them could pass by hardly
    // running.
    EXPECT_GT(kovetkezett, 300);
    EXPECT_GT(nem, 300);
}

TEST(Bizonyitas, AChainsDerivationGrowsWithItsClosure) {
    for (int n : {10, 1000, 20000}) {
        std::vector<bizonyitas_fugg> f;
        for (int a = 0; a + 1 < n; ++a) f.push_back({{a}, {a + 1}});
        bizonyitas b;
        bizonyit(n, f, {0}, {n - 1}, b);
        ASSERT_TRUE(b.kovetkezik);
        // For n = 10 nine dependencies fire, and the derivation has 1 + 8 * 2 = 17 lines.
        EXPECT_EQ(b.tuzelt, (std::size_t)(n - 1));
        EXPECT_LE(b.sorok.size(), bizonyitas_legfeljebb(b.tuzelt));
        // The first given line, then each next one given and joined by transitivity.
        EXPECT_EQ(b.sorok.size(), (std::size_t)(2 * (n - 1) - 1));
        // For n = 20000 there are 39,997 lines and so at most 79,994 attributes in them. If each
        // line carried the whole closure reached so far, the sum would grow with the square of n.
        std::size_t elemek = 0;
        for (const auto& l : b.sorok) elemek += l.f.bal.size() + l.f.jobb.size();
        // Each line holds one attribute a side.
        EXPECT_LE(elemek, 2 * b.sorok.size());
    }
}

TEST(Bizonyitas, WrongProofsAreNamedAtTheirFirstWrongLine) {
    // A -> B, B -> C, C, D -> E over A..E (0..4).
    std::vector<bizonyitas_fugg> f = {{{0}, {1}}, {{1}, {2}}, {{2, 3}, {4}}};
    // The citations in h are indices into the proof's lines, from 0, so {0, 1} cites the first
    // two; givens and reflexivity cite none.
    auto l = [](halmaz x, halmaz y, sz s, std::vector<int> h = {}) {
        bizonyitas_sor ki;
        ki.f = {x, y};
        ki.szabaly = s;
        ki.hivatkozas = h;
        return ki;
    };
    struct eset {
        const char* mi;
        std::vector<bizonyitas_sor> sorok;
        bizonyitas_fugg cel;
        hb hiba;
        // The line the checker should report, from 0: the last one for a right proof or one that
        // ends elsewhere, and 0 for a proof with no line.
        std::size_t hol;
    } esetek[] = {
        {"right", {l({0}, {1}, sz::adott), l({1}, {2}, sz::adott), l({0}, {2}, sz::tranzitiv, {0, 1})}, {{0}, {2}}, hb::nincs, 2},
        {"a given that is none", {l({0}, {2}, sz::adott)}, {{0}, {2}}, hb::nem_adott, 0},
        {"transitivity that does not meet", {l({0}, {1}, sz::adott), l({2, 3}, {4}, sz::adott), l({0}, {4}, sz::tranzitiv, {0, 1})}, {{0}, {4}},
         hb::tranzitiv_illesztes, 2},
        {"transitivity to the wrong end", {l({0}, {1}, sz::adott), l({1}, {2}, sz::adott), l({0}, {1, 2}, sz::tranzitiv, {0, 1})}, {{0}, {2}},
         hb::tranzitiv_vegek, 2},
        {"a premise that does not exist", {l({0}, {1}, sz::adott), l({0}, {2}, sz::tranzitiv, {0, 5})}, {{0}, {2}}, hb::nincs_ilyen, 1},
        {"a circular citation", {l({0}, {2}, sz::szetvalaszt, {0})}, {{0}, {2}}, hb::nincs_ilyen, 0},
        {"reflexivity that is not", {l({0}, {1}, sz::reflexiv)}, {{0}, {1}}, hb::nem_reszhalmaz, 0},
        {"augmentation right", {l({0}, {1}, sz::adott), l({0, 3}, {1, 3}, sz::bovit, {0})}, {{0, 3}, {1, 3}}, hb::nincs, 1},
        {"augmentation on one side", {l({0}, {1}, sz::adott), l({0, 3}, {1}, sz::bovit, {0})}, {{0, 3}, {1}}, hb::bovit_nem, 1},
        {"a union of two left sides", {l({0}, {1}, sz::adott), l({1}, {2}, sz::adott), l({0}, {1, 2}, sz::egyesit, {0, 1})}, {{0}, {1, 2}},
         hb::egyesit_bal, 2},
        {"a union that gives more", {l({0}, {1}, sz::adott), l({0}, {0}, sz::reflexiv), l({0}, {0, 1, 2}, sz::egyesit, {0, 1})}, {{0}, {0, 1, 2}},
         hb::egyesit_jobb, 2},
        {"decomposition to what is not there", {l({0}, {1}, sz::adott), l({0}, {2}, sz::szetvalaszt, {0})}, {{0}, {2}}, hb::nem_reszhalmaz, 1},
        {"pseudotransitivity right", {l({1}, {2}, sz::adott), l({2, 3}, {4}, sz::adott), l({1, 3}, {4}, sz::pszeudotranzitiv, {0, 1})},
         {{1, 3}, {4}}, hb::nincs, 2},
        {"pseudotransitivity whose first right side is not in the second's left",
         {l({0}, {1}, sz::adott), l({2, 3}, {4}, sz::adott), l({0, 2, 3}, {4}, sz::pszeudotranzitiv, {0, 1})}, {{0, 2, 3}, {4}}, hb::pszeudo_nem, 2},
        {"pseudotransitivity without W", {l({1}, {2}, sz::adott), l({2, 3}, {4}, sz::adott), l({1}, {4}, sz::pszeudotranzitiv, {0, 1})},
         {{1}, {4}}, hb::pszeudo_nem, 2},
        {"transitivity citing one line", {l({0}, {1}, sz::adott), l({0}, {1}, sz::tranzitiv, {0})}, {{0}, {1}}, hb::hivatkozasok, 1},
        {"right, but ending elsewhere", {l({0}, {1}, sz::adott), l({1}, {2}, sz::adott), l({0}, {2}, sz::tranzitiv, {0, 1})}, {{0}, {4}},
         hb::mas_vege, 2},
        {"no line", {}, {{0}, {1}}, hb::ures, 0},
    };
    for (const auto& e : esetek) {
        // No row expects 99, so the comparison also shows that the checker sets hol for each
        // outcome in the table, even for a right proof or an empty one.
        std::size_t hol = 99;
        EXPECT_EQ(bizonyitas_ellenoriz(f, e.sorok, e.cel, hol), e.hiba) << e.mi;
        EXPECT_EQ(hol, e.hol) << e.mi;
    }
}

}  // namespace
