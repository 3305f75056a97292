// The input reader: the input file read once, whole, then split into lines on demand.
// A line ends at a line feed; a carriage return right before it belongs to the line ending.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "model/hibajel.h"

// The input file, read whole when it is opened, handed out a line at a time.
struct olvaso {
    std::string adat;      // every byte of the input file
    std::size_t hely = 0;  // where the next line starts in adat
    bool nyitva = false;   // adat holds the input
    bool vege = false;     // a read has run into the end of the input
    long sorszam = 0;      // lines read so far, so the number of the last one read
};

extern std::string input;   // input file name: set by the driver
extern olvaso f;            // input reader: filled by the driver (or by feltolt), read by feltolt, then by the dependency reader
extern std::string str;     // line buffer of f: written by every olvaso_kovetkezo of f

// Opens r on bytes already in memory.
void olvaso_memoriabol(olvaso& r, std::string adat);

// Opens the input file named nev for reading. Returns nullptr, with the reason in hiba, when it
// cannot be opened.
std::FILE* olvaso_nyit(const std::string& nev, hibajel& hiba);

// Reads all of folyam, the input file named nev, into r, and closes folyam. Returns false, with the reason
// in hiba, when a read fails. Throws std::bad_alloc when the input does not fit in memory.
bool olvaso_tolt(olvaso& r, std::FILE* folyam, const std::string& nev, hibajel& hiba);

// Opens r on the file named nev, reading all of it. Returns false, with the reason in hiba, when
// the file cannot be opened or read.
bool olvaso_fajlbol(olvaso& r, const std::string& nev, hibajel& hiba);

// Points szovegsor at the line that starts at hely in adat, within adat, and moves hely past it.
// Returns true when the read ran into the end of adat: no line feed ended it (also when no byte was
// left).
bool olvaso_nezet(const std::string& adat, std::size_t& hely, std::string_view& szovegsor);

// olvaso_nezet, the line copied into szovegsor.
bool olvaso_szovegsor(const std::string& adat, std::size_t& hely, std::string& szovegsor);

// Reads r's next line into szovegsor, noting in r when the read runs into the end of the input.
void olvaso_kovetkezo(olvaso& r, std::string& szovegsor);

// olvaso_kovetkezo, szovegsor pointing into r's bytes: valid while r holds them.
void olvaso_kovetkezo_nezet(olvaso& r, std::string_view& szovegsor);
