// The program entry: file names, then the phases of one run in order.

#include <cstring>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

#include "driver/konzol.h"
#include "driver/nevek.h"
#include "driver/report.h"
#include "driver/uzenet.h"
#include "engine/fo_e.h"
#include "model/allapot.h"
#include "model/csere.h"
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

// One run with the arguments szavak: returns its exit status, having said what went wrong.
int fut(std::vector<std::string>& szavak) {
    std::vector<char*> argv;
    for (auto& s : szavak) argv.push_back(s.data());
    argv.push_back(nullptr);
    switch (nevek((int)szavak.size(), argv.data(), std::cin, std::cout)) {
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
    std::FILE* be = bemenet_nyit(input, hiba);
    if (!be) {
        jelez(hiba);
        return 1;
    }
    // The report is made ready before the input is read, so that a report that cannot be
    // written is said before any work is done.
    csere c;
    if (!elokeszit(c, output, hiba)) {
        std::fclose(be);
        jelez(hiba);
        return 1;
    }
    bool orzo = false;
    bool ok = false;
    try {
        ok = bemenet_olvas(f, be, input, hiba) && feltolt(hiba) && fo_e(std::cout, orzo, hiba);
    } catch (const std::bad_alloc&) {
        hiba = "out of memory reading '" + input + "'";
    }
    if (ok) {
        try {
            // The report is copied from the bytes the verdict was computed on, read once.
            ok = kiir(c, jelentes(f.adat, orzo), hiba);
        } catch (const std::bad_alloc&) {
            ok = false;
            hiba = "out of memory writing report file '" + output + "'";
        }
    }
    if (!ok) {
        csere_elvet(c);
        jelez(hiba);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    csere_jelzesek();
    konzol_beallit();
    std::vector<std::string> szavak = argumentumok(argc, argv);
    int allapot = fut(szavak);
    // Standard output is checked for every run: an echo or a help text that was lost is a failure.
    if (int hiba = konzol_zar()) {
        jelez(std::string("cannot write to standard output: ") + std::strerror(hiba));
        if (allapot == 0) allapot = 1;
    }
    return allapot;
}
