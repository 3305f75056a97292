// The dependency list: the reader of the dependency section, and the echo of each dependency.
#pragma once

#include <ostream>
#include <string>

#include "model/allapot.h"
#include "model/hibajel.h"

// Returns l as a side to read.
oldal nezet(const lista& l);

// Splits the dependency line in sor, appending the entries of its left side to bal and those of
// its right side to jobb. Returns false when the line has no "-" before its last byte; what it
// appended then is to be dropped.
bool bont(const std::string& sor, lista& bal, lista& jobb);

// Appends the echo line of bal -> jobb, line feed included, to ki.
void visszhang(const lista& bal, const lista& jobb, std::string& ki);

// Appends the dependency bal -> jobb to baltomb, jobbtomb and fuggszam. bal is not empty.
void felvesz(const lista& bal, const lista& jobb);

// Empties the dependency list.
void fuggoseg_torol();

// Reads the dependency section from f into baltomb, jobbtomb and fuggszam, echoing every
// dependency on ki and flushing it line by line. Returns false, with the reason in hiba, at the
// first line that is no dependency.
bool beolvas(std::ostream& ki, hibajel& hiba);
