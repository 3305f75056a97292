// The file names and options of a run: from the command line, or the names asked for at the
// console.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// run; many inputs (--batch); an exercise (--exercise); print the help; print the version; a
// single file name; an unknown option; any other wrong command line
enum class inditas { futas, koteg, feladat, sugo, verzio, rossz, ismeretlen, hibas };

// What --exercise asks for.
struct feladat_kert {
    bool van_mag = false;        // --seed was given
    std::uint64_t mag = 0;       // --seed N
    int attributumok = 6;        // --attributes K
    int semak = 3;               // --subschemas M
    int fuggosegek = 5;          // --dependencies D
    std::vector<std::string> kell;  // --want: the properties asked for, each a word of feladat_tulajdonsagok
};

// What the options of the command line ask for.
struct kapcsolok {
    bool magyaraz = false;   // --explain: explain the verdict after the echo
    bool veszteseg = false;  // --lossless: the lossless-join test after that
    bool formak = false;     // --normal-forms: each subschema's keys and normal form after that
    bool json = false;       // --json: the result as a JSON document in place of the echo
    bool tankonyv = false;   // --notation=textbook: the input is read in a textbook's notation
    bool koteg = false;      // --batch: a row for each of many inputs
    std::string jelentesek;  // --reports DIR: with --batch, the folder of the reports; empty: none
    bool van_jelentesek = false;  // --reports was given
    bool feladat_van = false;  // --exercise: write an exercise and its answer key
    feladat_kert feladat;    // the exercise's options
    std::vector<std::string> fajlok;  // with --batch the inputs, with --exercise the exercise's file
    std::string egyetlen;    // the only file name, when the command line gives one
    std::string ismeretlen;  // the first option that is none of the tool's
    std::string ismeretlen_ok;  // why, when that helps: a long option's name shortened
    std::string hiba;        // what is wrong with the command line, for hibas
};

// Reads the command line: arguments that begin with "-" are options (a lone "-" is a name) until
// "--"; the first two others are the input and report names, set in input and output. With no
// name, both are read as two words typed after the prompts on konzol. Sets neither when the
// command line asks for the help (sugo) or the version (verzio), gives a single name (rossz), an
// unknown option (ismeretlen) or is wrong otherwise (hibas, saying why in k.hiba). With --batch
// the names are the inputs (koteg), with --exercise the one name is the exercise's file
// (feladat), both in k.fajlok.
inditas nevek(int argc, char* argv[], std::istream& folyam, std::ostream& konzol, kapcsolok& k);
