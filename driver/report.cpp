// The report file: its bytes, and writing them.

#include "driver/report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "model/olvaso.h"

namespace {

// "függőségőrző" in ISO 8859-2, and "nem " before it for the other verdict.
const char orzo_szoveg[] = {'\x66', '\xFC', '\x67', '\x67', '\xF5', '\x73', '\xE9', '\x67', '\xF5', '\x72', '\x7A', '\xF5'};
const char nem_szoveg[] = {'\x6E', '\x65', '\x6D', '\x20'};

}  // namespace

std::string jelentes(const std::string& adat, bool orzo) {
    std::string ki;
    ki.reserve(adat.size() + 32);
    std::string sor;
    std::size_t hely = 0;
    for (;;) {
        bool vege = sort_olvas(adat, hely, sor);
        ki += sor;
        ki += '\n';
        if (vege) {
            // A last line without its line feed gets one, so the empty line still follows it.
            if (!sor.empty()) ki += '\n';
            break;
        }
    }
    if (!orzo) ki.append(nem_szoveg, sizeof nem_szoveg);
    ki.append(orzo_szoveg, sizeof orzo_szoveg);
    ki += '\n';
    return ki;
}

bool elokeszit(csere& c, const std::string& nev, std::string& hiba) {
    int szam = nev.empty() ? 0 : csere_kezd(c, nev);
    if (nev.empty()) hiba = "cannot write report file '': no file name given";
    else if (szam) hiba = "cannot write report file '" + nev + "': " + std::strerror(szam);
    return !nev.empty() && !szam;
}

bool kiir(csere& c, const std::string& szoveg, std::string& hiba) {
    int szam = csere_befejez(c, szoveg);
    if (szam) hiba = "cannot write report file '" + c.nev + "': " + std::strerror(szam);
    return !szam;
}
