// bizonyitas: a derivation of X -> Y by Armstrong's axioms (reflexivity, augmentation,
// transitivity) and the rules derived from them (union, decomposition, pseudotransitivity), built
// from the closure of X; and the check of a derivation, line by line.
//
// The closure of X fires the given dependencies L -> R one after another, each once its L is in.
// The derivation keeps, for each attribute of the closure, the line X -> R that first gave it (X
// itself: reflexivity), and for each fired dependency that Y needs, in the order fired: X -> L (by
// reflexivity when L lies in X; else the union of the lines that give L's attributes, X's own by
// reflexivity, then decomposition when that union gives more), L -> R (given), X -> R
// (transitivity). Last, X -> Y the same way. So a derivation of a closure that fires k
// dependencies has at most 5k + 3 lines (bizonyitas_legfeljebb), each of X's attributes and one
// side's, and costs the closure's work with the lines' entries.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/helyi.h"

// A dependency of a derivation: bal -> jobb, both increasing sets of attributes.
struct bizonyitas_fugg {
    halmaz bal, jobb;
};

// The rule that gives a line.
enum class bizonyitas_szabaly {
    adott,             // one of the given dependencies
    reflexiv,          // reflexivity: X -> Y with Y in X
    bovit,             // augmentation: from X -> Y, XZ -> YZ
    tranzitiv,         // transitivity: from X -> Y and Y -> Z, X -> Z
    egyesit,           // union: from X -> Y and X -> Z (and more), X -> YZ
    szetvalaszt,       // decomposition: from X -> Y, X -> Z with Z in Y
    pszeudotranzitiv,  // pseudotransitivity: from X -> Y and WY -> Z, WX -> Z
};

// A line: its dependency, its rule, the earlier lines it uses (from 0), and for a given one which.
struct bizonyitas_sor {
    bizonyitas_fugg f;
    bizonyitas_szabaly szabaly = bizonyitas_szabaly::adott;
    std::vector<int> hivatkozas;
    int adott = -1;
};

struct bizonyitas {
    bool kovetkezik = false;              // the given dependencies imply X -> Y
    halmaz lezaras;                       // the closure of X, increasing
    std::vector<bizonyitas_sor> sorok;    // with kovetkezik, the derivation, ending in X -> Y
    std::size_t tuzelt = 0;               // the dependencies that the closure fired
};

// Returns the most lines a derivation of a closure that fires tuzelt dependencies has.
inline std::size_t bizonyitas_legfeljebb(std::size_t tuzelt) { return 5 * tuzelt + 3; }

// Derives x -> y from adottak over attributes 0..n-1 into b, or finds that it does not follow.
void bizonyit(int n, const std::vector<bizonyitas_fugg>& adottak, const halmaz& x, const halmaz& y, bizonyitas& b);

// Writes every union and decomposition of b's lines as the axioms give it: a decomposition as
// reflexivity and transitivity, a union of two lines as two augmentations and a transitivity.
void bizonyitas_kifejt(bizonyitas& b);

// Why a line of a derivation is wrong.
enum class bizonyitas_hiba {
    nincs,              // every line is right
    nincs_ilyen,        // it cites a line that is not before it
    nem_adott,          // given, but none of the given dependencies
    nem_reszhalmaz,     // reflexivity or decomposition: the right side is not in the left, or in the cited right side
    tranzitiv_illesztes,// transitivity: the cited first line's right side is not the second's left side
    tranzitiv_vegek,    // transitivity: the sides are not the first's left and the second's right
    bovit_nem,          // augmentation: no Z makes the cited line this one
    egyesit_bal,        // union: the cited lines' left sides are not this one's
    egyesit_jobb,       // union: the right side is not the cited right sides together
    szetvalaszt_bal,    // decomposition: the left side is not the cited line's
    pszeudo_nem,        // pseudotransitivity: no W makes the cited lines give this one
    hivatkozasok,       // the rule takes another number of cited lines
    ures,               // no line at all
    mas_vege,           // every line is right, but the last is not the dependency to prove
};

// Checks sorok against adottak: every cited line before its own, each rule giving exactly its
// line from the lines cited, the last line cel. Returns what is wrong, and in hol the line (from
// 0; for mas_vege the last).
bizonyitas_hiba bizonyitas_ellenoriz(const std::vector<bizonyitas_fugg>& adottak, const std::vector<bizonyitas_sor>& sorok,
                                     const bizonyitas_fugg& cel, std::size_t& hol);
