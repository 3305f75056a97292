// The command line's words, as UTF-8 on every platform.
#pragma once

#include <string>
#include <vector>

// Returns the program's arguments, its name first. On Windows they are read as wide characters
// and turned into UTF-8, so that names outside the ANSI code page reach the files intact.
std::vector<std::string> parancssor_szavak(int argc, char* argv[]);
