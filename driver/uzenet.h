// The tool's messages to the person at the console.
#pragma once

#include <string>

// How the program is called, for the usage line and the help text.
extern const char* const hasznalat;

// Prints "dpcheck: " and hiba as one line on standard error.
void jelez(const std::string& hiba);
