// An answer file graded (--grade): each claim judged and scored, and the forms a grading is
// written in: the console's lines, a JSON document, a row of the class's table, and the files
// that course graders read.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "driver/biral.h"
#include "driver/kapcsolok.h"
#include "driver/futtat.h"
#include "driver/koteg.h"
#include "model/valasz.h"

// A claim graded.
struct pontozott {
    long sorszam = 0;          // its line in the answer file; 0: a claim of the points file not answered
    std::string azonosito;     // what it is about (see biralat)
    biralat itelet;
    std::int64_t pontszam = 0; // what it scored, in hundredths of a point
    std::int64_t ertek = 0;    // what it was worth
    bool szamit = true;        // it counts toward the score: false for a claim made again, or not in the points file
};

// An answer file graded.
struct pontozas {
    std::string nev;                   // the answer file
    std::string diak;                  // the student: the file's name without its folders and extension
    std::string feladat;               // the exercise it was graded against: a file's name, or the exercise line
    bool beolvasva = true;             // it was read
    bool olvashato = true;             // it was graded; false: hiba says why not
    std::string hiba;
    std::vector<pontozott> allitasok;  // in the answer file's order, then the points file's claims not answered
    std::int64_t pontszam = 0, legtobb = 0;
};

// Grades the claims of v against the exercise of b into p: each claim worth what its points
// lines say, or with pontok what the points file says (a claim it does not name counts nothing,
// one it names that is not answered is wrong). A claim made again counts once, the first time.
// The claims that are no decomposition's are judged first, with the exercise loaded; b's
// exercise is loaded again at the end when a decomposition's check replaced it.
void pontoz(const valasz& v, const biral_alap& b, const std::vector<allitas>* pontok, pontozas& p);

// Returns a verdict's word: "right", "wrong" or "not graded".
const char* pontoz_itelet(biralat_fajta f);

// Returns the student of the answer file named nev: its name without its folders and extension.
std::string pontoz_diak(const std::string& nev);

// Returns p as the console writes it: a line a claim, "line 3: keys R1: wrong: ...", then the score.
std::string pontoz_szoveg(const pontozas& p);

// Returns p as one JSON document on one line (see dpcheck.schema.json's grade).
std::string pontoz_json(const pontozas& p);

// Returns p as Gradescope's results.json reads it: score, and a test a claim.
std::string pontoz_gradescope(const pontozas& p);

// Returns p as PrairieLearn's external grader's results.json: score from 0 to 1, gradable.
std::string pontoz_prairielearn(const pontozas& p);

// Returns the header of the grades' CSV file, and p's row: student, score, maximum, feedback.
std::string pontoz_csv_fejlec();
std::string pontoz_csv(const pontozas& p);

// Returns the header of the class's table (student, score, maximum, a column for each of
// oszlopok, error) and p's row, tab-separated, ended by a line feed.
std::string pontoz_fejlec(const std::vector<std::string>& oszlopok);
std::string pontoz_sor(const pontozas& p, const std::vector<std::string>& oszlopok);

// The files of a grading and where it writes: the same for the console and the page.
struct pontoz_be {
    std::vector<koteg_tetel> valaszok;  // the answer files, in order
    // Reads an answer file's bytes; returns false, with why in hiba, when it cannot.
    std::function<bool(const koteg_tetel& t, std::string& adat, hibajel& hiba)> olvas;
    bool van_feladat = false;           // an exercise was given: feladat_nev, its bytes feladat
    std::string feladat_nev, feladat;
    bool van_pontok = false;            // a points file was given: pontok_nev, its bytes pontok
    std::string pontok_nev, pontok;
    // Writes the file nev of the grading's folder; returns false, having said why, when it cannot.
    std::function<bool(const std::string& nev, const std::string& szoveg)> ir;
};

// Grades be's answer files as k asks (see pontoz_fut), writing the grading to konzol, the
// folder's files through be.ir and what went wrong to jelez. Returns the exit status.
int pontoz_futtat(const kapcsolok& k, const pontoz_be& be, std::ostream& konzol, const futtat_uzenet& jelez);

// The run of --grade: grades k.valaszok (with k.koteg, every file of the folder, or the files,
// in name order) against the exercise of fajlok (at most one) or the one each answer file names,
// writing the grading to standard output (with k.koteg, the class's table or JSON Lines), and with
// k.jelentesek each student's feedback and the grader's files there. Returns the exit status: 0
// once every answer file is graded, whatever the scores; 1 when a file cannot be read or written,
// or an answer file has no exercise to be graded against (its grading says so still); 2 when two
// answer files would be one student's files.
int pontoz_fut(const kapcsolok& k, const std::vector<std::string>& fajlok);
