// The dependency list: the reader of the dependency section, and the echo of each dependency.
#pragma once

#include <ostream>
#include <string>

#include "model/allapot.h"

// Splits the dependency line in sor into the index lists bal and jobb. Returns false when the line
// has no "-" before its last byte.
bool bont(const std::string& sor, lista& bal, lista& jobb);

// Appends the echo line of bal -> jobb, line feed included, to ki.
void visszhang(const lista& bal, const lista& jobb, std::string& ki);

// Appends the dependency bal -> jobb to baltomb, jobbtomb and fuggszam, and indexes its left side
// in balban and balszam. bal is not empty.
void felvesz(lista bal, lista jobb);

// Empties the dependency list.
void fuggoseg_torol();

// Reads the dependency section from f into baltomb, jobbtomb and fuggszam, echoing every
// dependency on ki and flushing it line by line. Returns false, with the reason in hiba, at the
// first line that is no dependency.
bool beolvas(std::ostream& ki, std::string& hiba);
