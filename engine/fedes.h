// fedes: a minimal cover of a schema's dependencies: one right attribute each, no left
// attribute that can go, no dependency that the others imply.
#pragma once

#include "engine/helyi.h"

// Makes h's dependencies a minimal cover of themselves, equivalent to them: with balra, each
// left side first loses, in order, every attribute without which the closure of the rest still
// holds the right one; then every dependency that the others imply is dropped, in order. Keeps
// the dependencies' order. Returns false when that takes more than one question's budget: h then
// holds what was done by then, still equivalent to them but maybe not minimal. Sets h's budget
// afresh.
bool fedes_minimal(helyi& h, bool balra);
