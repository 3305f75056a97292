// lezar: the closure of an attribute set under every dependency read.
#pragma once

#include "model/allapot.h"

// Writes into ered the closure of a under the dependencies baltomb[k] -> jobbtomb[k]: the entries
// of a in their order, then what each applied dependency adds, in the order of application. Passes
// go through the dependencies in list order, each dependency applied at most once, the moment its
// left side is covered, until a pass adds nothing. ered shares no storage with a.
void lezar(lista& ered, const lista& a);
