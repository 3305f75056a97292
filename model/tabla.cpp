// The decomposition table: loading the subschema section, and reading cells back.

#include "model/tabla.h"

#include <algorithm>

#include "model/allapot.h"
#include "model/olvaso.h"

namespace {

// Notes the subschema line in str as table row j, adding its new names to the header.
void sort_felvesz() {
    lista oszlopok;
    std::size_t kezd = 0;
    for (;;) {
        std::size_t vesszo = str.find(',', kezd);
        std::size_t hossz = vesszo == std::string::npos ? std::string::npos : vesszo - kezd;
        auto [hol, uj] = tabla.oszlop.try_emplace(str.substr(kezd, hossz), (int)tabla.fejlec.size());
        if (uj) tabla.fejlec.push_back(&hol->first);
        oszlopok.push_back(hol->second);
        if (vesszo == std::string::npos) break;
        kezd = vesszo + 1;
    }
    std::sort(oszlopok.begin(), oszlopok.end());
    oszlopok.erase(std::unique(oszlopok.begin(), oszlopok.end()), oszlopok.end());
    tabla.sorok.push_back(std::move(oszlopok));
}

}  // namespace

bool feltolt(std::string& hiba) {
    tabla = tablazat{};
    tabla.fejlec.push_back(nullptr);
    tabla.sorok.emplace_back();
    if (!f.nyitva && !betolt(f, input, hiba)) return false;
    int j = 0;
    for (;;) {
        ++j;  // row j is labelled "r" before its line is read, so row m+1 is labelled too
        olvas(f, str);
        if (str.empty()) break;
        sort_felvesz();
    }
    xmax = j;
    ymax = (int)tabla.fejlec.size();
    // The header row's own "0" cell: an attribute that is named 0.
    auto nulla = tabla.oszlop.find("0");
    if (nulla != tabla.oszlop.end()) tabla.sorok[0].push_back(nulla->second);
    return true;
}

int keres(int sor, const std::string& nev) {
    if (sor == 0) {
        auto hol = tabla.oszlop.find(nev);
        return hol == tabla.oszlop.end() ? -1 : hol->second;
    }
    for (int c = 1; c < ymax; ++c)
        if (cella(sor, c) == nev) return c;
    return -1;
}

std::string cella(int sor, int oszlop) {
    if (sor == 0 && oszlop == 0) return "T";
    if (sor == 0 && oszlop < ymax) return *tabla.fejlec[oszlop];
    if (oszlop == 0 && sor >= 1 && sor <= xmax) return "r";
    if (oszlop > 0 && sor < xmax && std::binary_search(tabla.sorok[sor].begin(), tabla.sorok[sor].end(), oszlop))
        return "0";
    // Every other cell keeps the number of its row, which is never "0" below the header.
    return std::to_string(sor);
}
