// lezar: the closure of an attribute set under every dependency read.
#pragma once

#include <cstddef>

#include "engine/jelolo.h"
#include "model/oldal.h"

// Writes into ered the closure of a under the dependencies baltomb[k] -> jobbtomb[k], each entry
// once: a's different entries in their order, then the others in the order they arrive; and marks
// them, and no others, in benne. ered shares no storage with a. Costs the entries of a plus the
// dependencies the closure passes, each left side passed round once (see kornyezet.h).
void lezar(lista& ered, jelolo& benne, const lista& a);

// The closure of a as lezar writes it, without the marker, adding its work to munka: the entries
// of a, the dependencies it passes and what it fires, and the notes it leaves to be taken back.
void lezar_munkaval(lista& ered, const lista& a, std::size_t& munka);
