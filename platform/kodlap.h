// The console's own encoding on Windows: names typed at the prompts are read as wide characters
// and messages are written as wide characters, whatever the code pages; elsewhere, and when the
// console is redirected, bytes pass as they are.
#pragma once

#include <streambuf>
#include <string>

// Returns the UTF-8 of the UTF-16 text s; a lone surrogate becomes U+FFFD.
std::string kodlap_utf8(const std::u16string& s);

// Returns a buffer that reads standard input as UTF-8 when it is a Windows console, or nullptr.
std::streambuf* kodlap_bemenet();

// Writes the UTF-8 text s to standard error as wide characters when it is a Windows console, and
// returns true; returns false, having written nothing, otherwise.
bool kodlap_hibara(const std::string& s);
