// felbontas: the 3NF and BCNF decompositions made, held against the definitions tried on every
// subset, and their files read back.

#include "engine/felbontas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "bench/alakzat.h"
#include "driver/bontas.h"
#include "engine/fo_e.h"
#include "engine/uldoz.h"
#include "engine/vetulet.h"
#include "model/fuggoseg.h"
#include "tests/tablaig.h"

namespace {

// The whole schema by the definitions: attribute i is column i + 1, the dependencies as the
// analyses take them, as bit masks.
struct nyers {
    int n = 0;
    std::vector<std::pair<unsigned, unsigned>> fuggok;
    bool kivul = false;  // some side names what no subschema holds
};

nyers nyersen() {
    nyers t;
    t.n = ymax - 1;
    for (int d = 0; d < fuggszam; ++d) {
        unsigned x = 0, y = 0;
        bool ki = false;
        for (int a : baltomb[d]) a < 1 ? (void)(ki = true) : (void)(x |= 1u << (a - 1));
        for (int a : jobbtomb[d]) a < 1 ? (void)(t.kivul = true) : (void)(y |= 1u << (a - 1));
        t.kivul = t.kivul || ki;
        if (!ki) t.fuggok.push_back({x, y});
    }
    return t;
}

unsigned zart(const nyers& t, unsigned m) {
    for (bool valtozott = true; valtozott;) {
        valtozott = false;
        for (auto [x, y] : t.fuggok)
            if ((m & x) == x && (y & ~m)) {
                m |= y;
                valtozott = true;
            }
    }
    return m;
}

// Every subset of s, s included.
template <class F>
void reszei(unsigned s, F&& f) {
    for (unsigned m = s;; m = (m - 1) & s) {
        f(m);
        if (m == 0) break;
    }
}

bool bcnf(const nyers& t, unsigned s) {
    bool jo = true;
    reszei(s, [&](unsigned x) {
        unsigned z = zart(t, x) & s;
        if (z != x && z != s) jo = false;
    });
    return jo;
}

bool nf3(const nyers& t, unsigned s) {
    unsigned prim = 0;
    reszei(s, [&](unsigned k) {
        if ((zart(t, k) & s) != s) return;
        bool minimalis = true;
        for (unsigned b = 1; b <= k; b <<= 1)
            if ((k & b) && (zart(t, k & ~b) & s) == s) minimalis = false;
        if (minimalis) prim |= k;
    });
    bool jo = true;
    reszei(s, [&](unsigned x) {
        unsigned z = zart(t, x) & s;
        if (z != s && (z & ~x & ~prim)) jo = false;
    });
    return jo;
}

// The chase on the whole tableau, every pair of rows, until nothing changes.
bool veszteseg_nelkul(const nyers& t, const std::vector<unsigned>& semak) {
    std::size_t r = semak.size();
    std::vector<std::vector<int>> tablo(r, std::vector<int>((std::size_t)t.n));
    for (std::size_t i = 0; i < r; ++i)
        for (int c = 0; c < t.n; ++c) tablo[i][(std::size_t)c] = (semak[i] >> c & 1) ? 0 : (int)i + 1;
    for (bool valtozott = true; valtozott;) {
        valtozott = false;
        for (auto [x, y] : t.fuggok)
            for (std::size_t i = 0; i < r; ++i)
                for (std::size_t j = i + 1; j < r; ++j) {
                    bool egyezik = true;
                    for (int c = 0; c < t.n; ++c)
                        if ((x >> c & 1) && tablo[i][(std::size_t)c] != tablo[j][(std::size_t)c]) egyezik = false;
                    if (!egyezik) continue;
                    for (int c = 0; c < t.n; ++c) {
                        int p = tablo[i][(std::size_t)c], q = tablo[j][(std::size_t)c];
                        if (!(y >> c & 1) || p == q) continue;
                        int uj = std::min(p, q), regi = std::max(p, q);
                        for (auto& sor : tablo)
                            if (sor[(std::size_t)c] == regi) sor[(std::size_t)c] = uj;
                        valtozott = true;
                    }
                }
    }
    return std::any_of(tablo.begin(), tablo.end(), [](const std::vector<int>& s) {
        return std::all_of(s.begin(), s.end(), [](int v) { return v == 0; });
    });
}

// Whether x -> y follows from what the subschemas can derive each on its own attributes.
bool megorzi(const nyers& t, const std::vector<unsigned>& semak, unsigned x, unsigned y) {
    std::vector<std::pair<unsigned, unsigned>> g;
    for (unsigned s : semak) reszei(s, [&](unsigned m) { g.push_back({m, zart(t, m) & s}); });
    unsigned z = x;
    for (bool valtozott = true; valtozott;) {
        valtozott = false;
        for (auto [a, b] : g)
            if ((z & a) == a && (b & ~z)) {
                z |= b;
                valtozott = true;
            }
    }
    return (y & ~z) == 0;
}

unsigned maszkja(const halmaz& x) {
    unsigned m = 0;
    for (int a : x) m |= 1u << a;
    return m;
}

// The dependencies (from 0) that the tool's test finds lost in the input loaded.
std::vector<int> elveszett() {
    std::vector<int> ki;
    fo_e_magyaraz([&](int k, const nyom& m) {
        if (!m.megorzott) ki.push_back(k);
    }, false);
    return ki;
}

// Makes the decomposition of be that bcnf asks for (with the budget lezarasok), holds it against
// the definitions, reads its file back and holds the tool's checks of that against them too.
// Returns the splits made, by how each was found.
std::multiset<vagas_mod> ellenoriz(const std::string& be, bool bcnf_kell, std::uint64_t lezarasok = helyi_keret_lezarasok) {
    std::multiset<vagas_mod> modok;
    SCOPED_TRACE(be + (bcnf_kell ? "BCNF" : "3NF") + " budget " + std::to_string(lezarasok));
    verdiktje(be);
    nyers t = nyersen();
    helyi h;
    vetulet_egesz(h);
    felbontas fb;
    double korlat = bcnf_kell ? 0 : felbontas_3nf_korlat(h);
    h.munka = 0;
    if (bcnf_kell) felbontas_bcnf(h, fb, lezarasok);
    else felbontas_3nf(h, fb);
    if (bcnf_kell) korlat = felbontas_bcnf_korlat(h, fb, lezarasok);
    for (const felbontas_vagas& v : fb.vagasok) modok.insert(v.mod);
    EXPECT_LE((double)h.munka, korlat);
    std::vector<unsigned> semak;
    unsigned egyutt = 0;
    for (const felbontas_resz& r : fb.reszek) {
        EXPECT_FALSE(r.attr.empty());
        semak.push_back(maszkja(r.attr));
        egyutt |= semak.back();
    }
    EXPECT_EQ(egyutt, t.n ? (1u << t.n) - 1 : 0u);
    EXPECT_TRUE(t.n == 0 || veszteseg_nelkul(t, semak));
    std::vector<int> elvesz;
    // Of each dependency, what the analyses take: none whose left side names what no subschema
    // holds, and no such name of a right side.
    for (int d = 0; d < fuggszam; ++d) {
        if (fuggoseg_kivul(baltomb[d])) continue;
        unsigned x = 0, y = 0;
        for (int a : baltomb[d]) x |= 1u << (a - 1);
        for (int a : jobbtomb[d]) y |= a < 1 ? 0 : 1u << (a - 1);
        if (!megorzi(t, semak, x, y)) elvesz.push_back(d);
    }
    for (unsigned s : semak) EXPECT_TRUE(bcnf_kell ? bcnf(t, s) : nf3(t, s)) << "subschema " << s;
    if (!bcnf_kell) {
        EXPECT_TRUE(elvesz.empty());
    }
    std::string ki;
    hibajel hiba;
    EXPECT_TRUE(bontas_bemenet(fb, h, ki, hiba)) << hiba.ok;
    std::vector<std::string> nevek;
    for (int c = 1; c < ymax; ++c) nevek.push_back(tabla_cella(0, c));
    int fuggek = fuggszam;
    // The file read back: its subschemas are those made, its dependencies those read.
    bool orzo = verdiktje(ki);
    EXPECT_EQ(xmax - 1, (int)semak.size()) << ki;
    if (xmax - 1 != (int)semak.size()) return modok;
    for (int sor = 1; sor < xmax; ++sor) {
        unsigned m = 0;
        for (int c : tabla.sorok[sor]) m |= 1u << (std::find(nevek.begin(), nevek.end(), tabla_cella(0, c)) - nevek.begin());
        EXPECT_EQ(m, semak[(std::size_t)sor - 1]) << ki;
    }
    EXPECT_EQ(fuggszam, fuggek);
    if (!t.kivul) {
        EXPECT_EQ(elveszett(), elvesz) << ki;
        EXPECT_EQ(orzo, elvesz.empty()) << ki;
    }
    uldozes u;
    uldoz_indit(u, false);
    EXPECT_TRUE(xmax <= 1 || uldoz_fut(u, false)) << ki;
    return modok;
}

// An input of n attributes over 1 to 3 subschema lines, with d dependencies; with kivul, a name
// in no subschema now and then.
std::string general(std::mt19937& r, int n, int d, bool kivul) {
    auto nev = [](int i) { return std::string(1, (char)('A' + i)); };
    std::vector<std::string> sorok((std::size_t)(1 + r() % 3));
    for (int i = 0; i < n; ++i) {
        std::string& s = sorok[r() % sorok.size()];
        s += (s.empty() ? "" : ",") + nev(i);
    }
    std::string be;
    for (const auto& s : sorok)
        if (!s.empty()) be += s + "\n";
    be += "\n";
    int m = kivul ? n + 1 : n;
    for (int k = 0; k < d; ++k) {
        int bal = 1 + (int)(r() % 3), jobb = 1 + (int)(r() % 2);
        for (int i = 0; i < bal; ++i) be += (i ? "," : "") + nev((int)(r() % (unsigned)m));
        be += "->";
        for (int i = 0; i < jobb; ++i) be += (i ? "," : "") + nev((int)(r() % (unsigned)m));
        be += "\n";
    }
    return be;
}

TEST(Felbontas, GeneratedAgainstDefinitions) {
    std::mt19937 r(39);
    std::multiset<vagas_mod> modok;
    for (int i = 0; i < 400; ++i) {
        int n = 1 + (int)(r() % 8), d = (int)(r() % 9);
        std::string be = general(r, n, d, i % 5 == 4);
        ellenoriz(be, false);
        for (vagas_mod m : ellenoriz(be, true)) modok.insert(m);
        // With no budget, every split past the input's left sides is found by Tsou and Fischer's test.
        for (vagas_mod m : ellenoriz(be, true, 0)) modok.insert(m);
        if (HasFailure()) return;
    }
    // Each way of finding a split was taken.
    for (vagas_mod m : {vagas_mod::bemenet, vagas_mod::vetulet, vagas_mod::tsou_fischer}) EXPECT_GT(modok.count(m), 0u);
}

TEST(Felbontas, Textbook) {
    struct eset {
        const char* mi;
        std::string bemenet;
        bool bcnf;
        std::vector<std::string> semak;  // each subschema's file line
        std::vector<int> elvesz;         // the dependencies lost
    } esetek[] = {
        {"a transitive dependency split in two, 3NF", "A,B,C\n\nA->B\nB->C\n", false, {"A,B", "B,C"}, {}},
        {"a transitive dependency split in two, BCNF", "A,B,C\n\nA->B\nB->C\n", true, {"B,C", "A,B"}, {}},
        {"AB -> C, C -> B: 3NF keeps the schema whole", "A,B,C\n\nA,B->C\nC->B\n", false, {"A,B,C"}, {}},
        {"AB -> C, C -> B: BCNF loses AB -> C", "A,B,C\n\nA,B->C\nC->B\n", true, {"B,C", "A,C"}, {0}},
        {"no dependency: the key is the whole schema", "A,B\n\n", false, {"A,B"}, {}},
        {"a key added", "A,B,C\n\nA->B\n", false, {"A,B", "A,C"}, {}},
        {"a cover made first: A -> C is implied, B of A, B -> D is not needed", "A,B,C,D\n\nA->B\nB->C\nA->C\nA,B->D\n", false,
         {"A,B,D", "B,C"}, {}},
        {"several lines make one schema", "A,B\nC\n\nA->C\n", false, {"A,C", "A,B"}, {}},
    };
    for (const eset& e : esetek) {
        SCOPED_TRACE(e.mi);
        verdiktje(e.bemenet);
        helyi h;
        vetulet_egesz(h);
        felbontas fb;
        if (e.bcnf) felbontas_bcnf(h, fb);
        else felbontas_3nf(h, fb);
        std::string ki;
        hibajel hiba;
        ASSERT_TRUE(bontas_bemenet(fb, h, ki, hiba));
        std::string varj;
        for (const auto& s : e.semak) varj += s + "\n";
        std::size_t ures = e.bemenet.find("\n\n");
        EXPECT_EQ(ki, varj + "\n" + e.bemenet.substr(ures + 2));
        verdiktje(ki);
        EXPECT_EQ(elveszett(), e.elvesz);
    }
}

TEST(Felbontas, FileLinesReadBack) {
    // The empty name alone is written twice; a name ending in a carriage return never ends the
    // line, and a subschema of such names alone cannot be written (ki empty for that).
    struct eset {
        std::string bemenet, ki;
    } esetek[] = {
        {"\n\n", "\n"},
        {",\n\n", ",\n\n"},
        {"A\r,B\n\n", "A\r,B\n\n"},
        {"B,A\r\r\n\n", "A\r,B\n\n"},
        {"A\r\r\n\n", ""},
    };
    for (const eset& e : esetek) {
        verdiktje(e.bemenet);
        helyi h;
        vetulet_egesz(h);
        felbontas fb;
        felbontas_3nf(h, fb);
        std::string ki;
        hibajel hiba;
        EXPECT_EQ(bontas_bemenet(fb, h, ki, hiba), !e.ki.empty()) << e.bemenet;
        if (!e.ki.empty()) {
            EXPECT_EQ(ki, e.ki);
        }
    }
}

}  // namespace

