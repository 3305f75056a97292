// The decomposition table: its loader feltolt, the name lookup keres and the cell texts.
#pragma once

#include <string>
#include <string_view>

#include "model/hibajel.h"

// Opens f on the file named input (unless f already holds its bytes) and loads the subschema
// section into tabla, xmax and ymax, leaving f just after the line that ended the section.
// Returns false, with the reason in hiba, when the input cannot be read.
bool feltolt(hibajel& hiba);

// Returns the first column 1..ymax-1 whose cell in row sor equals nev, or -1 when none does.
int keres(int sor, const std::string& nev);

// keres in the header row: the column whose name is nev, or -1.
int tabla_nev(std::string_view nev);

// Returns the text of cell (sor, oszlop) of the loaded table.
std::string tabla_cella(int sor, int oszlop);
