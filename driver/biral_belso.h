// What the judging's files share: the words of an answer made into attributes, and a verdict's
// parts. Only driver/biral*.cpp include it.
#pragma once

#include <string>
#include <vector>

#include "driver/biral.h"

// biral_oszlopok (biral.h): a quoted word or one that is a name is that name; another is names
// glued together (AB for A, B) when it reads so one way only.

// Makes columns into s's own attributes in ki, increasing. Returns false, with why in hiba
// (naming the schema as semanev), at a column that is none of s's.
bool biral_helyi(const biral_alap& b, const sema& s, const std::string& semanev, const std::vector<int>& oszlopok, halmaz& ki,
                 std::string& hiba);

// Returns s's own attributes x, as a set of names: "{A, B}".
std::string biral_halmaz(const biral_alap& b, const sema& s, const halmaz& x);

// Returns the dependency x -> a of s's own attributes: "A, B -> C".
std::string biral_fugg(const biral_alap& b, const sema& s, const halmaz& x, int a);

// Returns the schema a claim is about, as its reasons name it: "R2", or "the schema".
std::string biral_semanev(int sema);

// Writes names as a line of the tool's own notation into ki, comma-separated, a name that ends in
// a carriage return never last, as the line's end would take it. Returns false when every name
// does.
bool biral_sor(const std::vector<std::string>& nevek, std::string& ki);

// Returns a verdict: right when ok is empty, wrong with the reasons of ok, "; " between them.
biralat biral_okokbol(const std::vector<std::string>& ok);

// Returns the verdict "not graded", saying why.
biralat biral_nem(const std::string& ok);

// The judging of a claim about a schema's sets: its keys, a closure, a cover.
biralat biral_kulcsok(const allitas& a, const biral_alap& b, const sema& s);
biralat biral_lezaras(const allitas& a, const biral_alap& b);
biralat biral_fedes(const allitas& a, const biral_alap& b, const sema& s);

// The judging of a proof's claim: each line checked against the dependencies read.
biralat biral_bizonyitas(const allitas& a, const biral_alap& b);

// The judging of a decomposition's claim: the decomposition loaded and checked.
biralat biral_felbontas(const allitas& a, const biral_alap& b);
