// The platform's file system: opening files by name, what a name is, and whether two names are
// one file. Names are bytes; on Windows they are taken as UTF-8 where they are valid UTF-8, and
// in the ANSI code page where they are not.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The errno value for a name that is a device and no file (on Windows: CON, COM1 and the like).
constexpr int FAJL_NEM_FAJL = 10000;

// Returns errno, or EIO when the call that failed set none.
int fajl_hibakod();

// Returns the reason for the errno value hibakod, "not a file" for FAJL_NEM_FAJL.
const char* fajl_ok(int hibakod);

// Opens the file named nev with the fopen mode mod; nullptr, with errno set, when it cannot.
// A directory is refused with EISDIR on every platform.
std::FILE* fajl_nyit(const std::string& nev, const char* mod);

// Returns whether nev names a plain file.
bool fajl_sima(const std::string& nev);

// Returns whether the files named a and b are plain files and one and the same file.
bool fajl_ugyanaz(const std::string& a, const std::string& b);

// A plain file's identity: its device (volume) and its number there.
struct fajl_azonosito {
    std::uint64_t eszkoz = 0, szam = 0;
    bool operator<(const fajl_azonosito& m) const { return eszkoz != m.eszkoz ? eszkoz < m.eszkoz : szam < m.szam; }
};

// Sets ki to the identity of the file named nev. Returns false when nev names no plain file.
bool fajl_azonositja(const std::string& nev, fajl_azonosito& ki);

// Removes the file named nev.
void fajl_eltavolit(const std::string& nev);

#ifdef _WIN32
// Returns nev as a wide-character name: from UTF-8 where it is valid, else from the ANSI code page.
std::wstring fajl_szeles(const std::string& nev);

// Returns the full path of nev in the \\?\ form, which takes a name as it is on disk, so that
// nul.txt or aux.txt are files; sets eszkoz, and returns \\.\NAME, when nev itself is a device.
std::wstring fajl_teljes(const std::string& nev, bool& eszkoz);

// Returns whether nev is the NUL device, which takes any report as /dev/null does.
bool fajl_nul(const std::string& nev);
#endif
