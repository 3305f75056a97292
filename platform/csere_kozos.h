// What both platforms' replacement of the report shares: its bounds and the plain writes.
#pragma once

#include <cstdio>
#include <string>

// Tries at creating a temporary file under a name not taken yet.
constexpr int csere_ideiglenes_probak = 100;
// How often the report is looked at again while other runs keep putting theirs in its place.
constexpr int csere_nezes_probak = 1000;

// Writes szoveg to fajl and closes it. Returns 0, or the errno value of the first failing step.
int csere_irj(std::FILE* fajl, const std::string& szoveg);

// Writes szoveg straight to the file named nev. A plain file that ends up cut short is removed;
// a device is left alone.
int csere_kozvetlenul(const std::string& nev, const std::string& szoveg);
