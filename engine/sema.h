// sema: one schema examined on its own: a subschema under the projection of the dependencies,
// or the whole schema under the dependencies read; its own dependencies, keys and normal form.
#pragma once

#include "engine/helyi.h"
#include "engine/kulcs.h"
#include "engine/normalforma.h"
#include "engine/vetulet.h"

// The keys and normal form of a schema of at most this many attributes are always decided: past
// the budget, every set of its attributes is tried.
constexpr int sema_mind_legfeljebb = 16;

struct sema {
    int sor = 0;           // the table row examined; 0: the whole schema
    bool fedes = false;    // its own dependencies were found within the budget
    bool minimalis = false;  // and made a minimal cover within the budget
    helyi g;               // the schema on its own attributes, its dependencies (with fedes) equivalent to
                           //   those that hold on it, (with minimalis) a minimal cover
    kulcsok kulcs;
    normalforma nf;
    bool mind = false;     // decided by trying every set of its attributes
};

// Examines table row sor (0: the whole schema) into s, with t kept for the run's rows (see
// vetulet_tar).
void sema_vizsgal(vetulet_tar& t, int sor, sema& s);
