// A second process for runs over many inputs: the inputs are shared out between this process and
// a copy of it, which sends back what each of its inputs gave, so that both cores work and the
// output keeps its order. Only where the platform can copy a process (not on Windows or in the
// page) and has more than one core.
#pragma once

#include <string>

// The other process of a pair.
struct munkas {
    bool gyerek = false;  // this is the copy
    int cso = -1;         // the pipe: the copy writes to it, the first process reads from it; -1: none
    int azonosito = -1;   // the first process's: the copy's process id
};

// Starts the copy. Returns false, with no copy, where the platform has none or one core; else
// returns in both processes, m.gyerek telling which this is. Standard output and standard error
// must be flushed before.
bool munkas_indit(munkas& m);

// The copy: sends what one input gave, its standard output ki, its standard error hiba and
// whether it was checked. Returns false when the first process reads no more.
bool munkas_kuld(munkas& m, const std::string& ki, const std::string& hiba, bool jo);

// The first process: takes what the copy's next input gave. Returns false when the copy ended
// before it sent it.
bool munkas_fogad(munkas& m, std::string& ki, std::string& hiba, bool& jo);

// The copy: ends it at once, with nothing flushed. The first process: waits for the copy's end.
void munkas_vege(munkas& m);
