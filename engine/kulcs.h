// kulcs: the keys of a schema whose dependencies lie on its own attributes, found one after
// another, each from a key found before and a dependency, so that each costs a polynomial.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/helyi.h"

// How a key was found.
enum class kulcs_mod {
    mindben,       // the attributes that no dependency gives: they give all the others
    szukit,    // those, with the others that they do not give and that some left side holds, made minimal
    csere,     // from an earlier key K and a dependency X -> a with a in K: X and K without a, made minimal
    mind,      // by trying every set of attributes
};

struct kulcs_eredet {
    kulcs_mod mod = kulcs_mod::mindben;
    int kulcs = -1;  // csere: the earlier key
    int fugg = -1;   // csere: the dependency
};

struct kulcsok {
    std::vector<halmaz> lista;         // the keys found, in the order found
    std::vector<kulcs_eredet> eredet;  // alongside lista
    bool teljes = false;               // lista holds every key
    halmaz mindben;                        // the attributes that no dependency gives: in every key
    std::vector<char> csak_jobb;       // csak_jobb[a]: a is on a right side and on no left side, so in no key
    std::vector<char> primek;          // primek[a]: a is in some key found (kulcs_tesz keeps it)
    // Every key is the core with a key of what the core's closure leaves: its attributes that
    // some left side holds, with the dependencies that give them, less what the closure holds.
    bool indult = false;               // the rest is set up
    helyi maradek;                     // that rest, as a schema of its own
    std::vector<int> maradek_attr;     // its attribute i is attribute maradek_attr[i]
    std::vector<int> maradek_fugg;     // its dependency d comes from dependency maradek_fugg[d]
    std::vector<halmaz> mlista;        // the keys found, as keys of the rest
    std::vector<std::uint64_t> maszk;  // with at most 64 attributes in the rest: those keys as bits
    std::size_t kovetkezo = 0;         // the key whose dependencies are to be tried next
    std::size_t fugg = 0;              // and the first of them
};

// Finds keys of h, whose dependencies hold only its own attributes, going on from where k
// stopped, until every key is found (k.teljes) or the budget of the rest is used up; adds the
// work to h's.
void kulcs_keres(helyi& h, kulcsok& k);

// Adds x, increasing, to k's keys as found by e, and notes its attributes as prime.
void kulcs_tesz(kulcsok& k, halmaz x, kulcs_eredet e);

// Returns whether a is in some key found.
bool kulcs_benne(const kulcsok& k, int a);
