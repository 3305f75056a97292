// The explanation of the verdict, for --explain.
#pragma once

#include <ostream>

// Writes to konzol, after the echo, an empty line and the explanation of the verdict: the
// attributes by number, the names in no subschema, then for every dependency whether it is
// preserved, with the row steps of the test that added to Z and, for a lost one, what Z never
// reached, and with peldaval an example of why losing it matters (see pelda.h); last a summary
// with the verdict. Every dependency is tested, even after a lost one.
void magyarazat_ir(std::ostream& konzol, bool peldaval = false);
