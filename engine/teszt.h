// teszt: the preservation test as walks, one for each group of dependencies that share a left
// side, in the order that lets walks use what earlier ones found.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/bejaras.h"
#include "engine/csoport.h"

// A walk that has ended, with the walk standing at its end.
struct teszt_vege {
    int g = 0;                    // the group walked
    int alap = -1;                // the group whose walk this one went on from; -1: none
    bool alap_vege = false;       // that walk had gone on to its end
    bool folytat = false;         // this is group g's walk going on to its end, for the walks that go on from it
    std::size_t z_eleje = 0;      // Z's entries from here on are this walk's own
    std::size_t lepes_eleje = 0;  // the steps kept from here on are this walk's own
    int zartban = -1;             // the group in whose walk's end, a closed set, X lies, lacking a wanted
                                  //   attribute of every dependency: no walk was needed; -1: none
    const jelolo* zart = nullptr; // with zartban: that end
    const lista* zart_z = nullptr;  // with zartban: that end's attributes
};

// Returns whether every dependency of group g has its right side in the Z where b stands.
bool teszt_megvan(const bejaras& b, const csoportok& cs, int g);

// Walks for every group of cs: first, depth first, the groups whose left side is one attribute of
// a right side, so that their Zs are kept before the walks that reach them. The groups whose left
// side holds the one attribute of an earlier group go on from where that group's walk stopped,
// each taken back afterwards; once one of them has not reached its right sides, the earlier walk
// goes on to its end first, so that the others do not each do that again. The largest end of a
// lost walk is kept: Z is closed there, so a group whose X it holds and whose every dependency
// wants an attribute it lacks is lost without a walk. Hands every walk, as it ends, to vege, and
// stops, returning false, as soon as vege does. With sajat, every lost group walks to its own end
// instead: its Z is then the one its own test ends with, not a larger end that holds its X.
bool teszt_fut(bejaras& b, const csoportok& cs, const std::function<bool(const bejaras&, const teszt_vege&)>& vege,
               bool sajat = false);
