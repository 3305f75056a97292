// normalforma: the normal form of a schema from a cover of its dependencies and its keys, and
// the dependency that keeps it from the next form.
#pragma once

#include "engine/helyi.h"
#include "engine/kulcs.h"

// Why the breaking dependency X -> a keeps the schema from the next form.
enum class normalforma_ok {
    nincs,           // BCNF, or not decided
    nem_kulcsfelett, // X is not a superkey: not BCNF
    nem_prim,        // a is not prime (and X is not a superkey): not 3NF
    kulcs_resze,     // X is a proper part of a key, a is not prime: not 2NF
};

struct normalforma {
    int szint = 0;   // 4: BCNF, 3: 3NF, 2: 2NF, 1: 1NF; 0: not decided within the budget
    normalforma_ok ok = normalforma_ok::nincs;
    halmaz bal;      // the breaking dependency bal -> jobb
    int jobb = -1;
    int kulcs = -1;  // with kulcs_resze: the key, in k.lista
};

// Decides the normal form of h, whose dependencies are a cover of those that hold on its own
// attributes, finding more of its keys into k when that needs them. Every test on a cover is
// exact: a dependency that breaks a form on the schema has a witness among the cover's. With zart,
// the closure of every set of h's attributes (bit i: attribute i; h.k <= 16) and every key in k,
// its superkeys and closures are read there: the same answer, within no budget.
void normalforma_dont(helyi& h, kulcsok& k, normalforma& nf, const std::vector<unsigned>* zart = nullptr);
