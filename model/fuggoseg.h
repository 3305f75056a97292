// The dependency list: the reader of the dependency section, and the echo of each dependency.
#pragma once

#include <ostream>
#include <string>

#include "model/allapot.h"
#include "model/hibajel.h"

// Returns l as a side to read.
oldal fuggoseg_nezet(const lista& l);

// Splits the dependency line in sor, appending the entries of its left side to bal and those of
// its right side to jobb. Returns false when the line has no "-" before its last byte; what it
// appended then is to be dropped.
bool fuggoseg_bont(const std::string& sor, lista& bal, lista& jobb);

// Appends the echo line of bal -> jobb, line feed included, to szoveg.
void fuggoseg_visszhang(const lista& bal, const lista& jobb, std::string& szoveg);

// Appends the dependency bal -> jobb to baltomb, jobbtomb and fuggszam. bal is not empty.
void fuggoseg_felvesz(const lista& bal, const lista& jobb);

// Empties the dependency list.
void fuggoseg_torol();

// Reads the dependency section from f into baltomb, jobbtomb and fuggszam, echoing every
// dependency on konzol and flushing it line by line. Returns false, with the reason in hiba, at the
// first line that is no dependency.
bool fuggoseg_beolvas(std::ostream& konzol, hibajel& hiba);
