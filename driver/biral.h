// The claims of an answer judged by their meaning: each against what the tool's analyses find of
// the exercise (closures, keys, normal forms, the chase, the preservation test), never its text.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/bizonyitas.h"
#include "engine/sema.h"
#include "model/hibajel.h"
#include "model/valasz.h"

// What the analyses found of an exercise, kept so that every answer to it is judged without
// doing them again, and without the run's globals, which a decomposition's check reloads.
struct biral_alap {
    std::string sajat;                            // the exercise in the tool's own notation
    std::string fuggosegek;                       // the dependencies as the chase takes them, a line each in the tool's
                                                  //   notation: those whose left side holds a name in no subschema
                                                  //   left out, such names dropped from right sides
    std::vector<int> vett;                        // vett[i]: the dependency (from 0) of line i of fuggosegek
    std::string irhatatlan;                       // why fuggosegek cannot hold some dependency; empty when it holds each
    std::vector<std::string> nevek;               // nevek[c]: the name of column c, from 1
    std::unordered_map<std::string, int> oszlopa; // name -> column
    std::size_t leghosszabb = 0;                  // the longest name's bytes
    std::vector<sema> semak;                      // [0] the whole schema, [r] subschema r
    std::vector<std::string> fuggszoveg;          // fuggszoveg[k]: dependency k, "A, B -> C"
    std::vector<char> elveszett;                  // elveszett[k]: dependency k is lost
    std::vector<std::string> zje;                 // zje[k]: for a lost one, the Z the test ended with
    int veszteseg = -1;                           // 1 lossless, 0 lossy, -1 no subschemas
};

// The verdict on a claim.
enum class biralat_fajta { jo, rossz, nem_biralt };

struct biralat {
    biralat_fajta itelet = biralat_fajta::rossz;
    std::string ok;         // why, in the tool's words; empty for a claim that is right
    std::string azonosito;  // what the claim is about, the same for every way it is written: "keys R1", "closure {A, B}"
};

// The dependencies read as the chase takes them: each whose left side names only the schema's
// attributes, its right side without the names in no subschema (left out when that leaves it
// none), over the attributes 0..n-1 (column c is attribute c - 1); szamuk[i], the number (from 0)
// of dependency i. A derivation's given ones, and a decomposition's checked.
void biral_vettek(std::vector<bizonyitas_fugg>& adottak, std::vector<int>& szamuk);

// Sets b's names, nevek, oszlopa and leghosszabb, from the table loaded.
void biral_nevek(biral_alap& b);

// Makes the words of l into columns of b's names, increasing and each once, in ki (see
// biral_belso.h). Returns false, with why in hiba, at a word that is no name or reads several ways.
bool biral_oszlopok(const biral_alap& b, const valasz_lista& l, std::vector<int>& ki, std::string& hiba);

// Loads sajat, an exercise in the tool's own notation, and examines it into b. Returns false,
// with the reason in hiba, when it cannot be read. Leaves the exercise loaded.
bool biral_alapoz(const std::string& sajat, biral_alap& b, hibajel& hiba);

// Judges claim a against the exercise of b. A decomposition's claim loads the decomposition,
// so after it the run's globals hold that.
biralat biral(const allitas& a, const biral_alap& b);

// Returns what a claim's head, as a file of points gives it, is about, as biral's azonosito.
std::string biral_azonosito(const allitas& a, const biral_alap& b);

// Writes the claims that make the exercise's answer key, in the answer file's form, each a line:
// preserving, lost, lossless, each subschema's keys, normal form and cover, the whole schema's,
// and a decomposition into 3NF and one into BCNF. A claim not decided within the budget is left
// out, with a comment line that says so.
std::string biral_megoldas(const biral_alap& b);
