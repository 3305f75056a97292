// The options of a run, one set, read by name from one table: the command line, the batch, the
// page's entry and the fuzzer all set them here and hand them to the same run.
#pragma once

#include <string>
#include <vector>

#include "driver/feladat.h"

// The decomposition --decompose makes.
enum class bontas_mod { nincs, nf3, bcnf };

// The files a course's grader reads that --grades writes.
enum class pontfajl_mod { nincs, gradescope, prairielearn, csv };

// What a run's options ask for.
struct kapcsolok {
    bool magyaraz = false;   // --explain: explain the verdict after the echo
    bool veszteseg = false;  // --lossless: the lossless-join test after that
    bool formak = false;     // --normal-forms: each subschema's keys and normal form after that
    bool json = false;       // --json: the result as a JSON document in place of the echo
    bool tankonyv = false;   // --notation=textbook: the input is read in a textbook's notation
    bontas_mod bontas = bontas_mod::nincs;  // --decompose: make a decomposition, write it to the second file and check it
    std::vector<std::string> bizonyitandok;  // --prove DEP, each: a dependency to derive, or to show does not follow
    bool koteg = false;      // --batch: a row for each of many inputs; for one input, its row
    std::string jelentesek;  // --reports DIR: with --batch, the folder of the reports; empty: none
    bool van_jelentesek = false;  // --reports was given
    bool pontoz = false;     // --grade ANSWERS: grade an answer file (with --batch, each in a folder)
    std::string valaszok;    // ANSWERS
    bool van_pontok = false; // --points FILE was given
    std::string pontok;      // FILE: what each claim is worth
    pontfajl_mod pontfajl = pontfajl_mod::nincs;  // --grades=FORMAT: the grader's files, written to --reports's folder
    bool feladat_van = false;  // --exercise: write an exercise and its answer key
    feladat_kert feladat;    // the exercise's options
    bool feladat_opcio = false;  // an option that only --exercise takes was given
    bool sugo = false;       // -h, --help: print the help
    bool verzio = false;     // --version: print the version
    bool lapnak = false;     // the page's only: the document kept is what the page draws (see lapdok_keszit)
};

// Where an option may be given: on the command line, at the page's entry; and an option that
// only --exercise takes.
enum kapcsolo_hely : unsigned { kapcsolo_parancssor = 1, kapcsolo_lap = 2, kapcsolo_feladathoz = 4 };

// What an option's value is.
enum class kapcsolo_ertek { nincs, szo, szam, mappa, szavak };

// An option of the tool's.
struct kapcsolo {
    const char* nev;          // its long name, without "--"
    char betu;                // its one-letter form, or 0
    kapcsolo_ertek ertek;     // what its value is; nincs: it takes none
    unsigned hol;             // where it may be given: kapcsolo_hely bits
    const char* sugo;         // its lines of the help, or nullptr when the help tells of it elsewhere
    // Sets it in k from ertek (nullptr when it takes none); returns false, with why in hiba.
    bool (*beallit)(kapcsolok& k, const char* ertek, std::string& hiba);
};

// Every option, in the order the help lists them; ended by one whose nev is nullptr.
extern const kapcsolo kapcsolo_tabla[];

// Returns the option named nev, or nullptr when the tool has none.
const kapcsolo* kapcsolo_keres(const std::string& nev);

// Sets option o in k from ertek; returns false, with why in hiba. Notes in k an option only
// --exercise takes.
bool kapcsolo_beallit(const kapcsolo& o, kapcsolok& k, const char* ertek, std::string& hiba);

// Sets in k, from szoveg's lines of "NAME" or "NAME=VALUE", the options that may be given at hol.
// Returns false, with why in hiba, at the first that is no such option or has a wrong value.
bool kapcsolo_szovegbol(const std::string& szoveg, unsigned hol, kapcsolok& k, std::string& hiba);

// Returns the help that --help prints, the options' lines in the table's order.
std::string kapcsolo_sugo();
