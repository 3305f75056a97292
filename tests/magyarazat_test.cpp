// The trace of the test that the explanation shows, dependency by dependency, held against the
// plain pass-by-pass test.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bench/alakzat.h"
#include "driver/magyarazat.h"
#include "engine/bejaras.h"
#include "engine/fo_e.h"
#include "tests/egyszeru.h"
#include "tests/tablaig.h"
#include "model/fuggoseg.h"

namespace {

std::vector<nyom> magyarazd(const std::string& bemenet) {
    verdiktje(bemenet);
    std::vector<nyom> ki;
    fo_e_magyaraz([&](int k, const nyom& m) {
        EXPECT_EQ(k, (int)ki.size());
        ki.push_back(m);
    });
    return ki;
}

TEST(Magyarazat, StepsThatAddToZ) {
    // B = 2 and C = 3 are reached from A = 1: B through the first subschema, and C as B's own walk
    // (that of B->C, walked first, as B is a right side of A->B) reached it.
    auto m = magyarazd("A,B\nB,C\n\nB->C\nA->B\nA->C\n");
    ASSERT_EQ(m.size(), 3u);
    EXPECT_TRUE(m[1].megorzott);
    EXPECT_EQ(m[1].mint, -1);
    EXPECT_EQ(m[1].indulo, (lista{1}));
    ASSERT_EQ(m[1].lepesek.size(), 1u);
    EXPECT_EQ(m[1].lepesek[0].sor, 1);
    EXPECT_EQ(m[1].lepesek[0].resz, (lista{1}));
    EXPECT_EQ(m[1].lepesek[0].uj, (lista{2}));
    // A->C has A->B's left side: it goes on from the steps shown there.
    EXPECT_TRUE(m[2].megorzott);
    EXPECT_EQ(m[2].mint, 1);
    ASSERT_EQ(m[2].lepesek.size(), 1u);
    EXPECT_EQ(m[2].lepesek[0].sor, 0);
    EXPECT_EQ(m[2].lepesek[0].resz, (lista{2}));
    EXPECT_EQ(m[2].lepesek[0].uj, (lista{3}));
    EXPECT_EQ(m[2].lepesek[0].honnan, 0);
}

// Each dependency's text is written on in pieces: where the explanation says each lost
// dependency's heading starts, it starts, after other text too, and a text longer than a piece
// passes whole.
TEST(Magyarazat, LostHeadingsStartWhereTheySayAndLongTextsPassWhole) {
    // A chain walked to its end for A0 -> X: a lost dependency's text of a few thousand steps,
    // and another after it.
    std::string lanc, fuggek;
    for (int i = 0; i < 3000; ++i) {
        lanc += "A" + std::to_string(i) + ",A" + std::to_string(i + 1) + "\n";
        fuggek += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
    }
    struct eset {
        std::string be;
        bool hosszu;  // a lost dependency's text passes the 64 KiB that is written on at once
    } esetek[] = {{alakzat("lostwalks", 300), false}, {lanc + "\n" + fuggek + "A0->X\nA5->Y\n", true}, {"A,B\nA,C\n\nA->B\nB->C\nC->B\n", false}};
    for (const eset& e : esetek) {
        const std::string& be = e.be;
        verdiktje(be);
        std::ostringstream ki;
        ki << "the echo before it\n";
        std::vector<std::pair<int, std::size_t>> fejlecek;
        magyarazat_ir(ki, false, &fejlecek);
        std::string szoveg = ki.str();
        ASSERT_FALSE(fejlecek.empty());
        std::size_t leghosszabb = 0;
        for (std::size_t i = 0; i < fejlecek.size(); ++i) {
            std::string fej = "dependency " + std::to_string(fejlecek[i].first + 1) + ": not preserved";
            ASSERT_EQ(szoveg.compare(fejlecek[i].second, fej.size(), fej), 0) << fej;
            std::size_t vege = i + 1 < fejlecek.size() ? fejlecek[i + 1].second : szoveg.size();
            leghosszabb = std::max(leghosszabb, vege - fejlecek[i].second);
        }
        EXPECT_EQ(leghosszabb > (1u << 16), e.hosszu) << leghosszabb;
        if (!e.hosszu) continue;
        // Every step of the chain's text, pieces of which are written on apart, is whole.
        std::istringstream sorok(szoveg);
        std::regex lepes(R"(  subschema \d+ \(2 attributes\): the closure of Z's part \{A\d+\} adds \{A\d+\})");
        int lepesek = 0;
        for (std::string sor; std::getline(sorok, sor);)
            if (sor.rfind("  subschema ", 0) == 0) {
                ASSERT_TRUE(std::regex_match(sor, lepes)) << sor;
                ++lepesek;
            }
        EXPECT_GE(lepesek, 3000);
    }
}

TEST(Magyarazat, EveryDependencyEvenAfterALostOne) {
    auto m = magyarazd("A,B\nA,C\n\nA->B\nB->C\nA->C\nC->B\nB->C\n");
    ASSERT_EQ(m.size(), 5u);
    EXPECT_FALSE(m[1].megorzott);
    EXPECT_TRUE(m[1].lepesek.empty());
    EXPECT_EQ(m[1].hianyzo, (lista{3}));
    EXPECT_EQ(m[1].vegso_mint, -1);
    EXPECT_EQ(m[1].vegso, (lista{2}));
    EXPECT_TRUE(m[2].megorzott);
    EXPECT_FALSE(m[3].megorzott);
    // The same lost dependency again: its Z ends as the first one's did.
    EXPECT_FALSE(m[4].megorzott);
    EXPECT_EQ(m[4].mint, 1);
    EXPECT_EQ(m[4].vegso_mint, 1);
    EXPECT_TRUE(m[4].vegso.empty());
}

TEST(Magyarazat, AWalkGoesOnFromAnother) {
    // K = 1, B = 2, Y = 3, D = 4, W = 5: K,D->W goes on from the walk of K->B, which, once that
    // one is lost, goes on to its end, to reach Y; K,E->W then starts from there.
    auto m = magyarazd("K,B\nB,Y\nD,W\nE\n\nK->B\nB->Y\nK,D->W\nK,E->W\n");
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0].lepesek.size(), 1u);
    ASSERT_EQ(m[0].tovabb.size(), 1u);
    EXPECT_EQ(m[0].tovabb[0].uj, (lista{3}));
    EXPECT_FALSE(m[2].megorzott);
    EXPECT_EQ(m[2].alap, 0);
    EXPECT_FALSE(m[2].alap_vege);
    EXPECT_EQ(m[2].indulo, (lista{1, 4}));
    EXPECT_FALSE(m[3].megorzott);
    EXPECT_EQ(m[3].alap, 0);
    EXPECT_TRUE(m[3].alap_vege);
    EXPECT_TRUE(m[3].lepesek.empty());
    EXPECT_EQ(m[3].vegso, (lista{6}));
}

