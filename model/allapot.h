// The run-wide state of one run: the globals that every phase works on are declared beside their
// modules (the reader's in model/olvaso.h, the table's in model/tabla.h, the dependency list's in
// model/fuggoseg.h); they are all defined in allapot.cpp, and torol() empties them for a new run.
#pragma once

#include <string>

#include "model/hibajel.h"

extern std::string output;  // report file name: set by the driver

// Puts every global back into its state at start-up.
void torol();

// Starts a run: every global as at start-up, the input named bemenet_nev and the report
// jelentes_nev (empty when none is written). Every caller starts each run here.
void allapot_kezd(std::string bemenet_nev, std::string jelentes_nev);

// Loads bemenet's bytes as the input of the run started, as far as the table (see feltolt); the
// dependencies are read by the test. Returns false, with the reason in hiba, when it cannot be.
bool allapot_tolt(std::string bemenet, hibajel& hiba);
