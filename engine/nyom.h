// nyom: what the explanation shows of the test, dependency by dependency, gathered from the walks
// as they end.
#pragma once

#include <functional>
#include <vector>

#include "engine/bejaras.h"
#include "engine/csoport.h"
#include "engine/lepestar.h"
#include "engine/teszt.h"

// How the test went for one dependency X -> Y. Dependencies with the same left side share one
// walk: its steps are shown once, each with the first dependency that needs it.
struct nyom {
    bool megorzott = false;      // Y was reached
    int mint = -1;               // -1: Z starts as indulo; else the dependency (from 0) with the same
                                 //   left side shown last, whose steps this one continues
    int alap = -1;               // -1, or the dependency whose left side is one attribute of X and
                                 //   whose walk Z holds from the start
    bool alap_vege = false;      // that walk to its end; else as far as it went for its own
    lista indulo;                // Z at the start: X's different entries (beside alap's Z)
    std::vector<lepes> lepesek;  // the steps not shown for an earlier dependency that this one needs
    std::vector<lepes> tovabb;   // when other walks go on from this one's: the steps after those, to its end
    lista hianyzo;               // when Y was not reached: Y's entries that Z lacks
    int vegso_mint = -1;         // when Y was not reached: -1, Z's end is vegso; else the earlier
                                 //   dependency whose Z ended the same
    lista vegso;                 // when Y was not reached, vegso_mint is -1 and the steps were asked for: Z at
                                 //   the end (beside alap's Z and the ends of vegek)
    std::vector<int> vegek;      // with vegso: the dependencies whose walks' ends Z took whole, as steps
                                 //   that name them
    lista z;                     // when Y was not reached and the whole Z was asked for: the Z that the
                                 //   test ended with, a set that every row's step keeps (with zartban,
                                 //   that walk's end)
    int zartban = -1;            // -1, or the dependency whose walk ended where X lies, lacking the
                                 //   entries never reached: Z stays there, so no steps are shown
};

// A walk's trace, kept until its last dependency has been shown.
struct csoport_nyoma {
    int alap = -1;              // the group it went on from
    bool alap_vege = false;     // from the end of that group's walk
    bool kiindulo = false;      // other walks went on from it
    bool vegig = false;         // it went on to its end for them, beyond its own right sides
    std::size_t megallt = 0;    // its steps until it stopped for its own right sides
    lepestar lepesek;           // its steps
    std::vector<int> kell;      // kell[j]: the steps its j-th dependency needs
    std::vector<char> jo;       // jo[j]: its j-th dependency is preserved
    std::vector<lista> hianyzo; // hianyzo[j]: what its j-th dependency lacks, when lost
    lista vegso;                // with the steps: Z at its end, beyond its alap's and the ends it took whole
    lista vegek;                // the attributes whose walks' ends it took whole, in turn
    lista z;                    // the whole Z at its end, when a dependency of it was lost
    int zartban = -1;           // the group in whose walk's end X lies, with no walk of its own
};

// Keeps the trace of the walk that has just ended, as vege tells; with zvel, a lost walk's whole Z.
void nyom_tesz(std::vector<csoport_nyoma>& nyomok, const csoportok& cs, const bejaras& b, const teszt_vege& vege, bool zvel);

// Hands every dependency's trace, in input order, with its number from 0, to tovabb.
void nyom_kiad(std::vector<csoport_nyoma>& nyomok, const csoportok& cs, const std::function<void(int, const nyom&)>& tovabb);
