// The run-wide state of one run: the globals that every phase works on are declared beside their
// modules (the reader's in model/olvaso.h, the table's in model/tabla.h, the dependency list's in
// model/fuggoseg.h); they are all defined in allapot.cpp, and torol() empties them for a new run.
#pragma once

#include <string>

extern std::string output;  // report file name: set by the driver

// Puts every global back into its state at start-up.
void torol();
