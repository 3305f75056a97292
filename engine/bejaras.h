// bejaras: the walk of the preservation test for one left side X, growing Z from X until the
// wanted attributes are in Z or no row step can add anything.
//
// A row step gives Z what the closure of Z's part in the row reaches inside the row. The steps
// are monotone in Z, so any order reaches the same Z as long as every row whose part grew is
// stepped again. The walk keeps, for every row it has met, the closure of its part as a context
// that grows (kornyezet): a row is read once, when an attribute of it is opened, and is never
// closed again from the start; its context only takes the part's new attributes. A row whose part
// lies in what the closure of one attribute x has reached shares x's context with the other rows
// of the walk. A row stops mattering once every attribute of it that some right side holds is in
// Z: no closure reaches an attribute that no right side holds. A row whose part lies in the
// closure of its first attribute that the test has made whole (zartar) takes that closure as its
// context at once; without the explanation's steps, the closure of any attribute of the part will
// do, and a walk ends as soon as an attribute joins Z whose walk was kept to its end and whose end
// holds X: X's walk ends there too.
//
// Nor does a context follow an arrival that cannot lead to what its rows can still gain. Once the
// test has done 32 times the input's entries of work, it finds the strongly connected parts of
// the graph whose arcs go from each left attribute, through its dependency, to the right ones:
// an attribute leads only to parts numbered no higher than its own, so an arrival whose part is
// lower than every part of the rows' attributes that some right side holds leads to none of them.
//
// The work is a stack: the rows of an attribute that joins Z are opened when it comes off, the
// attributes held by the fewest rows first, so that a walk that reaches what it wants early never
// opens an attribute that many rows hold.
//
// The bound, in the input's measures: n attributes, R rows holding T entries in all, D entries in
// all of the dependencies' sides, N = T + D, and G groups of dependencies that share a left side.
// A walk opens each attribute of Z once, reading its rows, and orders what it opens, the fewest
// rows first (n log n + T); reads each row it meets once, through the shorter of the row and Z,
// and looks for a kept closure that holds its part within twice the part (T); and keeps at most
// one context per row, its own or a shared one, whose closure passes each dependency's left side
// round once and fires it once, and whose arrivals each look at the rows holding them
// (n + D + T). Looking into kept Zs costs at most the rest of the walk plus its X and
// wanted entries and one more look, which may read a Z kept by name whole: each entry and name
// that its kept Zs hold once, sorted; keeping a Z costs its size, and taking a walk back what it
// did. So a walk costs at most c (|X| + |Y| + n log n + T + R (n + D + T)), and the whole test at
// most c (N + G (n log n + T + R (n + D + T))): bejaras_korlat, for c = 1. The closures made whole
// cost at most a 32nd of the rest of the test's work plus N, each begun only while that holds,
// and the parts n + N once. The walk counts its elementary steps in munka, and the tests hold
// every input they make to the bound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/allas.h"
#include "engine/jelolo.h"
#include "engine/kornyezet.h"
#include "engine/lepestar.h"
#include "engine/sorindex.h"
#include "engine/zartar.h"
#include "model/oldal.h"

// A context of one attribute x, shared by the rows of a walk: the closure of x so far, in order of
// arrival, the first erkezett of them arrived already.
struct kozos_zar {
    lista elert;
    std::size_t erkezett = 0;
};

// A point that a walk can be taken back to.
struct bejaras_pont {
    std::size_t z = 0, jegyek = 0, zterm = 0, lepesek = 0, magok = 0, verem = 0, verem_naplo = 0, kozos = 0, kozos_naplo = 0,
                sorjegy = 0;
};

// A note on a row or a shared slot as it was before the walk wrote it: its kind, the row or slot,
// and the old value.
struct sorjegy_iras {
    int fajta, i, regi;
};

// How far a shared context had grown before a step of it, to take the step back.
struct kozos_iras {
    int slot;
    std::size_t erkezett, db;  // db 0: the step made the slot
};

