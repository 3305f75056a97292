// Many inputs in one run (--batch): a row for each, as a table or as JSON Lines, and a report for
// each when asked.
#pragma once

#include <string>
#include <vector>

#include "driver/kapcsolok.h"

// An input of the run. Only the names are kept for all the inputs, so the memory of a run grows
// with its inputs by their names alone.
struct koteg_tetel {
    std::string nev;
    int hibakod = 0;  // a folder that could not be read: the errno value saying why
};

// Returns the inputs that nevek name: each name as it is, each folder's plain files in name order.
std::vector<koteg_tetel> koteg_bemenetek(const std::vector<std::string>& nevek);

// Returns the last part of a file's name, after its folders.
std::string koteg_alapnev(const std::string& nev);

// Checks every input of fajlok (a folder stands for the plain files in it, in name order) as k
// asks, writing the table's header and a row for each input, or with k.json one document a line,
// to standard output; with k.jelentesek also each input's report in that folder, named as the
// input. A progress line on standard error while it is a terminal. Report names that collide,
// that are no file's name, or that name an input are refused before any input is read. Returns the
// exit status: 0 when every input was checked, 1 when one could not be or no report can be written,
// 2 for report names that collide or name no file.
int koteg_fut(const kapcsolok& k, const std::vector<std::string>& fajlok);
