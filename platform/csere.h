// Replacing the report file whole: it is written into a temporary file beside it, which is then
// renamed over it, so the old report stays intact until the new one is complete.
#pragma once

#include <cstdio>
#include <string>

// A report being written. A plain file, or a name that does not exist yet, gets the temporary
// file; anything else (a FIFO, a terminal, /dev/null, /dev/stdout) is written directly.
struct csere {
    std::string nev;         // the report's name as given
    std::string cel;         // the file the rename replaces: nev with symbolic links followed
    std::string ideiglenes;  // the temporary file beside cel; empty when nev is written directly
    std::FILE* fajl = nullptr; // open on ideiglenes until csere_befejez or csere_elvet
};

// Ignores SIGPIPE and SIGXFSZ, so that those failures are write errors, and removes the temporary
// file on SIGINT, SIGTERM and SIGHUP before the signal ends the run.
void csere_jelzesek();

// Prepares the report named nev: creates the temporary file, or notes that nev is written
// directly. Returns 0, or the errno value saying why the report cannot be written.
int csere_kezd(csere& c, const std::string& nev);

// Writes szoveg as the report through the platform's text mode and puts it in place. Returns 0,
// or the errno value of the failing step; the temporary file is then gone and the old report kept.
int csere_befejez(csere& c, const std::string& szoveg);

// Gives up the report: removes the temporary file, leaving the old report as it was.
void csere_elvet(csere& c);
