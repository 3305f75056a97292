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
