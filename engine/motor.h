// The engine's state: the scratch of the index-list operations, of the closure and of the
// preservation test, kept for the run like the table and the dependency lists, and emptied
// with them by motor_torol.
#pragma once

#include <functional>
#include <queue>
#include <vector>

#include "engine/emlek.h"
#include "engine/figyelo.h"
#include "engine/fo_e.h"
#include "engine/jelolo.h"
#include "engine/sorindex.h"
#include "model/allapot.h"

// The closure lezar's working lists, for one call at a time.
struct lezar_munka {
    jelolo benne;                  // the entries of the closure so far
    std::vector<int> hiany;        // hiany[k]: different entries of left side k not yet in the closure
    std::vector<int> balkezd;      // the dependencies whose left side holds x are balban[balkezd[x + 1]
    std::vector<int> balban;       //   .. balkezd[x + 2]), increasing
    std::priority_queue<int, std::vector<int>, std::greater<int>> menetben;  // applicable in this pass
    std::vector<int> kovetkezo;    // applicable in the next pass
};

// The preservation test's state, built when the test starts.
struct teszt_munka {
    sorindex sorai;                   // the rows holding each attribute
    figyelo lezaras;                  // the closure and its watches
    emlek tar;                        // closures asked for again
    jelolo zben;                      // Z of the dependency under test
    lista z;                          // Z, in order of joining
    jelolo jobbra;                    // Y of the dependency under test
    lista jobb;                       // Y's different entries
    int hianyzik = 0;                 // entries of Y not yet in Z
    std::vector<char> sorban;         // sorban[i]: row i is queued
    std::vector<int> elso;            // queued rows holding missing entries of Y, latest on top
    std::vector<int> verem;           // the other work, latest on top: row i as i, attribute x as -x
    lista a, c;                       // a row step's part of Z, and what it gives back
    magyarazat* nyom = nullptr;       // where the steps are traced for an explanation; nullptr: not
};

struct motor_allapot {
    jelolo tagok;           // the members of the operand an index-list operation searches
    lezar_munka lezar;      // the closure lezar's working lists
    teszt_munka teszt;      // the preservation test's indexes, cache and working sets
};

extern motor_allapot motor;  // the engine's state: written by the operations and the test

// Empties the engine's state and, with torol, every other run-wide state.
void motor_torol();
