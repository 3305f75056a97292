// The file names of a run: from the command line, or asked for at the console.
#pragma once

#include <istream>
#include <ostream>

enum class inditas { futas, sugo, rossz };  // run; print the help; wrong command line

// Sets input and output from the first two arguments, or, with no argument, from two words typed
// after the prompts on konzol. Sets neither when the command line is a request for help (sugo) or a
// single other argument (rossz).
inditas nevek(int argc, char* argv[], std::istream& be, std::ostream& konzol);
