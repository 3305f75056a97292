// A decomposition made, for --decompose: its file, an input in the tool's own notation, what the
// console shows of where each subschema comes from, and the check of the file as an input.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "driver/futtat.h"
#include "driver/kapcsolok.h"
#include "engine/felbontas.h"

extern const char* const bontas_uzenet;     // the decomposition's file cannot be written
extern const char* const bontas_felulirna;  // that file is the input

// Makes in ki, for decomposition f of the whole schema h of the input loaded, the input that
// holds it: a line of names for each subschema, an empty line, and the dependency lines of the
// input as they are; with oszlop, puts there the number that each attribute of h has in it. Returns
// false, with why in hiba, when a subschema cannot be written as a line that reads back the same:
// every name of it ends in a carriage return.
bool bontas_bemenet(const felbontas& f, const helyi& h, std::string& ki, hibajel& hiba, std::vector<int>* oszlop = nullptr);

// Writes where each subschema of f comes from, and with magyaraz every step that made it, as
// names of the input loaded; nev is the name of the file it is written to.
void bontas_ir(std::ostream& konzol, const felbontas& f, const helyi& h, bool magyaraz, const std::string& nev);

// The run of --decompose on the input loaded: reads its dependencies, echoing them on visszhang,
// makes the decomposition that k asks for, hands its file to kiir as a run hands its report, and
// checks that file as an input: on konzol, or as the document with k.json; with adat the result
// keeps that document, for the page with where the echo ends. Returns false, with the reason in
// e.hiba, when it cannot complete.
bool bontas_fut(const kapcsolok& k, std::ostream& konzol, std::ostream& visszhang, const futtat_jelentes& kiir, futas_eredmeny& e,
                bool adat = false);
