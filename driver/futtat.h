// One run of the check on an input in memory: the one entry for the console, the page, the
// fuzzer and the tests, which all get the same bytes and exit status from it.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

#include "model/hibajel.h"

// What a run is asked for, beyond its file names.
struct futtatas {
    bool magyaraz = false;   // --explain: the explanation after the echo
    bool veszteseg = false;  // --lossless: the lossless-join test after that
    bool json = false;       // --json: the result as a JSON document, in place of the echo and the rest
    bool formak = false;     // --normal-forms: each subschema's keys and normal form, after the rest
    bool tankonyv = false;   // --notation=textbook: the input is read in a textbook's notation
    bool sor = false;        // --batch: the input's row of the table, in place of the echo and the rest
    bool lapnak = false;     // the document kept is the page's: what it draws (see lapdok_keszit)
};

// What a run gives besides its console bytes.
struct futas_eredmeny {
    int allapot = 0;         // the exit status: 0 for a completed run, whatever its verdict; 1 when it could not complete
    std::string jelentes;    // the report's bytes, unless kiir took them; empty when the run could not complete
    std::string dokumentum;  // with adat: the result as the JSON document that --json writes, or the row
    hibajel hiba;            // with status 1: what went wrong, as it was said
    // For the page: where in the console's bytes the input as read in a textbook's notation ends,
    // and where the echo ends; 0 when the console cannot tell where it stands.
    std::size_t olvasas_vege = 0, visszhang_vege = 0;
};

// Hands the report's bytes over, before anything after the echo is written; it may take them.
// Returns false, having said why on standard error, when the report cannot be kept: the run then
// ends with status 1.
using futtat_jelentes = std::function<bool(std::string&)>;

// Checks bemenet, the bytes of the input named input (the report being named output), as k asks:
// writes the echo to konzol, hands the report to kiir, then writes the sections asked for, or in
// place of all of that the JSON document or the row; with adat it also keeps the document in the
// result, or none when that alone does not fit in memory. Read in a textbook's notation, the input
// is checked as the tool's own form of it (shown first with --explain) and the report copies it. A run that cannot complete says why on standard
// error, in the console's words, and gets status 1.
futas_eredmeny futtat(std::string bemenet, const futtatas& k, std::ostream& konzol, const futtat_jelentes& kiir, bool adat = false);
