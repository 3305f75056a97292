// The tool's messages to the person at the console: the driver's own phrases, the help's frame and
// the prompts are worded here (the options' lines of the help in kapcsolok.cpp, the readers' and
// the engine's messages in model/hibajel.h), and each message is made into its line here.
#pragma once

#include <string>

#include "model/hibajel.h"

// How the program is called: the one usage line, for the help, a missing report name and an
// unknown option.
extern const char* const uzenet_hasznalat;

// The help that --help prints: the usage line and what the tool does first, then the options'
// lines (see kapcsolo_sugo), then the rest.
extern const char* const uzenet_sugo_eleje;
extern const char* const uzenet_sugo_vege;

// The prompts for the two file names.
extern const char* const uzenet_bemenet_kerdes;
extern const char* const uzenet_jelentes_kerdes;

// What went wrong, for the driver's messages.
extern const char* const uzenet_jelentes;         // the report cannot be written
extern const char* const uzenet_nincs_jelentes;   // one file name and no report name
extern const char* const uzenet_ismeretlen;       // an option that is none of the tool's
extern const char* const uzenet_felulirna;        // the report is the input
extern const char* const uzenet_konzol;           // standard output cannot be written
extern const char* const uzenet_memoria_olvasas;  // out of memory, by phase
extern const char* const uzenet_memoria_jelentes;
extern const char* const uzenet_memoria_magyarazat;
extern const char* const uzenet_feladat;          // the exercise cannot be written
extern const char* const uzenet_nincs_feladat;    // no exercise drawn has what --want asks for

// Returns the message for hiba, without the program's name: "FILE:LINE: WHAT" for a fault in a
// line of a file, else "WHAT 'FILE': DETAIL", leaving out what hiba lacks.
std::string uzenet_szoveg(const hibajel& hiba);

// Returns "dpcheck: ", the message for hiba and a line feed: the line uzenet_jelez prints.
std::string uzenet_sora(const hibajel& hiba);

// Prints szovegsor as one line on standard error: on a Windows console as wide characters.
void uzenet_szovegsor(const std::string& szovegsor);

// Prints "dpcheck: " and the message for hiba as one line on standard error.
void uzenet_jelez(const hibajel& hiba);
