// The decomposition table: loading the subschema section, and reading cells back.

#include "model/tabla.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "platform/memoria.h"
#include "model/olvaso.h"
#include "model/rekesz.h"

namespace {

// Slots of the name index to start with: it doubles as names come.
constexpr std::size_t kezdo_rekeszek = 64;

// The hash that places nev in the name index.
std::uint64_t kivonat(std::string_view nev) {
    std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
    for (unsigned char b : nev) h = (h ^ b) * 0x100000001B3ull;
    return h ^ (h >> 29);
}

// The slot of nev, whose hash is h, in the name index: the one holding its column, or the free
// one it would take.
std::size_t rekesze(std::string_view nev, std::uint64_t h) {
    std::uint32_t kivonatresz = (std::uint32_t)(h >> 32);
    return rekesz_keres(tabla.rekesz.size(), h, [&](std::size_t i) {
        const nevrekesz& r = tabla.rekesz[i];
        return r.oszlop == 0 || (r.kivonatresz == kivonatresz && tabla_fejnev(r.oszlop) == nev);
    });
}

// Returns the column of nev, giving it the next column when it is new.
int oszlopa(std::string_view nev) {
    std::uint64_t h = kivonat(nev);
    std::size_t i = rekesze(nev, h);
    if (tabla.rekesz[i].oszlop != 0) return tabla.rekesz[i].oszlop;
    int c = (int)tabla.nevkezd.size() - 1;
    // The names' starts are 32 bits: names of 4 GiB in all are refused as the memory runs out.
    if (tabla.nevek.size() + nev.size() >= UINT32_MAX) throw std::bad_alloc();
    tabla.nevek.append(nev.data(), nev.size());
    memoria_bovit(tabla.nevkezd, 1);
    tabla.nevkezd.push_back((std::uint32_t)tabla.nevek.size());
    tabla.rekesz[i] = {(std::uint32_t)(h >> 32), c};
    // Kept at most three quarters full, so that a search ends soon at a free slot.
    if (4 * (std::size_t)c >= 3 * tabla.rekesz.size()) {
        std::vector<nevrekesz> regi;
        memoria_foglal(regi, tabla.rekesz.size() * 2);
        regi.resize(tabla.rekesz.size() * 2);
        regi.swap(tabla.rekesz);
        for (const nevrekesz& r : regi)
            if (r.oszlop) tabla.rekesz[rekesze(tabla_fejnev(r.oszlop), kivonat(tabla_fejnev(r.oszlop)))] = r;
    }
    return c;
}

// Notes the subschema line in str as the next table row, adding its new names to the header.
void sort_felvesz() {
    lista& oszlopok = tabla.sorok.elemek;
    std::size_t eleje = oszlopok.size();
    std::string_view szovegsor(str);
    std::size_t kezd = 0;
    for (;;) {
        std::size_t vesszo = szovegsor.find(',', kezd);
        oszlopok.push_back(oszlopa(szovegsor.substr(kezd, vesszo == std::string_view::npos ? vesszo : vesszo - kezd)));
        if (vesszo == std::string_view::npos) break;
        kezd = vesszo + 1;
    }
    std::sort(oszlopok.begin() + (long)eleje, oszlopok.end());
    oszlopok.erase(std::unique(oszlopok.begin() + (long)eleje, oszlopok.end()), oszlopok.end());
    memoria_bovit(tabla.sorok.kezdet, 1);
    oldalak_befejez(tabla.sorok);
}

}  // namespace

bool feltolt(hibajel& hiba) {
    tabla = tablazat{};
    tabla.rekesz.assign(kezdo_rekeszek, nevrekesz{});
    tabla.sorok.kezdet.push_back(0);  // row 0, the header, holds no "0" cell but for a name "0"
    if (!f.nyitva && !olvaso_fajlbol(f, input, hiba)) return false;
    int j = 0;
    for (;;) {
        ++j;  // row j is labelled "r" before its line is read, so row m+1 is labelled too
        olvaso_kovetkezo(f, str);
        if (str.empty()) break;
        sort_felvesz();
    }
    xmax = j;
    ymax = (int)tabla.nevkezd.size() - 1;
    // The header row's own "0" cell: an attribute that is named 0.
    int nulla = tabla_nev("0");
    if (nulla > 0) {
        tabla.sorok.elemek.insert(tabla.sorok.elemek.begin(), nulla);
        for (std::size_t j = 1; j < tabla.sorok.kezdet.size(); ++j) ++tabla.sorok.kezdet[j];
    }
    return true;
}

int tabla_nev(std::string_view nev) {
    if (tabla.rekesz.empty()) return -1;
    int c = tabla.rekesz[rekesze(nev, kivonat(nev))].oszlop;
    return c == 0 ? -1 : c;
}

int keres(int sor, const std::string& nev) {
    if (sor == 0) return tabla_nev(nev);
    for (int c = 1; c < ymax; ++c)
        if (tabla_cella(sor, c) == nev) return c;
    return -1;
}

std::string_view tabla_fejnev(int oszlop) {
    return std::string_view(tabla.nevek).substr(tabla.nevkezd[(std::size_t)oszlop],
                                                tabla.nevkezd[(std::size_t)oszlop + 1] - tabla.nevkezd[(std::size_t)oszlop]);
}

std::string tabla_cella(int sor, int oszlop) {
    if (sor == 0 && oszlop == 0) return "T";
    if (sor == 0 && oszlop < ymax) return std::string(tabla_fejnev(oszlop));
    if (oszlop == 0 && sor >= 1 && sor <= xmax) return "r";
    if (oszlop > 0 && sor < xmax && std::binary_search(tabla.sorok[sor].begin(), tabla.sorok[sor].end(), oszlop))
        return "0";
    // Every other cell keeps the number of its row, which is never "0" below the header.
    return std::to_string(sor);
}