// What a walk does when an attribute whose walk is kept to its end joins Z and that end holds X:
// X's walk then ends there too, as its end holds the other's and lies in it.
enum bejaras_ugras {
    ugras_nincs,    // nothing: the steps are kept, and the explanation shows each
    ugras_hozzaad,  // Z takes that end and the walk ends, to be taken back before any walk goes on from it
    ugras_ujra,     // Z is made anew as that end, a closed set whose rows are not opened, and the walk ends
};

struct bejaras {
    // The input's, built by bejaras_indit:
    const kornyezet_index* ix = nullptr;  // the dependency list as closures read it
    sorindex sorai;                  // the rows holding each attribute
    std::vector<char> termelt;       // termelt[x + 1]: some right side holds x (-1 and up); a byte, as it never changes
    std::vector<int> termeltdb;      // termeltdb[i]: row i's attributes that some right side holds
    // Built once the test has done many times the input's work (reszek_kuszob), the parts of the
    // graph of arcs from each left attribute to its dependency's right ones, which tell the
    // arrivals in a context that can no longer lead to what its rows can gain:
    std::vector<int> resze;          // resze[x]: x's part, numbered so that x leads only to parts no higher; empty: not built
    std::vector<int> sor_resz;       // sor_resz[i]: the lowest part of row i's attributes that some right side holds
    std::vector<int> kozos_resz;     // kozos_resz[x]: the lowest sor_resz of the rows holding x, for x's shared context
    std::size_t reszek_kuszob = 0;
    // The shared contexts, the walk's too:
    allas kozos;                     // their notes, closure number s being slot s
    std::vector<kozos_zar> kozosek;  // the slots: the first kozos_db of them in use
    std::size_t kozos_db = 0;
    std::vector<int> kozos_hol;      // kozos_hol[x]: the slot of x's context; -1: none yet
    std::vector<kozos_iras> kozos_naplo;  // their steps, taken back with the walk
    // The walk's, taken back by bejaras_vissza:
    jelolo zben;                     // Z
    lista z;                         // Z, in order of joining
    std::vector<int> zhely;          // zhely[x]: where in z attribute x is, while x is in Z
    std::vector<char> nyitott;       // nyitott[x]: x's rows have been opened, while x is in Z
    std::size_t nyitatlan = SIZE_MAX;  // where in z the first attribute lies whose rows are not to be
                                     //   opened, as it lies in a closed end that Z took; SIZE_MAX: none
    std::vector<int> zterm;          // zterm[i]: row i's attributes in Z that some right side holds, as far as known
    std::vector<std::pair<int, int>> zterm_naplo;  // the old values of zterm, to take back
    allas jegyek;                    // the rows' own contexts (row i's is context i)
    zartar zarak;                    // closures of one attribute kept whole, for the rows whose part lies in one
    std::vector<int> sorjegyek[6];   // the notes on each row and slot, by kind (see bejaras.cpp); -1: none
    std::vector<sorjegy_iras> sorjegy_naplo;  // their old values, to take back
    lista resz;                      // a row's part of Z, read when the row is met
    lista talalt;                    // the wanted attributes found in a kept Z
    std::vector<std::pair<int, int>> verem;  // the work, latest on top: (i, x) x arrives in row i's
                                     //   context; (0, s) shared slot s goes on; (-1, x) x's rows open
    std::size_t verem_alja = 0;      // the stack's lowest size since the last point marked
    std::vector<std::pair<int, int>> verem_naplo;  // the work taken from below that point, in turn
    std::vector<std::uint64_t> rendez_kulcs;  // room for ordering the work, kept for the next
    std::vector<std::pair<int, int>> rendez_masolat;
    std::vector<int> forras;         // forras[x]: the row whose step gave x, while x is in Z; 0: none
    // The group's:
    oldal bal;                       // X
    bejaras_ugras ugras = ugras_nincs;  // what a kept end that holds X does
    jelolo jobbra;                   // the wanted attributes: the group's right sides
    lista jobb;                      // the wanted attributes, each once
    int hianyzik = 0;                // wanted attributes not in Z
    std::size_t kezdo_munka = 0;     // munka when the group's walk started
    std::size_t kereses = 0;         // the group's work looking into kept Zs
    std::size_t meret = 0;           // the group's X and wanted entries
    // The kept Zs of the walks of one-attribute left sides. Kept Z h is its own entries
    // tartott[tkezdet[h] .. tkezdet[h + 1]) and, from kept Z tnevvel on, every kept Z it took
    // whole, trefek[trkezdet[h - tnevvel] .. trkezdet[h - tnevvel + 1]): a walk's Z that holds
    // others' ends is kept by naming them once the room would not hold it whole. What naming
    // needs is made only then, as most tests never get there.
    std::vector<int> thol;           // thol[x]: the kept Z of x's walk; -1: none
    std::vector<std::size_t> tkezdet{0};
    std::size_t tnevvel = SIZE_MAX;  // the first kept Z kept once naming began; SIZE_MAX: not yet
    std::vector<std::size_t> trkezdet;
    std::vector<int> trefek;
    std::vector<std::size_t> tmeret; // tmeret[h - tnevvel]: kept Z h's attributes
    std::vector<char> tvege;         // tvege[h]: kept Z h is its walk's end, a closed set
    lista tartott;                   // increasing within each
    std::size_t tkorlat = 0;         // entries and names kept at most
    std::vector<int> tolvett;        // once naming began, tolvett[x]: the kept Z whose taking whole gave x,
                                     //   while x is in Z; -1: none
    std::vector<unsigned> tlatott;   // once naming began, stamps of the kept Zs met while one is read whole
    unsigned tkor = 0;
    lista tlapos;                    // a kept Z that names others, read whole, increasing
    std::vector<int> tsorban;        // the kept Zs to read, while one is read whole
    // The explanation's:
    bool nyomoz = false;             // the steps that add to Z are kept in lepesek
    lepestar lepesek;
    std::vector<int> magok;          // the attributes given to the rows' contexts, in turn
    std::vector<int> magelozo;       // magelozo[m]: the one given to the same row before magok[m], plus 1; 0: none
    std::vector<int> mikor;          // mikor[x]: the steps kept when x joined Z
    std::vector<char> vegbol;        // vegbol[x]: x joined Z with a kept end taken whole, while x is in Z
    std::size_t munka = 0;           // the test's elementary steps so far
};

