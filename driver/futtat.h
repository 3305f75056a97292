// One run of the check on an input in memory: the one entry for the console, each input of the
// batch, the page, the fuzzer and the tests, which all get the same bytes and exit status from it.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "driver/kapcsolok.h"
#include "model/hibajel.h"

// What a run gives besides its console bytes.
struct futas_eredmeny {
    int allapot = 0;         // the exit status: 0 for a completed run, whatever its verdict; 1 when it could not complete
    std::string jelentes;    // the report's bytes, unless kiir took them; empty when the run could not complete
    std::string dokumentum;  // with adat: the result as the JSON document that --json writes, or the row
    int verdikt = -1;        // 1 when the dependencies are preserved, 0 when not, -1 when they were not tested
    hibajel hiba;            // with status 1: what went wrong, as jelez was told
    // For the page: where in the console's bytes the input as read in a textbook's notation ends,
    // and where the echo ends; 0 when the console cannot tell where it stands.
    std::size_t olvasas_vege = 0, visszhang_vege = 0;
    // For the page: where in the console's bytes the explanation's heading of each lost dependency
    // starts, as (dependency, place).
    std::vector<std::pair<int, std::size_t>> fejlecek;
};

// Hands the report's bytes over, before anything after the echo is written; it may take them.
// Returns false, with the reason in hiba, when the report cannot be kept: the run then ends with
// status 1.
using futtat_jelentes = std::function<bool(std::string& jelentes, hibajel& hiba)>;

// Says what kept a run from completing: the caller's one place for the run's message.
using futtat_uzenet = std::function<void(const hibajel& hiba)>;

// Starts a run (see allapot_kezd) of the input named bemenet_nev, the report being named
// jelentes_nev, and checks bemenet, its bytes, as k asks: writes the echo to konzol, hands the
// report to kiir, then writes the sections asked for, or in place of all of that the JSON document
// or, with k.koteg, the batch's row (with k.json its line of JSON Lines, the document); with adat
// it also keeps the document in the result, or none when that alone does not fit in memory. Read
// in a textbook's notation, the input is checked as the tool's own form of it (shown first with
// --explain) and the report copies it. A run that cannot complete tells jelez why, in the
// console's words, and gets status 1.
futas_eredmeny futtat(const std::string& bemenet_nev, const std::string& jelentes_nev, std::string bemenet, const kapcsolok& k,
                      std::ostream& konzol, const futtat_jelentes& kiir, const futtat_uzenet& jelez, bool adat = false);
