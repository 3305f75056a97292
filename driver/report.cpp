// The report file: its bytes, and writing them.

#include "driver/report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "model/fajl.h"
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

bool kiir(const std::string& nev, const std::string& szoveg, std::string& hiba) {
    auto nem = [&](const char* ok) {
        hiba = "cannot write report file '" + nev + "': " + ok;
        return false;
    };
    if (nev.empty()) return nem("no file name given");
    std::FILE* ki = fajl_nyit(nev, "w");
    if (!ki) return nem(std::strerror(errno));
    int szam = 0;
    if (std::fwrite(szoveg.data(), 1, szoveg.size(), ki) != szoveg.size()) szam = errno;
    if (std::fflush(ki) != 0 && !szam) szam = errno;
    if (std::fclose(ki) != 0 && !szam) szam = errno;
    if (!szam) return true;
    // What did get written would be a report cut short: take it away, unless it is no plain file.
    if (sima_fajl(nev)) fajl_torol(nev);
    return nem(std::strerror(szam));
}
