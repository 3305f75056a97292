// Folders: whether a name is one, and the plain files in one, for runs over many inputs; and
// whether standard error is a terminal, which a progress line needs.
#pragma once

#include <string>
#include <vector>

// Returns whether nev names a folder (a symbolic link to one counts).
bool mappa_e(const std::string& nev);

// Returns 0 when nev names a folder (a symbolic link to one counts), ENOTDIR when it names
// something else, or the errno value saying why it names nothing that can be looked at.
int mappa_hiba(const std::string& nev);

// Sets fajlok to the names, without the folder, of the plain files in the folder named nev (a
// symbolic link to a plain file counts; folders, FIFOs and devices do not), in byte order.
// Returns 0, or the errno value saying why the folder cannot be read.
int mappa_fajljai(const std::string& nev, std::vector<std::string>& fajlok);

// Returns whether standard error is a terminal.
bool mappa_terminal();
