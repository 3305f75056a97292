// The input reader: loading the file and splitting it into lines.

#include "model/olvaso.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/fajl.h"

namespace {

// The room a pipe or device is first read into.
constexpr std::size_t olvaso_kezdo_meret = (std::size_t)1 << 16;

}  // namespace

void olvaso_memoriabol(olvaso& r, std::string adat) {
    r = olvaso{};
    r.adat = std::move(adat);
    r.nyitva = true;
}

std::FILE* olvaso_nyit(const std::string& nev, hibajel& hiba) {
    if (nev.empty()) {
        hiba = {hibajel_bemenet, nev, 0, hibajel_nincs_nev};
        return nullptr;
    }
    // Binary: the line rules are the tool's own, the same on every platform, and 1A is a plain byte.
    std::FILE* folyam = fajl_nyit(nev, "rb");
    if (!folyam) hiba = {hibajel_bemenet, nev, 0, fajl_ok(errno)};
    return folyam;
}

bool olvaso_tolt(olvaso& r, std::FILE* folyam, const std::string& nev, hibajel& hiba) {
    // A plain file is read into room of its own size; a pipe or device into room that doubles.
    std::size_t kezdo_meret = olvaso_kezdo_meret;
    if (fajl_sima(nev) && std::fseek(folyam, 0, SEEK_END) == 0) {
        long meret = std::ftell(folyam);
        if (meret >= 0) kezdo_meret = (std::size_t)meret + 1;
        std::rewind(folyam);
    }
    std::string adat;
    int hibakod = 0;
    try {
        adat.resize(kezdo_meret);
        std::size_t n = 0;
        for (;;) {
            if (n == adat.size()) adat.resize(adat.size() * 2);
            std::size_t kert = adat.size() - n;
            std::size_t k = std::fread(&adat[n], 1, kert, folyam);
            n += k;
            // A short read is the end of the input: a terminal's first end of file ends it too.
            if (k < kert) {
                if (std::ferror(folyam)) hibakod = fajl_hibakod();
                break;
            }
        }
        adat.resize(n);
    } catch (...) {
        std::fclose(folyam);
        throw;
    }
    std::fclose(folyam);
    if (hibakod) {
        hiba = {hibajel_bemenet, nev, 0, fajl_ok(hibakod)};
        return false;
    }
    olvaso_memoriabol(r, std::move(adat));
    return true;
}

bool olvaso_fajlbol(olvaso& r, const std::string& nev, hibajel& hiba) {
    std::FILE* folyam = olvaso_nyit(nev, hiba);
    return folyam && olvaso_tolt(r, folyam, nev, hiba);
}

bool olvaso_nezet(const std::string& adat, std::size_t& hely, std::string_view& szovegsor) {
    std::string_view bajtok(adat);
    std::size_t lf = bajtok.find('\n', hely);
    if (lf == std::string_view::npos) {
        szovegsor = bajtok.substr(std::min(hely, bajtok.size()));
        hely = bajtok.size();
        return true;
    }
    std::size_t veg = lf;
    if (veg > hely && bajtok[veg - 1] == '\r') --veg;
    szovegsor = bajtok.substr(hely, veg - hely);
    hely = lf + 1;
    return false;
}

bool olvaso_szovegsor(const std::string& adat, std::size_t& hely, std::string& szovegsor) {
    std::string_view nezet;
    bool vege = olvaso_nezet(adat, hely, nezet);
    szovegsor.assign(nezet.data(), nezet.size());
    return vege;
}

void olvaso_kovetkezo(olvaso& r, std::string& szovegsor) {
    if (olvaso_szovegsor(r.adat, r.hely, szovegsor)) r.vege = true;
    ++r.sorszam;
}

void olvaso_kovetkezo_nezet(olvaso& r, std::string_view& szovegsor) {
    if (olvaso_nezet(r.adat, r.hely, szovegsor)) r.vege = true;
    ++r.sorszam;
}
