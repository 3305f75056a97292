// sema: keys, normal forms and own dependencies, against the definitions tried on every subset.

#include "engine/sema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "bench/alakzat.h"
#include "engine/fedes.h"
#include "engine/vetulet.h"
#include "model/fuggoseg.h"
#include "tests/tablaig.h"

namespace {

// The schema of row sor (0: every attribute) by the definitions: the closure of every subset of
// its attributes under every dependency taken, and what that gives.
struct nyers {
    std::vector<int> attrs;          // columns
    std::vector<unsigned> zart;      // zart[m]: the attributes of m's closure, bit i for attrs[i]
    std::set<unsigned> kulcsok;
    unsigned prim = 0;
    int szint = 0;
};

nyers nyersen(int sor) {
    nyers n;
    if (sor == 0)
        for (int c = 1; c < ymax; ++c) n.attrs.push_back(c);
    else
        n.attrs = tabla.sorok[sor];
    int k = (int)n.attrs.size();
    unsigned tele = (1u << k) - 1;
    n.zart.assign(1u << k, 0);
    for (unsigned m = 0; m <= tele; ++m) {
        std::set<int> z;
        for (int i = 0; i < k; ++i)
            if (m >> i & 1) z.insert(n.attrs[(std::size_t)i]);
        for (bool valtozott = true; valtozott;) {
            valtozott = false;
            for (int d = 0; d < fuggszam; ++d) {
                oldal x = baltomb[d];
                if (!std::all_of(x.begin(), x.end(), [&](int a) { return z.count(a) > 0; })) continue;
                for (int a : jobbtomb[d])
                    if (a >= 1) valtozott = z.insert(a).second || valtozott;
            }
        }
        for (int i = 0; i < k; ++i)
            if (z.count(n.attrs[(std::size_t)i])) n.zart[m] |= 1u << i;
    }
    for (unsigned m = 0; m <= tele; ++m) {
        if (n.zart[m] != tele) continue;
        bool minimalis = true;
        for (int i = 0; i < k; ++i)
            if ((m >> i & 1) && n.zart[m & ~(1u << i)] == tele) minimalis = false;
        if (minimalis) {
            n.kulcsok.insert(m);
            n.prim |= m;
        }
    }
    bool bcnf = true, harmadik = true, masodik = true;
    for (unsigned m = 0; m <= tele; ++m) {
        unsigned uj = n.zart[m] & ~m;
        if (!uj || n.zart[m] == tele) continue;
        bcnf = false;
        if (uj & ~n.prim) harmadik = false;
        for (unsigned l : n.kulcsok)
            if ((m & l) == m && m != l && (uj & ~n.prim)) masodik = false;
    }
    n.szint = bcnf ? 4 : harmadik ? 3 : masodik ? 2 : 1;
    return n;
}

unsigned maszk(const nyers& n, const helyi& g, const halmaz& x) {
    unsigned m = 0;
    for (int a : x) {
        auto hol = std::find(n.attrs.begin(), n.attrs.end(), g.oszlop[(std::size_t)a]);
        m |= 1u << (hol - n.attrs.begin());
    }
    return m;
}

// The closure of m under the dependencies of g, leaving out dependency kihagy.
unsigned fedes_zart(const nyers& n, const helyi& g, unsigned m, std::size_t kihagy = (std::size_t)-1) {
    for (bool valtozott = true; valtozott;) {
        valtozott = false;
        for (std::size_t d = 0; d < g.jobb.size(); ++d) {
            unsigned x = maszk(n, g, g.bal[(int)d]), a = maszk(n, g, {g.jobb[d]});
            if (d != kihagy && (m & x) == x && !(m & a)) {
                m |= a;
                valtozott = true;
            }
        }
    }
    return m;
}

// Checks sema_vizsgal(sor) against the definitions, on a row of at most 16 attributes.
void egyezik(int sor, const std::string& be) {
    nyers n = nyersen(sor);
    sema s;
    vetulet_tar t;
    sema_vizsgal(t, sor, s);
    std::string hol = be + "row " + std::to_string(sor);
    ASSERT_TRUE(s.fedes) << hol;
    ASSERT_TRUE(s.minimalis) << hol;
    ASSERT_TRUE(s.kulcs.teljes) << hol;
    std::set<unsigned> kulcsok;
    for (const halmaz& l : s.kulcs.lista) kulcsok.insert(maszk(n, s.g, l));
    EXPECT_EQ(kulcsok, n.kulcsok) << hol;
    EXPECT_EQ(kulcsok.size(), s.kulcs.lista.size()) << hol;
    ASSERT_EQ(s.nf.szint, n.szint) << hol;
    unsigned tele = (1u << n.attrs.size()) - 1;
    // The cover: equivalent to the dependencies on the schema, and minimal.
    for (unsigned m = 0; m <= tele; ++m) ASSERT_EQ(fedes_zart(n, s.g, m), n.zart[m]) << hol << " set " << m;
    for (std::size_t d = 0; d < s.g.jobb.size(); ++d) {
        unsigned x = maszk(n, s.g, s.g.bal[(int)d]), a = maszk(n, s.g, {s.g.jobb[d]});
        EXPECT_FALSE(x & a) << hol;
        EXPECT_FALSE(fedes_zart(n, s.g, x, d) & a) << hol << ": a dependency the others imply";
        for (unsigned b = 1; b <= x; b <<= 1)
            if (x & b) {
                EXPECT_FALSE(fedes_zart(n, s.g, x & ~b) & a) << hol << ": a left attribute that can go";
            }
    }
    if (s.nf.szint == 4) return;
    // The breaking dependency holds, and breaks what it says.
    unsigned x = maszk(n, s.g, s.nf.bal), a = maszk(n, s.g, {s.nf.jobb});
    EXPECT_TRUE(n.zart[x] & a) << hol;
    EXPECT_FALSE(x & a) << hol;
    if (s.nf.ok != normalforma_ok::kulcs_resze) {
        EXPECT_NE(n.zart[x], tele) << hol;
    }
    if (s.nf.ok != normalforma_ok::nem_kulcsfelett) {
        EXPECT_FALSE(a & n.prim) << hol;
    }
    if (s.nf.ok == normalforma_ok::kulcs_resze) {
        unsigned l = maszk(n, s.g, s.kulcs.lista[(std::size_t)s.nf.kulcs]);
        EXPECT_TRUE(n.kulcsok.count(l)) << hol;
        EXPECT_TRUE((x & l) == x && x != l) << hol;
    }
}

void mind_egyezik(const std::string& be) {
    verdiktje(be);
    for (int sor = 0; sor < xmax; ++sor)
        if (sor == 0 ? ymax - 1 <= 10 : tabla.sorok[sor].size() <= 10) egyezik(sor, be);
}

// A_i -> B_i and B_i -> A_i for i < n: 2^n keys.
std::string parok(int n) {
    std::string be, sor;
    for (int i = 0; i < n; ++i) sor += (i ? ",A" : "A") + std::to_string(i) + ",B" + std::to_string(i);
    be = sor + "\n\n";
    for (int i = 0; i < n; ++i)
        be += "A" + std::to_string(i) + "->B" + std::to_string(i) + "\nB" + std::to_string(i) + "->A" + std::to_string(i) + "\n";
    return be;
}

TEST(Sema, Textbook) {
    struct eset {
        const char* mi;
        std::string bemenet;
        int szint;  // of subschema 1
        normalforma_ok ok;
    } esetek[] = {
        {"a key and what it gives", "A,B,C\n\nA->B\nA->C\n", 4, normalforma_ok::nincs},
        {"no dependency", "A,B,C\n\n", 4, normalforma_ok::nincs},
        {"a transitive dependency", "A,B,C\n\nA->B\nB->C\n", 2, normalforma_ok::nem_prim},
        {"AB -> C, C -> B", "A,B,C\n\nA,B->C\nC->B\n", 3, normalforma_ok::nem_kulcsfelett},
        {"a partial dependency", "A,B,C\n\nA,B->C\nA->C\n", 1, normalforma_ok::kulcs_resze},
        {"a partial dependency through a name outside", "A,B,C\nD\n\nA,B->C\nA->D\nD->C\n", 1, normalforma_ok::kulcs_resze},
        {"a cycle of keys", "A,B,C\n\nA->B\nB->C\nC->A\n", 4, normalforma_ok::nincs},
        {"a key through a name in no subschema: left out", "A,B\n\nA,X->B\n", 4, normalforma_ok::nincs},
    };
    for (const eset& e : esetek) {
        SCOPED_TRACE(e.mi);
        mind_egyezik(e.bemenet);
        sema s;
        vetulet_tar t;
        sema_vizsgal(t, 1, s);
        EXPECT_EQ(s.nf.szint, e.szint);
        EXPECT_EQ(s.nf.ok, e.ok);
    }
}

TEST(Sema, ProjectionThroughOtherAttributes) {
    // A -> C -> B: on A,B, A -> B holds though no dependency read says so.
    verdiktje("A,B\nC\n\nA->C\nC->B\n");
    sema s;
    vetulet_tar t;
    sema_vizsgal(t, 1, s);
    ASSERT_EQ(s.g.jobb.size(), 1u);
    EXPECT_EQ(halmaz(s.g.bal[0]), halmaz{0});
    EXPECT_EQ(s.g.jobb[0], 1);
    ASSERT_EQ(s.kulcs.lista.size(), 1u);
    EXPECT_EQ(s.kulcs.lista[0], halmaz{0});
}

TEST(Sema, GeneratedAgainstEverySubset) {
    std::mt19937 vel(27);
    for (int i = 0; i < 3000; ++i) {
        int n = 1 + (int)(vel() % 8);
        mind_egyezik(veletlen_bemenet(vel, n, 1 + (int)(vel() % 5), (int)(vel() % 9), 6));
        if (HasFatalFailure()) return;
    }
}

// An input of two subschemas of up to 8 of the names a1..a9, and d dependencies of 1 to 3 names a
// side, now and then one in no subschema: projections that pass through other attributes.
std::string szeles_bemenet(std::mt19937& vel, int d) {
    auto egy = [&](int h) { return (int)(vel() % (unsigned)h); };
    std::string be;
    for (int j = 0; j < 2; ++j) {
        for (int i = 0, w = 1 + egy(8); i < w; ++i) be += (i ? ",a" : "a") + std::to_string(1 + egy(9));
        be += "\n";
    }
    be += "\n";
    for (int k = 0; k < d; ++k) {
        for (int i = 0, w = 1 + egy(3); i < w; ++i) be += (i ? ",a" : "a") + std::to_string(1 + egy(egy(10) ? 9 : 10));
        be += "->";
        for (int i = 0, w = 1 + egy(2); i < w; ++i) be += (i ? ",a" : "a") + std::to_string(1 + egy(9));
        be += "\n";
    }
    return be;
}

TEST(Sema, WiderSubschemasAgainstEverySubset) {
    std::mt19937 vel(2027);
    for (int i = 0; i < 1500; ++i) {
        mind_egyezik(szeles_bemenet(vel, (int)(vel() % 14)));
        if (HasFatalFailure()) return;
    }
}

TEST(Sema, SixteenAttributesPastTheBudgetTriedWhole) {
    // 2^8 keys need more than the budget by the quick way: every set is tried.
    std::string be = parok(8);
    verdiktje(be);
    for (int sor : {0, 1}) {
        sema s;
        vetulet_tar t;
        sema_vizsgal(t, sor, s);
        EXPECT_TRUE(s.mind) << sor;
        egyezik(sor, be);
    }
}

// Every set of n/2 of its n attributes a key: C(n, n/2) keys and C(n, n/2) (n - n/2) minimal
// dependencies, more than a minimal cover's budget can take. The keys and the normal form are read
// off every set's closure still: the cover takes the budget of the subschema's own closures, or one
// of its dependencies if that is more, and one closure past it; the normal form reads each of
// those dependencies about once.
TEST(Sema, SixteenAttributesDecidedThoughTheirCoverIsExponential) {
    std::uint64_t elozo = 0;
    for (int n : {12, 14, 16}) {
        verdiktje(alakzat("keyhalf", n));
        sema s;
        vetulet_tar t;
        helyi h;
        vetulet_epit(t, h, 1);
        sema_vizsgal(t, 1, s);
        EXPECT_LE(s.g.munka, (helyi_keret_lezarasok + 2) * h.meret + 4 * s.g.meret) << n;
        EXPECT_TRUE(s.mind) << n;
        ASSERT_TRUE(s.kulcs.teljes) << n;
        std::size_t kulcsok = 1;
        for (int i = 0; i < n / 2; ++i) kulcsok = kulcsok * (std::size_t)(n - i) / (std::size_t)(i + 1);
        EXPECT_EQ(s.kulcs.lista.size(), kulcsok) << n;
        EXPECT_EQ(s.nf.szint, 4) << n;
        if (elozo > 0) {
            EXPECT_LE(s.g.munka, 6 * elozo) << n;
        }
        elozo = s.g.munka;
    }
}

// A row's columns as the examined schema names them, its dependencies, keys and normal form.
std::string leiras(const sema& s) {
    std::ostringstream ki;
    for (std::size_t d = 0; d < s.g.jobb.size(); ++d) {
        for (int a : s.g.bal[(int)d]) ki << s.g.oszlop[(std::size_t)a] << ' ';
        ki << "-> " << s.g.oszlop[(std::size_t)s.g.jobb[d]] << "; ";
    }
    ki << "keys";
    for (const halmaz& k : s.kulcs.lista) {
        ki << " {";
        for (int a : k) ki << s.g.oszlop[(std::size_t)a] << ' ';
        ki << '}';
    }
    ki << " form " << s.nf.szint << ' ' << (int)s.nf.ok << ' ' << s.nf.jobb << ' ' << s.fedes << s.minimalis << s.kulcs.teljes;
    return ki.str();
}

// Subschemas that differ only in attributes no dependency names share their own dependencies:
// each row examined after others, with what they kept, is examined as on its own.
TEST(Sema, RowsOfTheSameNamedColumnsAsOnTheirOwn) {
    std::mt19937 vel(42);
    auto egy = [&](int h) { return (int)(vel() % (unsigned)h); };
    for (int futam = 0; futam < 400; ++futam) {
        std::string be;
        int sorok = 2 + egy(6);
        for (int r = 0; r < sorok; ++r) {
            // One of two cores of a1..a5, and an attribute of its own that no dependency names.
            be += r % 2 ? "a1,a3,a5" : "a2,a4";
            if (egy(2)) be += ",a" + std::to_string(egy(2) ? 1 + egy(5) : 6 + egy(2));
            be += ",u" + std::to_string(r) + "\n";
        }
        be += "a6,a7\n\n";
        for (int d = 0, db = 2 + egy(8); d < db; ++d) {
            for (int i = 0, w = 1 + egy(2); i < w; ++i) be += (i ? ",a" : "a") + std::to_string(1 + egy(7));
            be += "->a" + std::to_string(1 + egy(7)) + "\n";
        }
        verdiktje(be);
        vetulet_tar kozos;
        for (int sor = 1; sor < xmax; ++sor) {
            sema egyutt, egyedul;
            vetulet_tar sajat;
            sema_vizsgal(kozos, sor, egyutt);
            sema_vizsgal(sajat, sor, egyedul);
            ASSERT_EQ(leiras(egyutt), leiras(egyedul)) << be << "row " << sor;
        }
    }
}

TEST(Sema, EndToEndInputs) {
    e2e_bemenetek([](const std::string& nev, const std::string& be) {
        SCOPED_TRACE(nev);
        mind_egyezik(be);
    });
}

TEST(Sema, KeysDoubleUntilTheBudget) {
    for (int n : {1, 4, 8}) {
        verdiktje(parok(n));
        sema s;
        vetulet_tar t;
        sema_vizsgal(t, 1, s);
        EXPECT_TRUE(s.kulcs.teljes) << n;
        EXPECT_EQ(s.kulcs.lista.size(), (std::size_t)1 << n) << n;
        EXPECT_EQ(s.nf.szint, n == 1 ? 4 : 3) << n;
    }
    verdiktje(parok(24));
    for (int sor : {1, 0}) {
        sema s;
        vetulet_tar t;
        sema_vizsgal(t, sor, s);
        EXPECT_EQ(s.g.k, 48) << sor;
        EXPECT_FALSE(s.kulcs.teljes) << sor;
        EXPECT_GT(s.kulcs.lista.size(), 200u) << sor;
        // Its normal form needs no more keys than are found: every attribute is in one of the first.
        EXPECT_EQ(s.nf.szint, 3) << sor;
    }
}

// An input rich in relays, names that one dependency gives and that are the one left name of the
// one dependency, of one name more, whose left side holds them: the names a1..a12 on chains and
// circles of such dependencies, now and then one of two names a side or one read twice, and two to
// four subschemas of up to 7 of them, so that a row's closures pass runs of relays of other rows.
std::string relek_bemenet(std::mt19937& vel) {
    auto egy = [&](int h) { return (int)(vel() % (unsigned)h); };
    auto a = [](int i) { return "a" + std::to_string(i); };
    std::string be;
    for (int j = 0, m = 2 + egy(3); j < m; ++j) {
        for (int i = 0, w = 1 + egy(7); i < w; ++i) be += (i ? "," : "") + a(1 + egy(12));
        be += "\n";
    }
    be += "\n";
    std::vector<int> sorrend(12);
    for (int i = 0; i < 12; ++i) sorrend[(std::size_t)i] = i + 1;
    std::shuffle(sorrend.begin(), sorrend.end(), vel);
    for (int i = 0; i + 1 < 12; ++i)
        if (egy(8)) be += a(sorrend[(std::size_t)i]) + "->" + a(sorrend[(std::size_t)i + 1]) + "\n";
    if (egy(2)) be += a(sorrend[11]) + "->" + a(sorrend[(std::size_t)egy(11)]) + "\n";
    for (int k = 0, d = egy(4); k < d; ++k) {
        int x = 1 + egy(12), y = 1 + egy(12), z = 1 + egy(12);
        if (egy(2)) be += a(x) + "," + a(y) + "->" + a(z) + "\n";
        else be += a(x) + "->" + a(y) + (egy(2) ? "," + a(z) : "") + "\n";
    }
    return be;
}

TEST(Sema, RelaysAgainstEverySubset) {
    std::mt19937 vel(4242);
    for (int i = 0; i < 3000; ++i) {
        mind_egyezik(relek_bemenet(vel));
        if (HasFatalFailure()) return;
    }
}

// A row B,A whose part comes by the walk back: A gives 200 names, so the walk forward is the longer,
// and A comes from B down a chain of relays C_0..C_m, passed in one step to the first (the part's
// size is Vetulet.ARunOfRelaysCostsTheWalksWhatItsStepsWould's). On the row alone, B gives A; and
// a row C_j,A sees its relay's place on the chain.
TEST(Sema, ARunOfRelaysPassedWalkingBack) {
    for (int m : {1, 2, 20}) {
        std::string be = "B,A\nC0,A\nC" + std::to_string(m / 2) + ",A\n";
        std::string d = "B->C0\n";
        for (int j = 0; j < m; ++j) be += "C" + std::to_string(j) + "\n", d += "C" + std::to_string(j) + "->C" + std::to_string(j + 1) + "\n";
        be += "C" + std::to_string(m) + "\n";
        d += "C" + std::to_string(m) + "->A\nA->";
        for (int i = 0; i < 200; ++i) be += "D" + std::to_string(i) + "\n", d += (i ? ",D" : "D") + std::to_string(i);
        mind_egyezik(be + "\n" + d + "\n");
        if (HasFatalFailure()) return;
    }
}

// The whole schema's questions asked one by one, as sema_vizsgal asks them, each holding to its
// budget: the cover to one, the keys to the rest's, the normal form to one more and what more
// keys it asks for; each may pass its budget by one closure, or one key, at the most.
TEST(Sema, EachQuestionWithinItsBudget) {
    std::vector<std::string> bemenetek = {parok(24), parok(40)};
    for (long n : {40L, 200L, 1000L})
        for (long m : {n / 2, 2 * n, 8 * n}) bemenetek.push_back(alakzat("keysrandom", n, m));
    bemenetek.push_back(alakzat("cycle", 3000));
    int tullepett = 0;
    for (const std::string& bemenet : bemenetek) {
        verdiktje(bemenet);
        helyi g;
        vetulet_egesz(g);
        std::uint64_t elotte = g.munka, meret = g.meret;
        bool minimalis = fedes_minimal(g, true);
        EXPECT_LE(g.munka - elotte, (helyi_keret_lezarasok + 2) * meret) << bemenet.substr(0, 80);
        helyi_keret(g);
        elotte = g.munka;
        kulcsok k;
        kulcs_keres(g, k);
        helyi_keret(g);
        normalforma nf;
        normalforma_dont(g, k, nf);
        EXPECT_LE(g.munka - elotte, 2 * helyi_keret_lezarasok * (g.meret + k.maradek.meret)) << bemenet.substr(0, 80);
        tullepett += !minimalis + !k.teljes + (nf.szint == 0);
    }
    EXPECT_GE(tullepett, 2);
}

}  // namespace
