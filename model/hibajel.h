// What went wrong, as the readers and writers say it: the driver prints every message from this.
#pragma once

#include <string>

// What went wrong, worded here for the readers and the engine (the driver's own are in uzenet).
constexpr const char* hibajel_bemenet = "cannot read input file";
constexpr const char* hibajel_nincs_nev = "no file name given";
constexpr const char* hibajel_nyil = "dependency has no \"->\"";
constexpr const char* hibajel_teszt_memoria = "out of memory testing";

struct hibajel {
    std::string mi;    // what went wrong, such as "cannot read input file"
    std::string fajl;  // the file concerned; empty when there is none
    long sorszam = 0;        // the line of fajl at fault; 0 when it is no line's fault
    std::string ok;    // the detail, such as the system's reason; may be empty
    bool nevez = true; // the message names fajl, even an empty name; false: it is about no file
    long oszlop = 0;         // with sorszam: the character of the line at fault, from 1; 0: the whole line
};
