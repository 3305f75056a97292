// The lossless-join test as the console shows it, for --lossless.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/uldoz.h"

// Returns symbol jel of the chase's tableau as shown: "a", or "b" and the row.
std::string veszteseg_jel(int jel);

// Returns step i of chase u as the explanation writes it, without its indent: "dependency 2
// (C -> D): rows 1 and 2 agree on C; D: b1 becomes a".
std::string veszteseg_lepes(const uldozes& u, std::size_t i);

// Writes, each after eleje, the lines that name the dependencies left out as a name of their left
// side is in no subschema, and those whose right side lost such names (both numbered from 0);
// nothing for a list that is empty.
void veszteseg_kimaradt_ir(std::ostream& konzol, const std::string& eleje, const std::vector<int>& kihagyott,
                           const std::vector<int>& csonka);

// Chases the tableau of the input loaded and tested, and writes to konzol what the chase left out
// and the line "lossless join: yes", "no" or "no subschemas"; with magyaraz, before that line, the
// tableau at the start and at the end (whole while it is small), every step that changed it, and
// for a lossy join how the end tableau is a counterexample.
void veszteseg_ir(std::ostream& konzol, bool magyaraz);
