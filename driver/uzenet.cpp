// The tool's messages to the person at the console.

#include "driver/uzenet.h"

#include <iostream>

const char* const hasznalat = "usage: dpcheck [INPUT REPORT]";

void jelez(const std::string& hiba) {
    std::cerr << "dpcheck: " << hiba << '\n' << std::flush;
}
