// The program entry: file names, then the phases of one run in order.

#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

#include "driver/nevek.h"
#include "driver/report.h"
#include "driver/uzenet.h"
#include "engine/fo_e.h"
#include "model/allapot.h"
#include "model/fajl.h"
#include "model/olvaso.h"
#include "model/tabla.h"

namespace {

#ifdef _WIN32
// The arguments as UTF-8, so that names outside the ANSI code page reach the files intact.
std::vector<std::string> argumentumok(int, char*[]) {
    int n = 0;
    LPWSTR* w = CommandLineToArgvW(GetCommandLineW(), &n);
    std::vector<std::string> ki;
    for (int i = 0; i < n; ++i) {
        int hossz = WideCharToMultiByte(CP_UTF8, 0, w[i], -1, nullptr, 0, nullptr, nullptr);
        std::string s((std::size_t)(hossz > 0 ? hossz - 1 : 0), '\0');
        if (hossz > 1) WideCharToMultiByte(CP_UTF8, 0, w[i], -1, s.data(), hossz, nullptr, nullptr);
        ki.push_back(s);
    }
    LocalFree(w);
    return ki;
}
#else
std::vector<std::string> argumentumok(int argc, char* argv[]) { return std::vector<std::string>(argv, argv + argc); }
#endif

}  // namespace

int main(int argc, char* argv_be[]) {
    std::vector<std::string> szavak = argumentumok(argc, argv_be);
    std::vector<char*> argv;
    for (auto& s : szavak) argv.push_back(s.data());
    argv.push_back(nullptr);
    argc = (int)szavak.size();
    switch (nevek(argc, argv.data(), std::cin, std::cout)) {
        case inditas::sugo:
            std::cout << hasznalat << "\n"
                      << "Checks whether the decomposition in INPUT preserves its functional dependencies.\n"
                         "Echoes each dependency as attribute numbers and writes INPUT, an empty line and\n"
                         "the verdict to REPORT. With no arguments, both file names are asked for.\n";
            return 0;
        case inditas::rossz:
            jelez("report file name missing after '" + szavak[1] + "': " + hasznalat);
            return 2;
        case inditas::futas:
            break;
    }
    if (ugyanaz(input, output)) {
        jelez("report would overwrite the input file: '" + output + "' is '" + input + "'");
        return 1;
    }
    std::string hiba;
    bool orzo = false;
    // The report is copied from the bytes the verdict was computed on, read once.
    if (!feltolt(hiba) || !fo_e(std::cout, orzo, hiba) || !kiir(output, jelentes(f.adat, orzo), hiba)) {
        jelez(hiba);
        return 1;
    }
    return 0;
}
