// Exercises: a random decomposition and dependencies in the tool's own notation, with the answer
// key a teacher needs, the same for the same seed and options on every platform.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "model/hibajel.h"

// The exercise's sizes: at most this many attributes, subschemas and dependencies.
constexpr int feladat_legtobb_attributum = 100;
constexpr int feladat_legtobb_sema = 30;
constexpr int feladat_legtobb_fuggoseg = 200;

// How many exercises --want draws before it says none has what it asks for.
constexpr int feladat_probak = 1000;

// The properties --want can ask for, as the help and the messages list them.
extern const char* const feladat_tulajdonsagok;

// Returns whether szo is one of feladat_tulajdonsagok.
bool feladat_tulajdonsag(const std::string& szo);

// Returns the name of attribute i (from 0): A .. Z, then A1 .. Z1, A2 ...
std::string feladat_nev(int i);

// The question bank --questions writes in place of the exercise file.
enum class kerdes_mod { nincs, moodle, gift };

// How many exercises a question bank holds at most.
constexpr int feladat_legtobb_darab = 1000;

// What --exercise asks for.
struct feladat_kert {
    bool van_mag = false;        // --seed was given
    std::uint64_t mag = 0;       // --seed N
    int attributumok = 6;        // --attributes K
    int semak = 3;               // --subschemas M
    int fuggosegek = 5;          // --dependencies D
    std::vector<std::string> kell;  // --want: the properties asked for, each a word of feladat_tulajdonsagok
    int darab = 1;               // --count N: with --questions, the exercises of the bank
    bool van_darab = false;      // --count was given
    kerdes_mod kerdesek = kerdes_mod::nincs;  // --questions=FORMAT
};

// An exercise drawn.
struct feladat {
    std::uint64_t mag = 0;  // the seed it was drawn from
    int proba = 0;          // the draw that had what was asked for, from 1; 0: none of feladat_probak
    std::string szoveg;     // the exercise, in the tool's own notation
};

// Draws exercises from seed mag with the sizes of kert until one has every property kert asks
// for, or feladat_probak have not. Leaves the last drawn loaded and tested, as a run leaves its
// input.
feladat feladat_keszit(const feladat_kert& kert, std::uint64_t mag);

// Writes the answer key of exercise e to konzol, as an answer file that --grade scores full
// marks: the line that names the exercise, then every claim the tool decides of it (see
// biral_megoldas), with the verdict, each lost dependency's Z and why each form is not the next
// as comment lines.
void feladat_megoldas(std::ostream& konzol, const feladat& e);

// Draws again into e the exercise that a key's first line names after "exercise: ": "seed 7,
// draw 1: 6 attributes, 3 subschemas, 5 dependencies". Returns false, with why in hiba, when sor
// names none.
bool feladat_sorbol(const std::string& sor, feladat& e, std::string& hiba);

// Returns what is said when no exercise drawn from seed mag has what kert asks for.
hibajel feladat_hiany(const feladat_kert& kert, std::uint64_t mag);

// Writes an exercise drawn as kert asks to the file nev, atomically as a report, and its answer
// key to standard output; with kert.kerdesek, a bank of kert.darab exercises' questions to nev
// in place of the exercise, drawn from seeds mag, mag + 1, ..., and each one's first key line to
// standard output. Returns the exit status, having said what went wrong: 1 when the
// file cannot be written or no draw has what --want asks for.
int feladat_fut(const feladat_kert& kert, const std::string& nev);