// The entries of kept Zs kept whole at most, within half their room; the other half keeps a Z by
// its own entries and the names of the kept Zs it took whole. The tests make it 0, so that small
// inputs keep Zs by name too.
extern std::size_t bejaras_egeszben;

// Whether the parts that tell the arrivals that can no longer lead to what a context's rows can
// gain are built at the start of the test, not once it has done many times the input's work: the
// tests set it, so that small inputs use them too.
extern bool bejaras_reszek_elore;

// Makes b ready for the input loaded and the dependencies read; nyomoz keeps the steps.
void bejaras_indit(bejaras& b, bool nyomoz);

// Returns the point that the walk stands at, and notes it as the one to take the work on the
// stack back to.
bejaras_pont bejaras_megjegyez(bejaras& b);

// Takes the walk back to pont, the point noted last.
void bejaras_vissza(bejaras& b, const bejaras_pont& pont);

// Makes the dependencies fuggok[eleje .. vege) the ones the walk wants, and Z take X's entries.
void bejaras_csoport(bejaras& b, oldal x, const int* fuggok, const int* fuggok_vege);

// Walks until every wanted attribute is in Z, or, with vegig, until no row step adds anything.
void bejaras_halad(bejaras& b, bool vegig);

// Walks the walk of left side x, standing where it stopped, on to its end.
void bejaras_vegig(bejaras& b, oldal x);

// Keeps Z as the Z of the walk from attribute x, within the room for kept Zs; vege: the walk is at
// its end.
void bejaras_tart(bejaras& b, int x, bool vege);

// Returns the bound of the whole test on the input loaded, as stated above, for c = 1.
double bejaras_korlat(std::size_t csoportok);
