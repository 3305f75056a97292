// lepestar: the steps of a walk that added to Z, kept flat until the explanation shows them.
#pragma once

#include <cstddef>
#include <vector>

#include "model/oldal.h"

// A step of the walk that added to Z.
struct lepes {
    int sor = 0;        // the subschema row; 0: Z took uj from the walk of resz's one attribute
    bool ujra = false;  // the row stepped before in the same walk: resz holds what its part gained since
    lista resz;         // the row's part that the closure started from (or gained), or the one attribute
    lista uj;           // what the step added to Z
    int honnan = -1;    // with sor 0: the dependency (from 0) whose walk from resz's attribute reached uj
};

// Step s is row sorok[s], its part elemek[kezdet[2s] .. kezdet[2s + 1]) and what it added
// elemek[kezdet[2s + 1] .. kezdet[2s + 2]).
struct lepestar {
    std::vector<int> sorok;
    std::vector<char> ujra;
    std::vector<std::size_t> kezdet{0};
    lista elemek;
};

inline std::size_t lepestar_db(const lepestar& l) { return l.sorok.size(); }

// Starts a step of row sor (0: a walk's Z taken over) from the part resz, adding nothing yet.
void lepestar_kezd(lepestar& l, int sor, bool ujra, const int* resz, const int* resz_vege);

// Adds y to what the last step added.
inline void lepestar_ad(lepestar& l, int y) {
    l.elemek.push_back(y);
    ++l.kezdet.back();
}

// Drops the steps from db on.
void lepestar_vag(lepestar& l, std::size_t db);

// Returns step s.
lepes lepestar_lepes(const lepestar& l, std::size_t s);
