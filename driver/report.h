// The report file: the input copied line by line, an empty line and the verdict.
#pragma once

#include <string>

// Returns the report for the input bytes adat and the verdict orzo, lines ended by line feeds:
// every input line (a last one without a line feed gets one), an empty line, the verdict line.
std::string jelentes(const std::string& adat, bool orzo);

// Writes szoveg to the file named nev through the platform's text mode, creating or replacing it.
// Returns false, with the reason in hiba, when it cannot be written whole; then no partly
// written report is left.
bool kiir(const std::string& nev, const std::string& szoveg, std::string& hiba);
