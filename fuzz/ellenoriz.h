// Properties that every run must have, whatever its input: checked by the fuzzer on each input
// it makes, and by the tests on the saved corpus.
#pragma once

#include <string>

#include "model/allapot.h"

// Runs the input bytes twice, in memory, and returns the first property that fails, or "".
std::string ellenoriz(const std::string& bemenet);

// The closure of a under the dependencies read, by whole passes over the list with plain scans:
// the reference the closure is checked against.
lista egyszeru_lezar(const lista& a);

// The preservation test of the loaded input by whole passes over the rows, each dependency given
// at most menetek passes, with plain scans: the reference the test is checked against.
bool egyszeru_megorzi(int menetek = 1 << 30);
