// zartar: the circles of the dependencies of one left attribute, and the closures kept whole.

#include "engine/zartar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/jelolo.h"
#include "engine/lezar.h"
#include "model/fuggoseg.h"
#include "model/tabla.h"
#include "tests/tablaig.h"

namespace {

// The closure of x as lezar makes it, increasing.
lista lezarva(int x) {
    lista ered;
    jelolo benne;
    lezar(ered, benne, lista{x});
    std::sort(ered.begin(), ered.end());
    return ered;
}

// Asks for x's closure as two walks do: the first only notes it.
oldal ket_jaras(zartar& t, int x, std::size_t& munka) {
    oldal k = zartar_keres(t, x, true, munka);
    if (k.eleje) return k;
    ++t.jaras;
    return zartar_keres(t, x, true, munka);
}

// Attributes share a circle exactly when each reaches the other through dependencies of one left
// attribute; a left side of two makes no arc, and a repeated entry is one attribute.
TEST(Zartar, CirclesAndTheirClosures) {
    struct eset {
        const char* mi;
        std::string bemenet;
        std::vector<std::vector<const char*>> korok;  // the attributes of each circle met, one circle a list
    } esetek[] = {
        {"a cycle and a tail", "A,B,C,D\n\nA->B\nB->C\nC->A\nC->D\n", {{"A", "B", "C"}, {"D"}}},
        {"a left side of two makes no arc", "A,B,C\n\nA,B->C\nC->A\n", {{"A"}, {"B"}, {"C"}}},
        {"a left side repeating one attribute is that attribute", "A,B\n\nA,A->B\nB->A\n", {{"A", "B"}}},
        {"two right entries close two circles", "A,B,C\n\nA->B,C\nB->A\nC->A\n", {{"A", "B", "C"}}},
        {"a name in no subschema on the way", "A,B\n\nA->X\nX->B\nB->A\n", {{"A", "B", "X"}}},
    };
    for (const eset& e : esetek) {
        verdiktje(e.bemenet);
        zartar t;
        zartar_indit(t, 1000, 1000);
        std::size_t munka = 0;
        std::vector<int> korei;
        for (const auto& kor : e.korok) {
            int elso = -2;
            for (const char* nev : kor) {
                int x = nev == std::string("X") ? -1 : tabla_nev(nev);
                // The closure of a circle is made once: the others of it find it kept.
                oldal k = elso == -2 ? ket_jaras(t, x, munka) : zartar_keres(t, x, false, munka);
                ASSERT_TRUE(k.eleje) << e.mi << ": " << nev;
                EXPECT_EQ(lista(k), lezarva(x)) << e.mi << ": " << nev;
                int c = zartar_kore(t, x);
                if (elso == -2) elso = c;
                EXPECT_EQ(c, elso) << e.mi << ": " << nev << " is in another circle than " << kor[0];
            }
            EXPECT_TRUE(std::find(korei.begin(), korei.end(), elso) == korei.end()) << e.mi << ": " << kor[0] << "'s circle is another's";
            korei.push_back(elso);
        }
    }
}

// A closure is made only for a second walk's asking, and only while the closures made cost no
// more than a 32nd of the rest of the work and those kept mostly hold what they are asked; one
// past the room is not kept and not made again.
TEST(Zartar, MadeForASecondWalkWithinItsWorkAndItsRoom) {
    verdiktje("A,B,C\n\nA->B\nB->C\n");
    zartar t;
    zartar_indit(t, 1000, 0);
    std::size_t munka = 0;
    EXPECT_FALSE(zartar_keres(t, 1, true, munka).eleje);
    EXPECT_FALSE(zartar_keres(t, 1, true, munka).eleje);
    ++t.jaras;
    ASSERT_TRUE(zartar_keres(t, 1, true, munka).eleje);
    EXPECT_EQ(munka, t.munka);
    // No other work yet: the next closure waits for it.
    EXPECT_FALSE(ket_jaras(t, 2, munka).eleje);
    munka += 32 * t.munka;
    EXPECT_TRUE(ket_jaras(t, 2, munka).eleje);
    std::size_t utana = munka;
    EXPECT_TRUE(zartar_keres(t, 2, false, munka).eleje);
    EXPECT_EQ(munka, utana);
    EXPECT_FALSE(zartar_keres(t, 3, false, munka).eleje);

    // Kept closures that mostly fail to hold the parts asked of them stop the making of more.
    zartar_indit(t, 1000, 1000);
    munka = 0;
    t.nem_tartja = 9;
    EXPECT_FALSE(ket_jaras(t, 1, munka).eleje);
    t.tartja = 1;
    EXPECT_TRUE(ket_jaras(t, 1, munka).eleje);

    verdiktje("A,B,C,D,E\n\nA->B\nB->C\nC->D\nD->E\n");
    zartar_indit(t, 3, 1000);
    munka = 0;
    EXPECT_FALSE(ket_jaras(t, 1, munka).eleje);
    utana = munka;
    EXPECT_FALSE(ket_jaras(t, 1, munka).eleje);
    EXPECT_EQ(munka, utana);
    EXPECT_TRUE(ket_jaras(t, 4, munka).eleje);
    EXPECT_LE(t.zarak.size(), 3u);
}

}  // namespace
