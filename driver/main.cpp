// The program entry: file names, then the phases of one run in order.

#include <cstring>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "driver/bontas.h"
#include "driver/feladat.h"
#include "driver/kapcsolok.h"
#include "driver/koteg.h"
#include "driver/konzol.h"
#include "driver/mutat.h"
#include "driver/nevek.h"
#include "driver/pontoz.h"
#include "driver/jelentes.h"
#include "driver/uzenet.h"
#include "driver/futtat.h"
#include "platform/csere.h"
#include "platform/fajl.h"
#include "platform/kodlap.h"
#include "platform/memoria.h"
#include "platform/parancssor.h"
#include "model/allapot.h"
#include "model/olvaso.h"
#include "model/tabla.h"

namespace {

#ifndef DPCHECK_VERSION
#define DPCHECK_VERSION "unknown"
#endif

// Reads the file names and options from szavak into input, output and p. Returns the exit
// status of a run that ends here (the help, the version, a wrong command line, a batch run, an
// exercise), or -1 when the run goes on.
int indul(std::vector<std::string>& szavak, parancs& p) {
    std::vector<char*> argv;
    for (auto& s : szavak) argv.push_back(s.data());
    argv.push_back(nullptr);
    switch (nevek((int)szavak.size(), argv.data(), std::cin, std::cout, p)) {
        case inditas::sugo:
            std::cout << kapcsolo_sugo();
            return 0;
        case inditas::verzio:
            std::cout << "dpcheck " DPCHECK_VERSION "\n";
            return 0;
        case inditas::rossz:
            uzenet_jelez({uzenet_nincs_jelentes, p.egyetlen, 0, uzenet_hasznalat});
            return 2;
        case inditas::ismeretlen:
            uzenet_jelez({uzenet_ismeretlen, p.ismeretlen, 0, p.ismeretlen_ok});
            uzenet_szovegsor(uzenet_hasznalat);
            return 2;
        case inditas::hibas:
            uzenet_jelez({p.hiba, "", 0, "", false});
            uzenet_szovegsor(uzenet_hasznalat);
            return 2;
        case inditas::koteg:
            return koteg_fut(p.k, p.fajlok);
        case inditas::feladat:
            return feladat_fut(p.k.feladat, p.fajlok[0]);
        case inditas::pontozas:
            return pontoz_fut(p.k, p.fajlok);
        case inditas::futas:
            break;
    }
    return -1;
}

// Opens the input as folyam and makes the report c ready, before anything is read, so that a report
// that cannot be written is said before any work is done. Returns false, having said why, when
// either cannot be.
bool megnyit(std::FILE*& folyam, csere& c, const kapcsolok& k) {
    bool bontasra = k.bontas != bontas_mod::nincs;
    if (fajl_ugyanaz(input, output)) {
        uzenet_jelez({bontasra ? bontas_felulirna : uzenet_felulirna, "", 0, "'" + mutat_nev(output) + "' is '" + mutat_nev(input) + "'", false});
        return false;
    }
    hibajel hiba;
    folyam = olvaso_nyit(input, hiba);
    if (folyam && !jelentes_elokeszit(c, output, hiba, bontasra ? bontas_uzenet : uzenet_jelentes)) {
        std::fclose(folyam);
        folyam = nullptr;
    }
    if (!folyam) uzenet_jelez(hiba);
    return folyam != nullptr;
}

// Reads folyam whole and checks it as k asks, writing the report through c. Returns the exit
// status, having said what went wrong.
int dolgozik(std::FILE* folyam, csere& c, const kapcsolok& k) {
    hibajel hiba;
    try {
        if (!olvaso_tolt(f, folyam, input, hiba)) {
            csere_elvet(c);
            uzenet_jelez(hiba);
            return 1;
        }
    } catch (const std::bad_alloc&) {
        csere_elvet(c);
        uzenet_jelez({uzenet_memoria_olvasas, input, 0, ""});
        return 1;
    }
    bool irva = false;
    futas_eredmeny e = futtat(input, output, std::move(f.adat), k, std::cout,
                              jelentes_atado(c, irva, k.bontas != bontas_mod::nincs ? bontas_uzenet : uzenet_jelentes), uzenet_jelez);
    // The report stays as it was unless this run wrote it.
    if (!irva) csere_elvet(c);
    return e.allapot;
}

// One run with the arguments szavak: returns its exit status, having said what went wrong.
int fut(std::vector<std::string>& szavak) {
    parancs p;
    if (int allapot = indul(szavak, p); allapot >= 0) return allapot;
    std::FILE* folyam = nullptr;
    csere c;
    if (!megnyit(folyam, c, p.k)) return 1;
    return dolgozik(folyam, c, p.k);
}

}  // namespace

int main(int argc, char* argv[]) {
    memoria_beallit();
    csere_jelzesek();
    konzol_beallit();
    // Names typed at a Windows console arrive as the console's wide characters, turned into UTF-8.
    if (std::streambuf* folyam = kodlap_bemenet()) std::cin.rdbuf(folyam);
    std::vector<std::string> szavak = parancssor_szavak(argc, argv);
    int allapot = fut(szavak);
    // Standard output is checked for every run: an echo or a help text that was lost is a failure.
    if (int hibakod = konzol_zar()) {
        uzenet_jelez({uzenet_konzol, "", 0, std::strerror(hibakod), false});
        if (allapot == 0) allapot = 1;
    }
    return allapot;
}
