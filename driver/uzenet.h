// The tool's messages to the person at the console: every one is worded here.
#pragma once

#include <string>

#include "model/hibajel.h"

// How the program is called: the one usage line, for the help, a missing report name and an
// unknown option.
extern const char* const uzenet_hasznalat;

// The help that --help prints, the usage line first.
extern const char* const uzenet_sugo;

// Returns the message for hiba, without the program's name: "FILE:LINE: WHAT" for a fault in a
// line of a file, else "WHAT 'FILE': DETAIL", leaving out what hiba lacks.
std::string uzenet_szoveg(const hibajel& hiba);

// Prints sor as one line on standard error: on a Windows console as wide characters.
void uzenet_sor(const std::string& sor);

// Prints "dpcheck: " and the message for hiba as one line on standard error.
void uzenet_jelez(const hibajel& hiba);
