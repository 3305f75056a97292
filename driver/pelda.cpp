// The example of a lost dependency, from the Z its test ended with.

#include "driver/pelda.h"

#include <algorithm>

#include "driver/mutat.h"
#include "driver/szoveg.h"
#include "engine/jelolo.h"
#include "engine/lezar.h"
#include "model/fuggoseg.h"
#include "model/tabla.h"

namespace {

// Writes cells as a table: a label column, then columns as wide as their widest cell.
void tablazat_ir(std::ostream& konzol, const std::vector<std::vector<std::string>>& cellak) {
    // Widths are taken over all rows before any is written, since a later row may hold the widest
    // cell: under the heading "abc" the cell "x1" is padded with one blank.
    std::vector<std::size_t> szeles;
    for (const auto& sor : cellak)
        for (std::size_t j = 0; j < sor.size(); ++j) {
            if (szeles.size() <= j) szeles.push_back(0);
            szeles[j] = std::max(szeles[j], sor[j].size());
        }
    for (const auto& sor : cellak) {
        // Padding leaves blanks at the end of a row whose last cells are short or empty, so they
        // are cut before the row is written.
        std::string ki = "   ";
        for (std::size_t j = 0; j < sor.size(); ++j) ki += " " + sor[j] + std::string(szeles[j] - sor[j].size(), ' ');
        while (!ki.empty() && ki.back() == ' ') ki.pop_back();
        konzol << ki << '\n';
    }
}

}  // namespace

void pelda_ir(std::ostream& konzol, int k, const nyom& m, const std::vector<std::string>& kivul, pelda_tar& tar) {
    // Attributes and subschemas are numbered from 1, so ymax and xmax lie one past the last of
    // each.
    int n = ymax - 1, sorok = xmax - 1;
    // A large input gets the example in one line: its tables would grow with n for every loss.
    if (n + (int)kivul.size() > pelda_legfeljebb || sorok > pelda_legfeljebb) {
        konzol << "  example: tuples equal on Z alone hold in every subschema yet break it\n";
        return;
    }
    jelolo zben;
    jelolo_meret(zben, ymax);
    for (int x : m.z) jelolo_jelol(zben, x);
    // Z holds the single mark -1 for the names in no subschema, so the columns of kivul all agree
    // or all differ together.
    bool kivul_z = jelolo_jelolt(zben, -1);
    konzol << "  why it matters: two tuples that agree on Z alone, and differ everywhere else, satisfy every\n"
              "  dependency that a subschema can check by itself, yet together break dependency "
           << k + 1 << '\n';
    std::vector<std::vector<std::string>> cellak(4);
    cellak[0].push_back("");
    cellak[1].push_back("t1");
    cellak[2].push_back("t2");
    cellak[3].push_back("");
    // Adds one cell to each of the four rows, which keeps them equally long and the "=" under its
    // own column.
    auto oszlop = [&](const std::string& nev, bool egyezik) {
        cellak[0].push_back(mutat_szo(nev));
        cellak[1].push_back("x1");
        cellak[2].push_back(egyezik ? "x1" : "x2");
        cellak[3].push_back(egyezik ? "=" : "");
    };
    for (int c = 1; c <= n; ++c) oszlop(tabla_cella(0, c), jelolo_jelolt(zben, c));
    for (const std::string& nev : kivul) oszlop(nev, kivul_z);
    tablazat_ir(konzol, cellak);
    if (!kivul.empty()) konzol << "  (the columns after " << mutat_szo(tabla_cella(0, n)) << " are in no subschema)\n";
    lista resz, lezart;
    jelolo benne;
    for (int i = 1; i <= sorok; ++i) {
        resz.clear();
        // Keeps the attributes of subschema i that are in Z, in the subschema's order: {1, 2, 3}
        // with Z = {1, 3, 4} gives {1, 3}.
        for (int c : tabla.sorok[i])
            if (jelolo_jelolt(zben, c)) resz.push_back(c);
        // The subschema belongs to the key because the stored list is cut down to its attributes.
        // A new key starts with an empty list, filled through hol below; a known one skips the
        // closure.
        auto [hol, uj] = tar.lezartak.try_emplace({i, resz});
        if (uj) {
            lezar(lezart, benne, resz);
            ++tar.lezarasok;
            for (int c : tabla.sorok[i])
                if (jelolo_jelolt(benne, c)) hol->second.push_back(c);
        }
        // "All in Z" rests on m.z being the Z the test ended with: had a closure reached anything
        // more in a subschema, the test would have added it.
        konzol << "  subschema " << i << ": they agree on " << szoveg_halmaz(resz) << ", whose closure reaches " << szoveg_halmaz(hol->second)
               << " in it, all in Z: it holds\n";
    }
    konzol << "  together they break it: they agree on its left side and differ on what Z lacks\n";
}
