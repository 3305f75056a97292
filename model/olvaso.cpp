// The input reader: loading the file and splitting it into lines.

#include "model/olvaso.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "model/fajl.h"

void megnyit(olvaso& r, std::string adat) {
    r = olvaso{};
    r.adat = std::move(adat);
    r.nyitva = true;
}

bool betolt(olvaso& r, const std::string& nev, std::string& hiba) {
    auto nem = [&](const char* ok) {
        hiba = "cannot read input file '" + nev + "': " + ok;
        return false;
    };
    if (nev.empty()) return nem("no file name given");
    // Binary: the line rules are the tool's own, the same on every platform, and 1A is a plain byte.
    std::FILE* be = fajl_nyit(nev, "rb");
    if (!be) return nem(std::strerror(errno));
    // A plain file is read into room of its own size; a pipe or device into room that doubles.
    std::size_t hely = (std::size_t)1 << 16;
    if (sima_fajl(nev) && std::fseek(be, 0, SEEK_END) == 0) {
        long meret = std::ftell(be);
        if (meret >= 0) hely = (std::size_t)meret + 1;
        std::rewind(be);
    }
    std::string adat(hely, '\0');
    std::size_t n = 0;
    for (;;) {
        if (n == adat.size()) adat.resize(adat.size() * 2);
        std::size_t k = std::fread(&adat[n], 1, adat.size() - n, be);
        n += k;
        if (k == 0) break;
    }
    bool hibas = std::ferror(be);
    int szam = errno;
    std::fclose(be);
    if (hibas) return nem(std::strerror(szam));
    adat.resize(n);
    megnyit(r, std::move(adat));
    return true;
}

bool sort_olvas(const std::string& adat, std::size_t& hely, std::string& ki) {
    std::size_t lf = adat.find('\n', hely);
    if (lf == std::string::npos) {
        ki.assign(adat, hely, std::string::npos);
        hely = adat.size();
        return true;
    }
    std::size_t veg = lf;
    if (veg > hely && adat[veg - 1] == '\r') --veg;
    ki.assign(adat, hely, veg - hely);
    hely = lf + 1;
    return false;
}

void olvas(olvaso& r, std::string& ki) {
    if (sort_olvas(r.adat, r.hely, ki)) r.vege = true;
    ++r.sorszam;
}
