// csoport: the groups of dependencies that share a left side, and which group's walk each can
// continue from.
#pragma once

#include <vector>

#include "engine/jelolo.h"
#include "model/oldal.h"

// The groups are numbered in the order of their first dependencies.
struct csoportok {
    std::vector<int> kezdet;      // group g's dependencies are fuggok[kezdet[g] .. kezdet[g + 1]),
    std::vector<int> fuggok;      //   increasing
    std::vector<int> egyes;       // egyes[x]: the group whose left side is attribute x alone; -1: none
    // The groups that continue the walk of group b, as each continues that of the earliest group
    // whose left side is one attribute of its own: raepulo[rkezdet[b] .. rkezdet[b + 1]), increasing.
    std::vector<int> raepulo;
    std::vector<int> rkezdet;
};

// Sorts the dependencies read into groups by the different entries of their left side, as a set.
void csoportosit(csoportok& cs);

// Returns the first dependency of group g.
inline int csoport_elso(const csoportok& cs, int g) { return cs.fuggok[(std::size_t)cs.kezdet[(std::size_t)g]]; }

// Writes into bal the different entries of dependency k's left side, increasing. A long left
// side is not copied whole: latott, a marker kept by the caller, keeps each entry once.
void csoport_bal(int k, lista& bal, jelolo& latott);
