// The tool's messages to the person at the console.

#include "driver/uzenet.h"

#include <iostream>

const char* const uzenet_hasznalat = "usage: dpcheck [INPUT REPORT]";
const char* const uzenet_kapcsolokkal = "usage: dpcheck [--explain] [--] [INPUT REPORT]";

std::string uzenet_szoveg(const hibajel& hiba) {
    if (hiba.sor > 0) return hiba.fajl + ":" + std::to_string(hiba.sor) + ": " + hiba.mi;
    std::string szoveg = hiba.mi;
    if (hiba.nevez) szoveg += " '" + hiba.fajl + "'";
    if (!hiba.ok.empty()) szoveg += ": " + hiba.ok;
    return szoveg;
}

void uzenet_jelez(const hibajel& hiba) { std::cerr << "dpcheck: " << uzenet_szoveg(hiba) << '\n' << std::flush; }