namespace {

// The decomposition of be: its work against its bound; its file read back lossless and, for 3NF,
// preserving.
void korlaton_belul(const std::string& be, bool bcnf_kell, std::uint64_t lezarasok, const std::string& mi) {
    SCOPED_TRACE(mi + (bcnf_kell ? " BCNF" : " 3NF") + " budget " + std::to_string(lezarasok));
    verdiktje(be);
    helyi h;
    vetulet_egesz(h);
    felbontas fb;
    double korlat = felbontas_3nf_korlat(h);
    h.munka = 0;
    if (bcnf_kell) felbontas_bcnf(h, fb, lezarasok);
    else felbontas_3nf(h, fb);
    if (bcnf_kell) korlat = felbontas_bcnf_korlat(h, fb, lezarasok);
    EXPECT_LE((double)h.munka, korlat);
    EXPECT_GT(h.munka, 0u);
    // The splits keep the smaller side of each: some n log n, not the square of n on a chain.
    double tarolt = 0, balok = 0;
    for (const felbontas_vagas& v : fb.vagasok) tarolt += (double)v.tobbi.size(), balok += (double)v.bal.size();
    EXPECT_LE(tarolt, 2 * ((double)h.k + balok) * (1 + std::log2((double)h.k + 1)));
    std::string ki;
    hibajel hiba;
    ASSERT_TRUE(bontas_bemenet(fb, h, ki, hiba));
    bool orzo = verdiktje(ki);
    if (!bcnf_kell) {
        EXPECT_TRUE(orzo || fuggoseg_van_kivul());
    }
    uldozes u;
    uldoz_indit(u, false);
    EXPECT_TRUE(xmax <= 1 || uldoz_fut(u, false));
}

// Subschemas K,A_1..A_n and B, dependencies K -> A_i: the split by K leaves K,A_1..A_n, whose
// own dependencies all have K on the left. Testing whether they break it closes K once, not once
// for each of the n, which would take n^2 steps.
TEST(Felbontas, ALeftSideSharedByManyIsClosedOnce) {
    for (int n : {500, 2000}) {
        std::string be = "K";
        for (int i = 1; i <= n; ++i) be += ",A" + std::to_string(i);
        be += "\nB\n\n";
        for (int i = 1; i <= n; ++i) be += "K->A" + std::to_string(i) + "\n";
        verdiktje(be);
        helyi h;
        vetulet_egesz(h);
        felbontas fb;
        std::uint64_t meret = h.meret;
        h.munka = 0;
        felbontas_bcnf(h, fb);
        ASSERT_EQ(fb.vagasok.size(), 1u) << n;
        EXPECT_LE(h.munka, 64 * meret) << n;
        EXPECT_TRUE(fb.tsou_fischer.empty()) << n;
        // Within a budget of 16 closures, the closures not made count as made: the cover's test
        // runs out of it, as it did when each was made, and Tsou and Fischer's test answers.
        verdiktje(be);
        vetulet_egesz(h);
        felbontas_bcnf(h, fb, 16);
        EXPECT_FALSE(fb.tsou_fischer.empty()) << n;
    }
}

TEST(Felbontas, WorkWithinItsBoundOnTheShapes) {
    struct eset {
        const char* fajta;
        long n, m;
    } esetek[] = {
        {"randomwide", 900, 3}, {"keysrandom", 200, 400}, {"chain", 300, 0},  {"cycle", 300, 0},     {"hub", 200, 0},
        {"keypairs", 40, 0},    {"widerow", 300, 100},    {"star", 300, 0},   {"lostwalks", 200, 0}, {"joinpairs", 100, 0},
    };
    for (const eset& e : esetek) {
        std::string be = alakzat(e.fajta, e.n, e.m);
        ASSERT_FALSE(be.empty()) << e.fajta;
        std::string mi = std::string(e.fajta) + " " + std::to_string(e.n);
        korlaton_belul(be, false, helyi_keret_lezarasok, mi);
        korlaton_belul(be, true, helyi_keret_lezarasok, mi);
        korlaton_belul(be, true, 0, mi);
    }
}

}  // namespace
