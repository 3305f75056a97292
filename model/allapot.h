// The run-wide state of one run: file names, the input reader, the decomposition table and the
// dependency list. Every phase works on these globals; torol() empties them for a new run.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

// Index list: attribute columns 1..ymax-1 or -1, in order, repeats kept; never holds 0.
using lista = std::vector<int>;

// The input file, read whole when it is opened, handed out a line at a time.
struct olvaso {
    std::string adat;      // every byte of the input file
    std::size_t hely = 0;  // where the next line starts in adat
    bool nyitva = false;   // adat holds the input
    bool vege = false;     // a read has run into the end of the input
    long sorszam = 0;      // lines read so far, so the number of the last one read
};

// The decomposition table, kept as what its cells are derived from (see cella()).
struct tablazat {
    std::unordered_map<std::string, int> oszlop;  // attribute name -> its column
    std::vector<const std::string*> fejlec;       // fejlec[c]: name in header cell (0,c); [0] unused
    std::vector<lista> sorok;  // sorok[j]: the columns whose cell (j,c) is "0", increasing
};

extern std::string input;   // input file name: set by the driver
extern std::string output;  // report file name: set by the driver
extern olvaso f;            // input reader: opened by feltolt, then read by the dependency reader
extern std::string str;     // line buffer of f: written by every read of f
extern tablazat tabla;      // decomposition table: written by feltolt, read-only afterwards
extern int xmax;            // rows in use with the header row: subschema rows are 1..xmax-1
extern int ymax;            // columns in use with the label column: attributes are 1..ymax-1
extern std::vector<lista> baltomb;   // left sides, in input order: written by the dependency reader
extern std::vector<lista> jobbtomb;  // right sides, alongside baltomb
extern int fuggszam;        // dependencies read: written by the dependency reader
extern std::vector<lista> balban;  // balban[x + 1]: the dependencies whose left side holds x, increasing
extern std::vector<int> balszam;   // how many different entries each left side holds

// Puts every global back into its state at start-up.
void torol();
