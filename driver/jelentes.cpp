// The report file: its bytes, and writing them.

#include "driver/jelentes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "driver/uzenet.h"
#include "model/olvaso.h"
#include "platform/fajl.h"

namespace {

// "függőségőrző" in ISO 8859-2 (ü FC, ő F5, é E9), and "nem " before it for the other verdict.
const std::string orzo_szoveg = "f\xFC" "gg\xF5" "s\xE9" "g\xF5" "rz\xF5";
const std::string nem_szoveg = "nem ";

}  // namespace

std::string jelentes_szoveg(const std::string& adat, bool orzo) {
    std::string szoveg;
    szoveg.reserve(adat.size() + 32);
    std::string_view szovegsor;  // within adat: a line as large as the input is not copied twice
    std::size_t honnan = 0;
    for (;;) {
        bool vege = olvaso_nezet(adat, honnan, szovegsor);
        szoveg += szovegsor;
        szoveg += '\n';
        if (vege) {
            // A last line without its line feed gets one, so the empty line still follows it.
            if (!szovegsor.empty()) szoveg += '\n';
            break;
        }
    }
    if (!orzo) szoveg += nem_szoveg;
    szoveg += orzo_szoveg;
    szoveg += '\n';
    return szoveg;
}

bool jelentes_elokeszit(csere& c, const std::string& nev, hibajel& hiba, const char* mi) {
    int hibakod = nev.empty() ? 0 : csere_kezd(c, nev);
    if (nev.empty()) hiba = {mi, nev, 0, hibajel_nincs_nev};
    else if (hibakod) hiba = {mi, nev, 0, fajl_ok(hibakod)};
    return !nev.empty() && !hibakod;
}

bool jelentes_kiir(csere& c, const std::string& szoveg, hibajel& hiba, const char* mi) {
    int hibakod = csere_befejez(c, szoveg);
    if (hibakod) hiba = {mi, c.nev, 0, fajl_ok(hibakod)};
    return !hibakod;
}

std::function<bool(std::string&, hibajel&)> jelentes_atado(csere& c, bool& irva, const char* mi) {
    return [&c, &irva, mi](std::string& szoveg, hibajel& hiba) { return irva = jelentes_kiir(c, szoveg, hiba, mi); };
}
