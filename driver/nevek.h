// The file names and options of a run: from the command line, or the names asked for at the
// console.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "driver/kapcsolok.h"

// run; many inputs (--batch); an exercise (--exercise); grade answers (--grade); print the help; print the version; a
// single file name; an unknown option; any other wrong command line
enum class inditas { futas, koteg, feladat, pontozas, sugo, verzio, rossz, ismeretlen, hibas };

// What the command line asks for: its options, and its names.
struct parancs {
    kapcsolok k;             // the options
    std::vector<std::string> fajlok;  // with --batch the inputs, with --exercise the exercise's file, with --grade the exercise, if any
    std::string egyetlen;    // the only file name, when the command line gives one
    std::string ismeretlen;  // the first option that is none of the tool's
    std::string ismeretlen_ok;  // why, when that helps: a long option's name shortened
    std::string hiba;        // what is wrong with the command line, for hibas
};

// Reads the command line: arguments that begin with "-" are options (a lone "-" is a name) until
// "--"; the first two others are the input and report names, set in input and output. With no
// name, both are read as two words typed after the prompts on konzol. Sets neither when the
// command line asks for the help (sugo) or the version (verzio), gives a single name (rossz), an
// unknown option (ismeretlen) or is wrong otherwise (hibas, saying why in p.hiba). With --batch
// the names are the inputs (koteg), with --exercise the one name is the exercise's file
// (feladat), with --grade the one name, if any, is the exercise (pontozas), all in p.fajlok.
inditas nevek(int argc, char* argv[], std::istream& folyam, std::ostream& konzol, parancs& p);
