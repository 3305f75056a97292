// Proofs shown (--prove): whether the dependencies read imply a dependency, with its derivation
// by Armstrong's axioms or two tuples that show it does not follow; and a student's proof read
// and checked, line by line.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "driver/biral.h"
#include "engine/bizonyitas.h"
#include "engine/sema.h"
#include "model/hibajel.h"
#include "model/valasz.h"

// Makes f's words into the schema's attributes (column c - 1) in ki. Returns false, with why in hiba.
bool bizonyitek_oldalak(const biral_alap& b, const valasz_fugg& f, bizonyitas_fugg& ki, std::string& hiba);

// Returns a line of a derivation as the console writes it after its number, as an answer's proof
// reads it back: "A -> C  transitivity 1, 2"; attribute a named b's column a + 1, or nev(a).
std::string bizonyitek_sor(const biral_alap& b, const bizonyitas_sor& l);
std::string bizonyitek_sor(const bizonyitas_sor& l, const std::function<std::string(int)>& nev);

// Writes, for schema s examined, each key shown's derivation of all its attributes and the
// derivation of the dependency that keeps it from the next normal form, from its own dependencies.
void bizonyitek_sema(std::ostream& konzol, const sema& s);

// Returns the rule's name: "transitivity".
const char* bizonyitek_szabaly(bizonyitas_szabaly s);

// Returns what is wrong with a proof's line as the grader says it, the lines named by their
// numbers in szamok: "transitivity needs the right side of line 1 to be the left side of line 2".
std::string bizonyitek_hiba(bizonyitas_hiba h, const bizonyitas_sor& l, const std::vector<long>& szamok);

// Returns false, with why in hiba, when a dependency of bizonyitandok names what is no attribute
// of the schema loaded: the run then says so before it checks anything.
bool bizonyitek_nevek(const std::vector<std::string>& bizonyitandok, hibajel& hiba);

// Writes, for each dependency of bizonyitandok (whose names bizonyitek_nevek has held to the
// schema), whether the dependencies read imply it: the derivation (with magyaraz, also by the
// axioms alone), or the closure that lacks it and two tuples that agree on that closure alone.
void bizonyitek_ir(std::ostream& konzol, const std::vector<std::string>& bizonyitandok, bool magyaraz);

// Returns the document's "proofs": for each dependency of bizonyitandok, its sides, whether it
// follows, the closure of its left side, and the derivation's lines or the two tuples.
std::string bizonyitek_dok(const std::vector<std::string>& bizonyitandok);
