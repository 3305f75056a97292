// The file names and options of a run.

#include "driver/nevek.h"

#include <string>
#include <vector>

#include "driver/uzenet.h"
#include "model/allapot.h"
#include "model/olvaso.h"

inditas nevek(int argc, char* argv[], std::istream& folyam, std::ostream& konzol, kapcsolok& k) {
    std::vector<std::string> fajlok;
    bool sugo = false, verzio = false, kapcsolo_vege = false;
    for (int i = 1; i < argc; ++i) {
        std::string szo = argv[i];
        if (kapcsolo_vege || szo.size() < 2 || szo[0] != '-') {
            fajlok.push_back(szo);
        } else if (szo == "--") {
            kapcsolo_vege = true;
        } else if (szo == "--explain") {
            k.magyaraz = true;
        } else if (szo == "--lossless") {
            k.veszteseg = true;
        } else if (szo == "--normal-forms") {
            k.formak = true;
        } else if (szo == "--json") {
            k.json = true;
        } else if (szo == "-h" || szo == "--help") {
            sugo = true;
        } else if (szo == "--version") {
            verzio = true;
        } else if (k.ismeretlen.empty()) {
            k.ismeretlen = szo;
        }
    }
    if (!k.ismeretlen.empty()) return inditas::ismeretlen;
    if (sugo) return inditas::sugo;
    if (verzio) return inditas::verzio;
    if (fajlok.size() == 1) {
        k.egyetlen = fajlok[0];
        return inditas::rossz;
    }
    if (fajlok.size() >= 2) {
        input = fajlok[0];
        output = fajlok[1];
        return inditas::futas;
    }
    // At the end of standard input a name stays empty.
    konzol << uzenet_bemenet_kerdes << std::endl;
    folyam >> input;
    konzol << uzenet_jelentes_kerdes << std::endl;
    folyam >> output;
    return inditas::futas;
}