// What a reader of the traces knows of a walk after a dependency's steps: Z, and each row's part
// that its closure started from, with what it gained since.
struct latott {
    lista z;
    std::map<int, lista> reszek;
    std::size_t alap_meret = 0;  // Z's entries that the walk it went on from gave
    lista vegbol;                // Z's entries that a walk's end taken whole gave
    std::vector<int> vegek;      // the dependencies whose walks' ends Z took whole, in turn
};

// Follows step l from w, checking it against the plain forms. Returns the first fault, or "".
std::string lepes_jo(latott& w, const lepes& l) {
    if (l.sor == 0 && l.ujra) {
        // A walk's end taken whole: all that the plain test reaches from the attribute.
        if (l.resz.size() != 1 || !egyszeru_van(w.z, l.resz[0])) return "a kept end of an attribute not in Z";
        if (!l.uj.empty()) return "a kept end taken whole that lists what it adds";
        lista kulcs;
        for (int x : baltomb[l.honnan])
            if (!egyszeru_van(kulcs, x)) kulcs.push_back(x);
        if (kulcs != l.resz) return "a kept end named by another left side";
        std::size_t volt = w.z.size();
        for (int y : egyszeru_z(l.resz))
            if (!egyszeru_van(w.z, y)) {
                w.z.push_back(y);
                w.vegbol.push_back(y);
            }
        if (w.z.size() == volt) return "a kept end taken whole that adds nothing";
        w.vegek.push_back(l.honnan);
        return "";
    }
    if (l.uj.empty()) return "a step that adds nothing";
    if (l.sor == 0) {
        if (l.resz.size() != 1 || !egyszeru_van(w.z, l.resz[0])) return "a kept walk of an attribute not in Z";
        lista kulcs;
        for (int x : baltomb[l.honnan])
            if (!egyszeru_van(kulcs, x)) kulcs.push_back(x);
        if (kulcs != l.resz) return "a kept walk named by another left side";
        lista z1 = egyszeru_z(l.resz);
        for (int y : l.uj) {
            if (!egyszeru_van(z1, y) || egyszeru_van(w.z, y)) return "a kept walk's entry that it never reaches";
            w.z.push_back(y);
        }
        return "";
    }
    lista ebben = egyszeru_metszet(w.z, l.sor);
    for (int x : l.resz)
        if (!egyszeru_van(ebben, x)) return "a part that is not Z's in the row";
    lista& resz = w.reszek[l.sor];
    if (!l.ujra) {
        if (l.resz.empty()) return "a first step from nothing";
        resz = l.resz;
    } else {
        if (resz.empty()) return "a row stepping again that never stepped";
        resz.insert(resz.end(), l.resz.begin(), l.resz.end());
    }
    lista ad = egyszeru_metszet(egyszeru_lezar(resz), l.sor);
    for (int y : l.uj) {
        if (!egyszeru_van(ad, y) || egyszeru_van(w.z, y)) return "a step adds what its closure does not give";
        w.z.push_back(y);
    }
    return "";
}

