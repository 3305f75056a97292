// One check of an input already in memory: the echo, the report's bytes and the explanation,
// with no file touched, for the console run and for the page alike.
#pragma once

#include <ostream>
#include <string>

#include "model/hibajel.h"

// Tests the input read into f, echoing the dependencies on konzol, and puts the report's bytes
// in jelentes. Returns false, with the reason in hiba, when the input cannot be read or does not
// fit in memory; the echo written up to there stays.
bool vizsgalat_fut(std::ostream& konzol, std::string& jelentes, hibajel& hiba);

// Writes the explanation of the verdict found by vizsgalat_fut to konzol. Returns false, having
// said so on standard error, when it does not fit in memory.
bool vizsgalat_magyaraz(std::ostream& konzol);
