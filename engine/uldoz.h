// uldoz: the lossless-join test, the chase on the decomposition's tableau.
//
// The tableau has a row for each subschema and a column for each attribute. Row i holds the
// distinguished symbol a in the columns of subschema i and a symbol of its own, b_i, elsewhere. A
// dependency X -> Y makes two rows that agree on X agree on Y: their symbols in each column of Y
// become one, a winning, else the b with the lower number. The join is lossless exactly when some
// row ends all a.
//
// The tableau is never held whole. A cell is kept only once it shares its symbol with another
// cell: first the a cells, then those that steps make equal. The cells of one column with one
// symbol form a class, a list of rows; two classes that become one are merged the smaller into
// the larger. Each row keeps, for each dependency whose left side it shares in every column, a
// fingerprint of its classes there; two rows with the same fingerprint agree on X. A cell that
// joins or changes class gives its row new fingerprints for the dependencies whose left side
// holds its column, and nothing else is looked at again.
//
// The bound, in the input's measures (n attributes, R rows with T entries, D entries in the
// dependencies' sides, N = T + D) and in E_c, the cells of column c that end shared (T of them
// at the start, each added by a step), with U(c) = the sum, over the dependencies whose left side
// holds c, of 2|X| + |Y| + 3. A cell joins a class once and changes class at most log2 R times,
// since its class at least doubles each time; each time it gives fingerprints for the
// dependencies of its column, U(c) in all, and a fingerprint that matches makes |Y| cells
// agree. So the chase costs at most c (n + R + N + (1 + log2 (R + 1)) sum_c E_c (1 + U(c))):
// uldoz_korlat, for c = 1. It grows with the cells that steps make shared, never with R n.
//
// A row can end all a only if it holds every attribute that no right side holds: such rows'
// work is done first, and with none of them the join is lossy before any step. Stopped at its
// answer, the chase first tries two shortcuts, each within work in proportion to the input: a row
// taken to all a by steps whose other row holds the step's left side and the cell it gives from
// the start (lossless), and the rows that can ever take part in a step, none of which can end all
// a (lossy, uldoz_kizart).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/terkep.h"
#include "model/oldal.h"

// The symbols of the tableau: 0 is a, the distinguished symbol; r (1 and up) is b_r, row r's own.

// A class: the rows of one column that hold one symbol.
struct uldoz_osztaly {
    lista sorai;        // increasing only at the start; in order of joining after
    int oszlop = 0;
    int jel = 0;        // its symbol
};

// A column that a step changed: symbol regi became uj in it.
struct uldoz_valtozas {
    int oszlop, regi, uj;
};

// A step of the chase that changed the tableau: dependency fugg made rows sor1 < sor2, which
// agree on its left side, agree on its right side.
struct uldoz_lepes {
    int fugg, sor1, sor2;
    std::size_t eleje;  // its changes: valtozasok[eleje .. the next step's eleje)
};

// An entry of the fingerprint table.
struct uldoz_lenyomat {
    std::uint64_t h = 0;  // 0: free
    int fugg = 0, sor = 0;
};

// A piece of work: a cell (sor, oszlop) that joined a class (uj) or changed class; or, from the
// fingerprints of the start, rows sor and masik that agree on the left side of dependency fugg.
struct uldoz_munka {
    int fugg;  // -1: a cell
    int sor, oszlop_vagy_masik;
    bool uj;
};

struct uldozes {
    // The input, as the chase reads it:
    int sordb = 0, oszlopdb = 0;      // R and n
    oldalak bal, jobb;                // the dependencies taken: their left sides' and right sides' different entries
    std::vector<int> fugg;            // fugg[d]: the number (from 0) of dependency d taken
    std::vector<int> kihagyott;       // the dependencies left out: their left side holds a name in no subschema
    std::vector<int> csonka;          // the dependencies taken whose right side lost names in no subschema
    std::vector<int> hkezdet, hasznal;  // the dependencies whose left side holds column c: hasznal[hkezdet[c] .. hkezdet[c + 1])
    std::vector<double> suly;         // suly[c]: U(c)
    std::vector<char> jelolt;         // jelolt[r]: row r holds every attribute that no right side holds
    // The tableau:
    terkep cellak;                    // (row, column) -> its class, for the cells kept
    std::vector<uldoz_osztaly> osztalyok;
    std::vector<int> kitunt;          // kitunt[r]: row r's a cells
    std::vector<std::size_t> oszlop_cellai;  // E_c so far
    terkep szamlalo;                  // (dependency, row) -> the row's kept cells in its left side
    std::vector<uldoz_lenyomat> lenyomatok;
    std::size_t lenyomat_db = 0;
    std::vector<uldoz_munka> elso, masik;  // the work: the rows that can end all a first
    bool indul = false;               // the start's fingerprints are being taken
    int csupa_a = -1;                 // the row found all a; -1: none
    // The explanation's:
    bool nyomoz = false;
    std::vector<uldoz_lepes> lepesek;
    std::vector<uldoz_valtozas> valtozasok;
    std::size_t munka = 0;            // the chase's elementary steps
};

// Makes u ready for the table loaded and the dependencies read; nyomoz keeps the steps.
void uldoz_indit(uldozes& u, bool nyomoz);

// Chases until a row is all a, or, with vegig, until no step changes anything; without vegig it
// stops as soon as the answer is known. Returns whether the join is lossless.
bool uldoz_fut(uldozes& u, bool vegig);

// Returns the symbol of cell (sor, oszlop) where the chase stands.
int uldoz_jel(const uldozes& u, int sor, int oszlop);

// Returns the bound of the chase done so far, as stated above, for c = 1.
double uldoz_korlat(const uldozes& u);

struct sorindex;

// The work that each shortcut before the chase may take: 4 times the input's size.
double uldoz_rovid_keret(const uldozes& u);

// Returns whether no row of u's tableau can end all a, found from which rows can ever take part
// in a step, within work keret (uldoz_rovid_keret): false when that cannot tell.
bool uldoz_kizart(const uldozes& u, const sorindex& ix, double keret);
