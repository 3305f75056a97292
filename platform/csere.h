// Replacing the report file: it is written into a temporary file beside it, which is then renamed
// over it, so the old report stays intact until the new one is complete; where no rename can
// replace it, it is rewritten in place.
#pragma once

#include <cstdio>
#include <string>

// A report being written. A plain file, or a name that does not exist yet, gets the temporary
// file, renamed over the report once complete. A report that a rename cannot replace (its folder
// takes no new file, the folder is sticky and not the user's, it is a mount point or has more
// links) is rewritten in place, room reserved first and the signals that can be caught held off;
// that is not atomic, as SIGKILL or an I/O error midway leaves it part new, part old. Anything
// else (a FIFO, a terminal, /dev/null, /dev/stdout) is written directly.
struct csere {
    std::string nev;           // the report's name as given
    std::string cel;           // the file the rename replaces: nev with symbolic links followed
    int mappa = -1;            // POSIX: cel's folder, open; -1: none
    std::string alap;          // POSIX: cel's name in its folder
    std::string ideiglenes;    // the temporary file (POSIX: its name in the folder); empty: none
    std::FILE* fajl = nullptr; // open on ideiglenes until csere_befejez or csere_elvet
    int helyben = -1;          // POSIX: the report, open to be rewritten in place; -1: not so
};

// Ignores SIGPIPE and SIGXFSZ, so that those failures are write errors, and removes the temporary
// file on every signal that ends the run (on Windows, Ctrl-C and the like) before it does.
void csere_jelzesek();

// Prepares the report named nev: creates the temporary file, opens the report to rewrite it in
// place, or notes that nev is written directly. Returns 0, or the errno value saying why the
// report cannot be written, before any of it is.
int csere_kezd(csere& c, const std::string& nev);

// Writes szoveg as the report through the platform's text mode and puts it in place. Returns 0,
// or the errno value of the failing step; the temporary file is then gone and the old report kept,
// except in place: there a full disk fails before any byte changes, but a write that fails later
// leaves the report part new and part old, and a report written directly holds what was written.
int csere_befejez(csere& c, const std::string& szoveg);

// Gives up the report: removes the temporary file, leaving the old report as it was.
void csere_elvet(csere& c);
