// The explanation of the verdict, for --explain.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/oldal.h"

// Writes to konzol, after the echo, an empty line and the explanation of the verdict: the
// attributes by number, the names in no subschema, then for every dependency whether it is
// preserved, with the row steps of the test that added to Z and, for a lost one, what Z never
// reached, and with peldaval an example of why losing it matters (see pelda.h); last a summary
// with the verdict. Every dependency is tested, even after a lost one.
// With fejlecek, notes there where in konzol's bytes each lost dependency's heading starts, as
// (dependency, place), where konzol can tell where it stands.
void magyarazat_ir(std::ostream& konzol, bool peldaval = false, std::vector<std::pair<int, std::size_t>>* fejlecek = nullptr);

// Returns the names of attribute list l as a set, "{A, B}", each -1 as the names negy (those in no
// subschema of the side that gave it), every name as the explanation shows it.
std::string magyarazat_halmaz(const lista& l, const std::vector<std::string>& negy);

