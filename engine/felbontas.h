// felbontas: a decomposition of the whole schema made, not judged: into 3NF by synthesis from a
// minimal cover, or into BCNF by lossless splits, with every step that made it.
//
// Both work on the whole schema h (see vetulet_egesz): its attributes 0..k-1, the dependencies
// read with one right attribute each. Their work is counted in h.munka, as every closure's is;
// m is h.meret, what one closure of h can cost at most, e the left entries, d the dependencies,
// n the attributes.
//
// 3NF, felbontas_3nf: the minimal cover costs at most fedes_eleg(h) = 2 (e + d + 2) closures; its
// groups, a pass over the cover; whether a group's subschema is held by another is asked only of
// the others that hold its rarest attribute, at most d (e + d) in all; whether one holds a key, a
// closure for each that holds every attribute no dependency gives; the key, one closure grown
// attribute by attribute and two for each attribute it added. So at most
// (2 e + 3 d + 2 n + 6) m + d (e + d + n) + 3 (e + d) + n, polynomial: felbontas_3nf_korlat.
//
// BCNF, felbontas_bcnf: each split peels at least one attribute off a subschema, so there are at
// most n splits and 2 n + 1 subschemas looked at. For each, a violation is looked for in three
// ways, in order, the first that answers deciding:
//   1. the left sides read that lie in it, each tested once along the splits that lead to it: at
//      most d closures of h for each subschema looked at;
//   2. its own dependencies, a cover of their projection onto it (vetulet_fedes), each left side
//      tested by a closure of its own part, all within the budget of lezarasok closures of that
//      part, which is no larger than h;
//   3. past that budget, Tsou and Fischer's (1982) test, which needs no projection: two of its
//      attributes a, b with a in the closure of the rest less b; with none it is in BCNF, else it
//      shrinks to what a derivation of a from the rest rests on, with a, while a pair is left,
//      and what is left splits off with the last pair's a: its rest then goes on by this way.
//      Only an attribute that some dependency gives from within the closure of the subschema can
//      be such an a, so a pair costs a closure of the subschema and a derivation for each such
//      attribute, and only when a derivation rests on every other attribute, a closure for each;
//      at most s (s + 2) derivations, each at most 2 m, for a subschema of s attributes.
// So at most 2 (d + lezarasok + 8) m + e + d for each subschema looked at, 2 (s + 1)^3 m for each
// that the third way looked at, polynomial, and never "not decided": felbontas_bcnf_korlat, for
// the splits actually made.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/fedes.h"
#include "engine/helyi.h"

// Where a subschema of the result comes from.
enum class resz_eredet {
    csoport,  // 3NF: X and Y of the cover's group X -> Y
    kulcs,    // 3NF: a key of the schema, added as no subschema holds one
    vagas,    // BCNF: a part of a split
    egesz,    // the whole schema, kept as it is: no split is needed
};

// A subschema of the result: attributes of the whole schema, increasing.
struct felbontas_resz {
    halmaz attr;
    resz_eredet eredet = resz_eredet::egesz;
    int csoport = -1;    // csoport: its group
    int vagas = -1;      // vagas: the split that made it
    bool resze = false;  // vagas: it is that split's part, the closure of its left side; else its rest
};

// A group of the cover: its dependencies with left side bal, their right attributes jobb.
struct felbontas_csoport {
    halmaz bal, jobb;
    int benne = -1;  // -1: it is subschema resz of the result; else the group whose subschema holds its attributes
    int resz = -1;
};

// How a split's dependency was found.
enum class vagas_mod {
    bemenet,      // a left side read, lying in the subschema
    vetulet,      // a dependency of a cover of those that hold on the subschema
    tsou_fischer, // Tsou and Fischer's test: past the budget of the projection
};

// A split of a subschema S by bal -> jobb, bal no superkey of S, jobb what the closure of bal holds
// of S beyond bal: its parts are bal with jobb (its part) and S less jobb (its rest). S is the
// whole schema (szulo -1), or the part (resze) or the rest of split szulo; each part is split at
// most once. A split keeps only what it adds, the smaller of jobb and what the closure lacks of S
// (kivul), so that the splits take memory in proportion to the schema, not to the subschemas they
// split; felbontas_vagasonkent gives back the sets. By Tsou and Fischer's test, jobb is one
// attribute a, and the part is in BCNF.
struct felbontas_vagas {
    halmaz bal;
    halmaz tobbi;        // jobb, or with kivul, S less the closure of bal
    bool kivul = false;
    vagas_mod mod = vagas_mod::bemenet;
    int a = -1, b = -1;  // tsou_fischer: the last pair found: a is in the closure of the set it was found in, less a and b
    int szulo = -1;
    bool resze = false;
};

