// The platform's file system: opening files by name, what a name is, and whether two names are
// one file. Names are bytes; on Windows they are taken as UTF-8 where they are valid UTF-8, and
// in the ANSI code page where they are not.
#pragma once

#include <cstdio>
#include <string>

// Opens the file named nev with the fopen mode mod; nullptr, with errno set, when it cannot.
// A directory is refused with EISDIR on every platform.
std::FILE* fajl_nyit(const std::string& nev, const char* mod);

// Returns whether nev names a plain file.
bool fajl_sima(const std::string& nev);

// Returns whether the files named a and b are plain files and one and the same file.
bool fajl_ugyanaz(const std::string& a, const std::string& b);

// Removes the file named nev.
void fajl_eltavolit(const std::string& nev);

#ifdef _WIN32
// Returns nev as a wide-character name: from UTF-8 where it is valid, else from the ANSI code page.
std::wstring fajl_szeles(const std::string& nev);
#endif
