// The decomposition table: its loader feltolt, the name lookup keres and the cell texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/hibajel.h"
#include "model/oldal.h"

// A slot of the table's name index: a name's column and part of its hash, which spares most
// comparisons of names that only share a slot.
struct nevrekesz {
    std::uint32_t kivonatresz = 0;  // the top half of the name's hash
    int oszlop = 0;          // the name's column; 0: a free slot
};

// The decomposition table, kept as what its cells are derived from (see tabla_cella()).
struct tablazat {
    std::string nevek;                     // the header names, one after another
    std::vector<std::uint32_t> nevkezd{0, 0};  // header cell (0,c) is nevek[nevkezd[c] .. nevkezd[c + 1])
    std::vector<nevrekesz> rekesz;         // name -> column, open addressing by hash
    oldalak sorok;             // sorok[j]: the columns whose cell (j,c) is "0", increasing
};

extern tablazat tabla;      // decomposition table: written by feltolt, read-only afterwards
extern int xmax;            // rows in use with the header row: subschema rows are 1..xmax-1
extern int ymax;            // columns in use with the label column: attributes are 1..ymax-1

// Opens f on the file named input (unless f already holds its bytes) and loads the subschema
// section into tabla, xmax and ymax, leaving f just after the line that ended the section.
// Returns false, with the reason in hiba, when the input cannot be read.
bool feltolt(hibajel& hiba);

// Returns the first column 1..ymax-1 whose cell in row sor equals nev, or -1 when none does.
int keres(int sor, const std::string& nev);

// keres in the header row: the column whose name is nev, or -1.
int tabla_nev(std::string_view nev);

// Returns the name of attribute oszlop (1..ymax-1), header cell (0, oszlop), in place.
std::string_view tabla_fejnev(int oszlop);

// Returns the text of cell (sor, oszlop) of the loaded table.
std::string tabla_cella(int sor, int oszlop);
