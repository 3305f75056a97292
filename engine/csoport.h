// csoport: the groups of dependencies that share a left side, and which group's walk each can
// continue from.
#pragma once

#include <vector>

#include "engine/jelolo.h"
#include "model/oldal.h"

struct csoportok {
    std::vector<int> csoport;     // csoport[k]: dependency k's group, the groups numbered in order of first use
    std::vector<int> kezdet;      // group g's dependencies are fuggok[kezdet[g] .. kezdet[g + 1]),
    std::vector<int> fuggok;      //   increasing
    std::vector<int> egyes;       // egyes[x]: the group whose left side is attribute x alone; -1: none
    std::vector<int> alapja;      // alapja[g]: an earlier group whose left side is one attribute of g's; -1: none
    std::vector<int> raepulo;     // the groups whose alapja is b are raepulo[rkezdet[b] .. rkezdet[b + 1]),
    std::vector<int> rkezdet;     //   increasing
};

// Sorts the dependencies read into groups by the different entries of their left side, as a set.
void csoportosit(csoportok& cs);

// Returns the first dependency of group g.
inline int csoport_elso(const csoportok& cs, int g) { return cs.fuggok[(std::size_t)cs.kezdet[(std::size_t)g]]; }

// Writes into bal the different entries of dependency k's left side, increasing. A long left
// side is not copied whole: latott, a marker kept by the caller, keeps each entry once.
void csoport_bal(int k, lista& bal, jelolo& latott);