// On generated inputs every trace is a run of the plain test's own steps: each step takes part of
// Z in its row and adds only what the plain closure of the row's part gives there; a preserved
// dependency's right side is in Z after its steps, a lost one's missing entries are what the plain
// test never reaches, and a walk that goes on from another starts from what that one showed.
void minden_nyom_sima() {
    std::mt19937 vel(7);
    auto egy = [&](int h) { return (int)(vel() % (unsigned)h); };
    int vesztett = 0, folytatott = 0, atvett = 0, kiindult = 0, ujra = 0, zartban = 0, egeszben = 0;
    std::vector<std::string> bemenetek;
    for (int futam = 0; futam < 3000; ++futam) {
        std::string be;
        for (int j = 0, m = 1 + egy(4); j < m; ++j)
            for (int i = 0, w = 2 + egy(2); i < w; ++i) be += (i ? ",a" : "a") + std::to_string(egy(6)) + (i + 1 < w ? "" : "\n");
        be += "\n";
        for (int k = 0, d = egy(8); k < d; ++k)
            be += "a" + std::to_string(egy(4)) + (egy(3) ? "" : ",a" + std::to_string(egy(7))) + "->a" + std::to_string(egy(7)) +
                  (egy(4) ? "" : ",a" + std::to_string(egy(7))) + "\n";
        bemenetek.push_back(be);
    }
    // Ones where walks of one left attribute reach one another and are lost, so that a walk takes
    // others' ends whole and is kept with them.
    // Ones where walks of one left attribute reach one another and are lost, so that a walk takes
    // others' ends whole and is kept with them: rows and dependencies mostly along a chain.
    auto a = [](int i) { return "a" + std::to_string(i); };
    for (int futam = 0; futam < 2000; ++futam) {
        std::string be;
        for (int i = 0; i < 9; ++i)
            if (egy(5)) be += a(i) + "," + a(i + 1) + (egy(4) ? "" : "," + a(egy(10))) + "\n";
        be += "x\n\n";
        for (int k = 0, d = 4 + egy(12); k < d; ++k) {
            int i = egy(9);
            be += a(i) + (egy(8) ? "" : "," + a(egy(10))) + "->" + (egy(3) ? a(egy(4) ? i + 1 : egy(10)) : "x") + "\n";
        }
        bemenetek.push_back(be);
    }
    for (const char* fajta : {"lostwalks", "chainrows", "lostkeys"})
        for (long n : {5L, 12L, 40L}) bemenetek.push_back(alakzat(fajta, n, n / 2));
    // And lostwalks' chain with its dependencies in a random order, some left out.
    for (int futam = 0; futam < 300; ++futam) {
        std::string be = alakzat("steps", 3 + egy(20));
        std::size_t ures = be.find("\n\n");
        std::istringstream sorok(be.substr(ures + 2));
        std::vector<std::string> fuggok;
        for (std::string sor; std::getline(sorok, sor);)
            if (egy(5)) fuggok.push_back(sor);
        for (std::size_t i = 0, n = fuggok.size(); i < n; ++i)
            if (egy(3)) fuggok.push_back(fuggok[i].substr(0, fuggok[i].find("->")) + "->X");
        std::shuffle(fuggok.begin(), fuggok.end(), vel);
        be = be.substr(0, ures) + "\nX,Y\n\n";
        for (const std::string& f : fuggok) be += f + "\n";
        bemenetek.push_back(be);
    }
    // Dense ones, where rows take closures kept whole at once.
    for (long mag = 1; mag <= 3; ++mag) bemenetek.push_back(alakzat("randomdense", 1000, mag));
    for (const std::string& be : bemenetek) {
        auto nyomok = magyarazd(be);
        ASSERT_EQ((int)nyomok.size(), fuggszam);
        std::vector<latott> megallt((std::size_t)fuggszam), vegen((std::size_t)fuggszam);
        for (int k = 0; k < fuggszam; ++k) {
            const nyom& n = nyomok[(std::size_t)k];
            latott w;
            lista bal;
            for (int x : baltomb[k])
                if (!egyszeru_van(bal, x)) bal.push_back(x);
            if (n.mint >= 0) {
                ASSERT_LT(n.mint, k);
                ASSERT_TRUE(egyszeru_reszhalmaza(bal, baltomb[n.mint]) && egyszeru_reszhalmaza(baltomb[n.mint], bal)) << be;
                w = vegen[(std::size_t)n.mint];
                ++folytatott;
            } else {
                ASSERT_EQ(n.indulo, bal) << be;
                if (n.alap >= 0) {
                    ASSERT_LT(n.alap, k) << be;
                    lista egy_bal;
                    for (int x : baltomb[n.alap])
                        if (!egyszeru_van(egy_bal, x)) egy_bal.push_back(x);
                    ASSERT_TRUE(egy_bal.size() == 1 && egyszeru_van(bal, egy_bal[0]) && bal.size() > 1) << be;
                    w = n.alap_vege ? vegen[(std::size_t)n.alap] : megallt[(std::size_t)n.alap];
                    w.alap_meret = w.z.size();
                    w.vegbol.clear();
                    w.vegek.clear();
                    ++kiindult;
                }
                for (int x : bal)
                    if (!egyszeru_van(w.z, x)) w.z.push_back(x);
            }
            for (const lepes& l : n.lepesek) {
                ASSERT_EQ(lepes_jo(w, l), "") << be;
                atvett += l.sor == 0 && !l.ujra;
                egeszben += l.sor == 0 && l.ujra;
                ujra += l.sor > 0 && l.ujra && !l.resz.empty();
            }
            megallt[(std::size_t)k] = w;
            for (const lepes& l : n.tovabb) ASSERT_EQ(lepes_jo(w, l), "") << be;
            vegen[(std::size_t)k] = w;
            lista egesz = egyszeru_z(baltomb[k]);
            ASSERT_TRUE(egyszeru_reszhalmaza(w.z, egesz)) << be;
            ASSERT_EQ(n.megorzott, egyszeru_reszhalmaza(jobbtomb[k], egesz)) << be;
            if (n.megorzott) {
                ASSERT_TRUE(egyszeru_reszhalmaza(jobbtomb[k], megallt[(std::size_t)k].z)) << be;
                continue;
            }
            ++vesztett;
            for (int y : n.hianyzo) ASSERT_FALSE(egyszeru_van(egesz, y)) << be;
            ASSERT_FALSE(n.hianyzo.empty()) << be;
            // Lost inside an earlier walk's end: what that end lacks is shown, and no steps.
            if (n.zartban >= 0) {
                ASSERT_TRUE(n.lepesek.empty() && n.zartban < k) << be;
                lista ott = egyszeru_z(baltomb[n.zartban]);
                ASSERT_TRUE(egyszeru_reszhalmaza(bal, ott)) << be;
                for (int y : n.hianyzo) ASSERT_FALSE(egyszeru_van(ott, y)) << be;
                ++zartban;
                continue;
            }
            for (int y : jobbtomb[k]) ASSERT_TRUE(egyszeru_van(egesz, y) || egyszeru_van(n.hianyzo, y)) << be;
            // Where Z ended: what no walk's end taken whole gave, in turn, and the walks named.
            if (n.vegso_mint < 0) {
                lista vart;
                for (auto p = w.z.begin() + (long)w.alap_meret; p != w.z.end(); ++p)
                    if (!egyszeru_van(w.vegbol, *p)) vart.push_back(*p);
                ASSERT_EQ(n.vegso, vart) << be;
                ASSERT_EQ(n.vegek, w.vegek) << be;
            }
        }
    }
    EXPECT_GT(vesztett, 1000);
    EXPECT_GT(folytatott, 500);
    EXPECT_GT(atvett, 20);
    EXPECT_GT(kiindult, 200);
    EXPECT_GT(ujra, 20);
    EXPECT_GT(zartban, 20);
    EXPECT_GT(egeszben, 20);
}

