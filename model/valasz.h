// An answer file: a student's claims about an exercise, a claim a line, sets and dependencies in a
// textbook's notation. Read here into words; what the words name is found once the exercise is loaded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a claim says.
enum class allitas_fajta {
    hibas,       // a line that is no claim: allitas.hiba says why
    orzo,        // preserving: yes|no
    elveszett,   // lost: the dependencies lost, by number
    veszteseg,   // lossless: yes|no
    kulcsok,     // keys [R]: the keys
    forma,       // normal form [R]: the highest normal form
    fedes,       // cover [R]: a minimal cover
    lezaras,     // closure SET: the closure of SET
    felbontas,   // decomposition 3NF|BCNF: the subschemas of a decomposition
    bizonyitas,  // proof X -> Y: a derivation, its numbered lines on the lines after
};

// A name as written: quoted, it is one name; else it may be several glued (AB for A, B).
struct valasz_szo {
    std::string szoveg;
    bool idezett = false;
};

using valasz_lista = std::vector<valasz_szo>;

// A dependency as written: its two sides.
struct valasz_fugg {
    valasz_lista bal, jobb;
};

// A subschema of a decomposition as written: its name (empty when none) and its attributes.
struct valasz_resz {
    std::string nev;
    valasz_lista attr;
};

// A line of a proof as written: "3. A -> C  transitivity 1, 2".
struct valasz_lepes {
    long szam = 0;              // its number in the proof
    long sorszam = 0;           // its line in the file
    valasz_fugg f;
    std::string szabaly;        // the rule's name as written, in lower case
    std::vector<long> hivatkozas;  // the numbers of the lines it cites
    std::string hiba;           // why it cannot be read; empty when it can
};

// One claim, from one line (a proof's, from the lines after it too).
struct allitas {
    allitas_fajta fajta = allitas_fajta::hibas;
    long sorszam = 0;          // its line, from 1
    std::string fej;           // what it is about, as written before the colon, blanks squeezed
    std::string hiba;          // hibas: why the line cannot be read
    int sema = 0;              // the subschema it is about, from 1; 0: the whole schema
    std::string semanev;       // that subschema as written ("R2", "2"); empty for the whole schema
    bool igen = false;         // orzo, veszteseg: yes
    std::vector<long> szamok;  // elveszett: the numbers
    std::vector<valasz_lista> halmazok;  // kulcsok: the keys; lezaras: the set, then its closure
    int szint = 0;             // forma: 4 BCNF, 3 3NF, 2 2NF, 1 1NF; felbontas: 4 BCNF, 3 3NF
    std::vector<valasz_fugg> fuggok;     // fedes
    std::vector<valasz_resz> reszek;     // felbontas
    valasz_fugg bizonyitando;            // bizonyitas: the dependency proved
    std::vector<valasz_lepes> lepesek;   // bizonyitas: its lines
    std::int64_t pontszam = 100;         // what it is worth, in hundredths of a point
};

// An answer file read.
struct valasz {
    std::vector<allitas> allitasok;  // in the file's order
    bool van_feladat = false;        // a line names the exercise it answers
    std::string feladat;             // that line's answer: "seed 7, draw 1: 6 attributes, ..."
    long feladat_sor = 0;
};

// Reads szoveg, an answer file, into v: a claim a line; blank lines, lines that begin with "#" and
// a byte order mark are skipped; "points: N" sets what the claims after it are worth; "exercise:
// ..." names the exercise; the lines after "proof: X -> Y" that begin with a number and a point
// are its lines. A line that is no claim is kept as a claim of its own, hibas.
void valasz_olvas(const std::string& szoveg, valasz& v);

// Reads s, a dependency in the textbook notation ("A, B -> C"), into f. Returns false, with why in
// hiba: "no arrow", "two arrows", or a side's fault.
bool valasz_fuggoseg(std::string_view s, valasz_fugg& f, std::string& hiba);

// Reads szoveg, a file of points, lines "HEAD: N", into fejek and pontok: each head read as a
// claim's head would be (hibas with why when it is none) and what a claim of it is worth.
// Returns false, with why and the line in hiba and sor, at the first line that is neither.
bool valasz_pontok(const std::string& szoveg, std::vector<allitas>& fejek, std::string& hiba, long& sor);

// Reads a number of points, "2", "0.5", "1.25": at most two places after the point, at most a
// million points. Returns false when s is none.
bool valasz_pontszam(const std::string& s, std::int64_t& szazad);

// Returns szazad hundredths of a point as written: "2", "0.5", "1.25".
std::string valasz_pontszoveg(std::int64_t szazad);

// Returns nev as an answer file writes it: in quotes when it is not a plain name.
std::string valasz_nev(const std::string& nev);
