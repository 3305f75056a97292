// The names of the dependency lines, read again from the input for the explanation and the
// document: the engine keeps a name in no subschema only as -1.
#pragma once

#include <string>
#include <vector>

// The names of one dependency line, side by side, as written.
struct nevsor {
    std::vector<std::string> bal, jobb;
};

// A cursor past the subschema section of the input adat that hands out one dependency line's
// names at a time.
struct sorolo {
    const std::string& adat;
    std::size_t hely = 0;
    std::string szovegsor;
};

// Puts s at the first dependency line.
void sorolo_indit(sorolo& s);

// Returns the names of the next dependency line, and moves s past it.
nevsor sorolo_kovetkezo(sorolo& s);

// Returns the names of a side that are in no subschema, each once, in order.
std::vector<std::string> sorolo_kivuliek(const std::vector<std::string>& oldal);

// A name in no subschema, with the dependencies that use it (numbered from 1), in order.
struct kivulallo {
    std::string nev;
    std::vector<int> fuggok;
};

// Returns the names in no subschema of the dependencies read, in order of first use, reading their
// lines again from the input adat only when some side holds -1.
std::vector<kivulallo> sorolo_kivulallok(const std::string& adat);