TEST(Magyarazat, EveryTraceIsAPlainRun) { minden_nyom_sima(); }

// a8,a7 -> x lies inside the end of a6's lost walk, which holds a7's and a8's ends and lacks x:
// it is lost with no walk, so no step is shown, not even the one that took a7's kept end.
TEST(Magyarazat, ALostGroupInsideAKeptEndShowsNoStep) {
    auto m = magyarazd("a6,a7,a0\na7,a8,a3\na8,a9\nx\n\na6->a1\na8,a7->x\na8->x\na7->x\na8->a9\na7->a8\na6->a7\n");
    ASSERT_EQ(m.size(), 7u);
    EXPECT_FALSE(m[1].megorzott);
    EXPECT_EQ(m[1].zartban, 0);
    EXPECT_TRUE(m[1].lepesek.empty());
    EXPECT_EQ(m[1].hianyzo, (lista{keres(0, "x")}));
}

// Along a chain where every walk is lost, each walk takes the next one's end whole and names it,
// however long the chain: the kept Zs hold one another, and are kept by name once too many to
// keep whole, so what the traces show grows with the chain, not with its square.
TEST(Magyarazat, LostWalksAlongAChainNameTheEndsTheyTookWhole) {
    for (long n : {500L, 4000L}) {
        std::size_t mutatott = 0;
        for (const nyom& m : magyarazd(alakzat("lostwalks", n)))
            mutatott += m.lepesek.size() + m.tovabb.size() + m.vegso.size() + m.vegek.size();
        EXPECT_LE(mutatott, 6 * (std::size_t)n) << n;
    }
}

// The same with no Z kept whole: a walk that took another's end whole is kept by naming it.
TEST(Magyarazat, EveryTraceIsAPlainRunWhereKeptZsNameOthers) {
    std::size_t volt = bejaras_egeszben;
    bejaras_egeszben = 0;
    minden_nyom_sima();
    bejaras_egeszben = volt;
}

// The same with the parts that stop a context's arrivals that cannot lead to what its rows can
// gain built from the start, as a long test builds them.
TEST(Magyarazat, EveryTraceIsAPlainRunWhereArrivalsThatLeadNowhereStop) {
    bejaras_reszek_elore = true;
    minden_nyom_sima();
    bejaras_reszek_elore = false;
}

}  // namespace
