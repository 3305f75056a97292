// The file names and options of a run: from the command line, or the names asked for at the
// console.
#pragma once

#include <istream>
#include <ostream>
#include <string>

// run; print the help; print the version; a single file name; an unknown option
enum class inditas { futas, sugo, verzio, rossz, ismeretlen };

// What the options of the command line ask for.
struct kapcsolok {
    bool magyaraz = false;   // --explain: explain the verdict after the echo
    bool veszteseg = false;  // --lossless: the lossless-join test after that
    bool formak = false;     // --normal-forms: each subschema's keys and normal form after that
    bool json = false;       // --json: the result as a JSON document in place of the echo
    std::string egyetlen;    // the only file name, when the command line gives one
    std::string ismeretlen;  // the first option that is none of the tool's
};

// Reads the command line: arguments that begin with "-" are options (a lone "-" is a name) until
// "--"; the first two others are the input and report names, set in input and output. With no
// name, both are read as two words typed after the prompts on konzol. Sets neither when the
// command line asks for the help (sugo) or the version (verzio), gives a single name (rossz) or
// an unknown option (ismeretlen).
inditas nevek(int argc, char* argv[], std::istream& folyam, std::ostream& konzol, kapcsolok& k);
