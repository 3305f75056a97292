// The run-wide state of one run: file names, the input reader, the decomposition table and the
// dependency list. Every phase works on these globals; torol() empties them for a new run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Index list: attribute columns 1..ymax-1 or -1, in order, repeats kept; never holds 0.
using lista = std::vector<int>;

// One side of one dependency, as it lies in an oldalak: an index list to read.
struct oldal {
    const int* eleje = nullptr;
    const int* vege = nullptr;
    const int* begin() const { return eleje; }
    const int* end() const { return vege; }
    std::size_t size() const { return (std::size_t)(vege - eleje); }
    operator lista() const { return lista(eleje, vege); }
};

// One side of every dependency, all in one array: oldalak[k] is dependency k's.
struct oldalak {
    lista elemek;                          // every entry, dependency after dependency
    std::vector<std::size_t> kezdet{0};    // dependency k's entries: elemek[kezdet[k] .. kezdet[k + 1])
    oldal operator[](int k) const {
        const int* e = elemek.data();
        return {e + kezdet[(std::size_t)k], e + kezdet[(std::size_t)k + 1]};
    }
    std::size_t size() const { return kezdet.size() - 1; }
};

// The input file, read whole when it is opened, handed out a line at a time.
struct olvaso {
    std::string adat;      // every byte of the input file
    std::size_t hely = 0;  // where the next line starts in adat
    bool nyitva = false;   // adat holds the input
    bool vege = false;     // a read has run into the end of the input
    long sorszam = 0;      // lines read so far, so the number of the last one read
};

// A slot of the table's name index: a name's column and part of its hash, which spares most
// comparisons of names that only share a slot.
struct nevrekesz {
    std::uint32_t kivonatresz = 0;  // the top half of the name's hash
    int oszlop = 0;          // the name's column; 0: a free slot
};

// The decomposition table, kept as what its cells are derived from (see tabla_cella()).
struct tablazat {
    std::string nevek;                     // the header names, one after another
    std::vector<std::size_t> nevkezd{0, 0};  // header cell (0,c) is nevek[nevkezd[c] .. nevkezd[c + 1])
    std::vector<nevrekesz> rekesz;         // name -> column, open addressing by hash
    oldalak sorok;             // sorok[j]: the columns whose cell (j,c) is "0", increasing
};

extern std::string input;   // input file name: set by the driver
extern std::string output;  // report file name: set by the driver
extern olvaso f;            // input reader: filled by the driver (or by feltolt), read by feltolt, then by the dependency reader
extern std::string str;     // line buffer of f: written by every read of f
extern tablazat tabla;      // decomposition table: written by feltolt, read-only afterwards
extern int xmax;            // rows in use with the header row: subschema rows are 1..xmax-1
extern int ymax;            // columns in use with the label column: attributes are 1..ymax-1
extern oldalak baltomb;     // left sides, in input order: written by the dependency reader
extern oldalak jobbtomb;    // right sides, alongside baltomb
extern int fuggszam;        // dependencies read: written by the dependency reader
extern unsigned long fuggvaltozas;  // changes of the dependency list so far: bumped by every writer of it

// Puts every global back into its state at start-up.
void torol();
