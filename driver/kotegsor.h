// One input's row in a batch run: what the check found, summed up for a table, the same in the
// console tool and the page.
#pragma once

#include <string>
#include <vector>

#include "model/hibajel.h"

// The lossless join, in a row: not asked for, lossy, lossless, or no subschemas to join.
enum class kotegsor_veszteseg { nincs_kerve, nem, igen, nincs_sema };

// What the check found for one input.
struct kotegsor {
    int attributumok = 0;      // attributes in the table
    int semak = 0;             // subschemas
    int fuggosegek = 0;        // dependencies read
    bool orzo = false;         // the verdict
    std::vector<int> elvesztek;  // the lost dependencies, numbered from 1
    kotegsor_veszteseg veszteseg = kotegsor_veszteseg::nincs_kerve;
    std::vector<int> formak;   // with the normal forms asked for: each subschema's, as normalforma.szint (0: not decided)
};

// Reads the dependencies of the input whose table is loaded, without an echo, and tests them into
// s; with veszteseg the lossless join too, with formak each subschema's normal form. Returns
// false, with the reason in hiba, when the dependencies cannot be read.
bool kotegsor_szamol(kotegsor& s, bool veszteseg, bool formak, hibajel& hiba);

// Returns the table's header line: file, attributes, subschemas, dependencies, preserving, lost,
// then lossless and normal_forms as asked, and error; tab-separated, a line feed at the end.
std::string kotegsor_fejlec(bool veszteseg, bool formak);

// Returns the row of s for the input named nev, laid out as the header.
std::string kotegsor_szoveg(const kotegsor& s, const std::string& nev, bool veszteseg, bool formak);

// Returns the row of an input named nev that could not be checked, for the reason uzenet.
std::string kotegsor_hiba(const std::string& nev, const std::string& uzenet, bool veszteseg, bool formak);
