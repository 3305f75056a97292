// fedes: a minimal cover of a schema's dependencies: one right attribute each, no left
// attribute that can go, no dependency that the others imply.
#pragma once

#include "engine/helyi.h"

// Makes h's dependencies a minimal cover of themselves, equivalent to them: with balra, each
// left side first loses, in order, every attribute without which the closure of the rest still
// holds the right one; then every dependency that the others imply is dropped, in order. Keeps
// the dependencies' order, and sets h's budget afresh.
void fedes_minimal(helyi& h, bool balra);
