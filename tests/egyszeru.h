// The plain forms that the tests and the fuzzer hold the tool against: the engine by nested
// scans and whole passes, as the test is taught, and the verdict line's bytes.
#pragma once

#include <string>
#include <vector>

#include "engine/jelolo.h"
#include "model/oldal.h"

// The verdict line of the report, line feed included: "függőségőrző" in ISO 8859-2, with "nem "
// before it when the decomposition does not preserve the dependencies.
std::string verdikt_szovegsor(bool orzo);

// Returns whether l holds x.
bool egyszeru_van(const lista& l, int x);

// The union of a and b as the test is taught: a, then every entry of b that a lacks, repeats of b
// kept. Sets added to whether it appended anything.
lista egyszeru_unio(const lista& a, const lista& b, bool& adott);

// Returns whether every entry of a occurs in b.
bool egyszeru_reszhalmaza(const lista& a, const lista& b);

// A marker holding the entries of l and no others.
jelolo egyszeru_jelolo(const lista& l);

// The columns 1..ymax-1 that table row sor holds and a holds, increasing, by reading the cells.
lista egyszeru_metszet(const lista& a, int sor);

// The closure of a under the dependencies read, by whole passes over the list.
lista egyszeru_lezar(const lista& a);

// Z of the preservation test for the left side x by whole passes over the rows, at most menetek
// passes: x, then what the rows add, in order.
lista egyszeru_z(const lista& x, int menetek = 1 << 30);

// The preservation test of the loaded input by whole passes over the rows, each dependency given
// at most menetek passes.
bool egyszeru_megorzi(int menetek = 1 << 30);

// The chase of the lossless-join test on the whole tableau, every pair of rows for every
// dependency, until nothing changes: t[r][c] is 0 for a, else the lowest row whose own symbol the
// cell's became. Sets teljes to whether some row ends all a.
std::vector<std::vector<int>> egyszeru_tablo(bool& teljes);
