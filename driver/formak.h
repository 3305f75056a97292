// The keys and normal forms of every subschema and of the whole schema, for --normal-forms.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/sema.h"

// How many keys of one schema are shown; the others are counted.
constexpr std::size_t formak_legfeljebb = 20;

// Returns the dependencies left out of the normal forms (their left side holds a name in no
// subschema) in kihagyott, and those whose right side lost such names in csonka, numbered from 0.
void formak_kimaradt(std::vector<int>& kihagyott, std::vector<int>& csonka);

// Returns what "not decided" says: the budget.
std::string formak_nem_dontott();

// Returns the normal form's name, "BCNF" .. "1NF"; "" when not decided.
const char* formak_nev(const normalforma& nf);

// Returns the dependency that keeps s from the next normal form and why, as the console writes
// them after "not 3NF: ": "B -> C: C is not prime"; "" for BCNF or a form not decided.
std::string formak_miert(const sema& s);

// Returns the document's words for why a dependency keeps a schema from the next normal form:
// "left side is not a superkey", "right side is not prime" or "left side is part of a key".
const char* formak_ok(normalforma_ok ok);

// Writes to konzol, for every subschema in table order and then for the whole schema, its
// attributes, its keys and its normal form with the dependency that keeps it from the next form,
// and last a minimal cover of the dependencies; with magyaraz, each subschema's own dependencies
// and how each key was found. With semak, keeps there the schemas examined: the whole schema's
// first, then those of the first hany subschemas. Without egesz, the subschemas alone. With
// levezet, after each schema's normal form, its keys' and its breaking dependency's derivations.
void formak_ir(std::ostream& konzol, bool magyaraz, std::vector<sema>* semak = nullptr, std::size_t hany = 0, bool egesz = true,
               bool levezet = false);
