// The tool's messages to the person at the console.

#include "driver/uzenet.h"

#include <iostream>

#include "platform/kodlap.h"

const char* const uzenet_hasznalat = "usage: dpcheck [INPUT REPORT]";
const char* const uzenet_kapcsolokkal = "usage: dpcheck [--explain] [--] [INPUT REPORT]";

std::string uzenet_szoveg(const hibajel& hiba) {
    if (hiba.sor > 0) return hiba.fajl + ":" + std::to_string(hiba.sor) + ": " + hiba.mi;
    std::string szoveg = hiba.mi;
    if (hiba.nevez) szoveg += " '" + hiba.fajl + "'";
    if (!hiba.ok.empty()) szoveg += ": " + hiba.ok;
    return szoveg;
}

void uzenet_sor(const std::string& sor) {
    std::string szoveg = sor + "\n";
    if (!kodlap_hibara(szoveg)) std::cerr << szoveg << std::flush;
}

void uzenet_jelez(const hibajel& hiba) { uzenet_sor("dpcheck: " + uzenet_szoveg(hiba)); }
