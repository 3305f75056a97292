// The run-wide state of one run: file names, the input reader, the decomposition table and the
// dependency list. Every phase works on these globals; torol() empties them for a new run.
#pragma once

#include <string>

#include "model/lista.h"
#include "model/olvaso.h"
#include "model/tabla.h"

extern std::string input;   // input file name: set by the driver
extern std::string output;  // report file name: set by the driver
extern olvaso f;            // input reader: filled by the driver (or by feltolt), read by feltolt, then by the dependency reader
extern std::string str;     // line buffer of f: written by every read of f
extern tablazat tabla;      // decomposition table: written by feltolt, read-only afterwards
extern int xmax;            // rows in use with the header row: subschema rows are 1..xmax-1
extern int ymax;            // columns in use with the label column: attributes are 1..ymax-1
extern oldalak baltomb;     // left sides, in input order: written by the dependency reader
extern oldalak jobbtomb;    // right sides, alongside baltomb
extern int fuggszam;        // dependencies read: written by the dependency reader
extern unsigned long fuggvaltozas;  // changes of the dependency list so far: bumped by every writer of it

// Puts every global back into its state at start-up.
void torol();