// How the key of the 3NF synthesis was found.
struct felbontas_kulcs {
    int resz = -1;      // the group whose subschema holds a key of the schema; -1: none, kulcs added
    halmaz mindben;     // the attributes that no dependency gives: every key holds them
    halmaz hozzavett;   // those added, in order, as the closure lacked them
    halmaz elhagyott;   // of those, the ones that the others then gave
    halmaz kulcs;       // the key
};

struct felbontas {
    bool bcnf = false;
    std::vector<felbontas_resz> reszek;        // the result, in order
    // 3NF:
    std::vector<fedes_lepes> fedes_lepesek;    // how the cover was made
    helyi fedes;                               // the minimal cover
    std::vector<felbontas_csoport> csoportok;  // its groups, in the order of their first dependency
    felbontas_kulcs kulcs;
    // BCNF:
    std::vector<felbontas_vagas> vagasok;      // the splits, in order
    std::vector<std::size_t> tsou_fischer;     // the sizes of the subschemas that the third way looked at
};

// Makes f a 3NF decomposition of h by synthesis: lossless, preserving every dependency, each
// subschema in 3NF. Costs at most felbontas_3nf_korlat(h) in h.munka.
void felbontas_3nf(helyi& h, felbontas& f);

// Makes f a BCNF decomposition of h by lossless splits, each subschema in BCNF; a subschema's own
// dependencies are looked for within the budget of lezarasok closures, past it by Tsou and
// Fischer's test.
void felbontas_bcnf(helyi& h, felbontas& f, std::uint64_t lezarasok = helyi_keret_lezarasok);

// Hands each split of f, in order, to tovabb with the subschema it split, its two parts and its
// right side, replaying them from the whole schema of k attributes: each set lives only until it is
// split.
template <class F>
void felbontas_vagasonkent(const felbontas& f, int k, F&& tovabb) {
    std::vector<halmaz> reszek(f.vagasok.size()), maradekok(f.vagasok.size());
    halmaz egesz, egyik, masik, jobb;
    for (int a = 0; a < k; ++a) egesz.push_back(a);
    for (std::size_t i = 0; i < f.vagasok.size(); ++i) {
        const felbontas_vagas& v = f.vagasok[i];
        halmaz s = v.szulo < 0 ? std::move(egesz) : std::move(v.resze ? reszek[(std::size_t)v.szulo] : maradekok[(std::size_t)v.szulo]);
        egyik.clear();
        masik.clear();
        jobb.clear();
        if (v.kivul) {
            std::set_difference(s.begin(), s.end(), v.tobbi.begin(), v.tobbi.end(), std::back_inserter(egyik));
            std::set_union(v.bal.begin(), v.bal.end(), v.tobbi.begin(), v.tobbi.end(), std::back_inserter(masik));
            std::set_difference(egyik.begin(), egyik.end(), v.bal.begin(), v.bal.end(), std::back_inserter(jobb));
        } else {
            jobb = v.tobbi;
            std::set_union(v.bal.begin(), v.bal.end(), jobb.begin(), jobb.end(), std::back_inserter(egyik));
            std::set_difference(s.begin(), s.end(), jobb.begin(), jobb.end(), std::back_inserter(masik));
        }
        tovabb(i, s, egyik, masik, jobb);
        reszek[i] = egyik;
        maradekok[i] = masik;
    }
}

// The bound of felbontas_3nf on h as it is before it, as stated above.
double felbontas_3nf_korlat(const helyi& h);

// The bound of the splits of f, made on h with the budget lezarasok, as stated above: for each
// subschema looked at, d closures, the budget and s^3 closures, each at most h.meret.
double felbontas_bcnf_korlat(const helyi& h, const felbontas& f, std::uint64_t lezarasok = helyi_keret_lezarasok);
