// What a run costs without the preservation test: the tool's own reader, table and dependency
// reader with the echo flushed line by line, and the report written as the tool writes it.
// echo_floor INPUT REPORT.

#include <iostream>
#include <string>

#include "driver/jelentes.h"
#include "model/allapot.h"
#include "model/fuggoseg.h"
#include "model/olvaso.h"
#include "model/tabla.h"
#include "platform/memoria.h"

int main(int argc, char* argv[]) {
    memoria_beallit();  // the allocator as the tool sets it up
    if (argc < 3) return 2;
    input = argv[1];
    output = argv[2];
    hibajel hiba;
    csere c;
    if (!jelentes_elokeszit(c, output, hiba) || !feltolt(hiba) || !fuggoseg_beolvas(std::cout, hiba) ||
        !jelentes_kiir(c, jelentes_szoveg(f.adat, true), hiba)) {
        std::cerr << hiba.mi << '\n';
        return 1;
    }
    return 0;
}
