// The program entry: file names, then the phases of one run in order.

#include <iostream>
#include <string>

#include "driver/nevek.h"
#include "driver/report.h"
#include "driver/uzenet.h"
#include "engine/fo_e.h"
#include "model/allapot.h"
#include "model/olvaso.h"
#include "model/tabla.h"

int main(int argc, char* argv[]) {
    switch (nevek(argc, argv, std::cin, std::cout)) {
        case inditas::sugo:
            std::cout << hasznalat << "\n"
                      << "Checks whether the decomposition in INPUT preserves its functional dependencies.\n"
                         "Echoes each dependency as attribute numbers and writes INPUT, an empty line and\n"
                         "the verdict to REPORT. With no arguments, both file names are asked for.\n";
            return 0;
        case inditas::rossz:
            jelez("report file name missing after '" + std::string(argv[1]) + "': " + hasznalat);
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
