// Properties that every run must have, whatever its input: checked by the fuzzer on each input
// it makes, and by the tests on the saved corpus.
#pragma once

#include <string>


// Runs the input bytes twice, in memory, and returns the first property that fails, or "".
std::string ellenoriz(const std::string& bemenet);
