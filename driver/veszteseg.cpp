// The lossless-join test as the console shows it.

#include "driver/veszteseg.h"

#include <algorithm>
#include <vector>

#include "driver/mutat.h"
#include "driver/szoveg.h"
#include "driver/pelda.h"
#include "engine/sorindex.h"
#include "engine/uldoz.h"
#include "model/tabla.h"

namespace {

// Runs the chase on the loaded input and tells its course in words. veszteseg_ir drives it:
// uldoz_indit prepares the tableau, uldoz_fut changes it, and the steps are written afterwards
// from the log kept in u. Dependencies are numbered from 0 inside and from 1 in the text, while
// rows and columns count from 1 in both. Symbol 0 is the distinguished one, and a positive symbol
// carries a row number.
std::string szamok(const std::vector<int>& fuggok) {
    std::string ki = fuggok.size() == 1 ? "dependency " : "dependencies ";
    return ki + szoveg_felsorol(fuggok, [](int k) { return std::to_string(k + 1); });
}


// Writes the tableau whole: where u stands, or with kezdet as it starts.
void tablo_ir(std::ostream& konzol, const uldozes& u, bool kezdet) {
    // One more than the rows, as place 0 holds the header with the attribute names.
    std::vector<std::vector<std::string>> cellak((std::size_t)u.sordb + 1);
    cellak[0].push_back("");
    for (int c = 1; c <= u.oszlopdb; ++c) cellak[0].push_back(mutat_szo(tabla_cella(0, c)));
    for (int r = 1; r <= u.sordb; ++r) {
        cellak[(std::size_t)r].push_back(std::to_string(r));
        // The start symbols are worked out from membership and not read from u: row 2 shows a in
        // the columns its subschema holds and b2 in the others. Only the end tableau needs the
        // state of the chase.
        for (int c = 1; c <= u.oszlopdb; ++c)
            cellak[(std::size_t)r].push_back(veszteseg_jel(kezdet ? (sorindex_tartja(r, c) ? 0 : r) : uldoz_jel(u, r, c)));
    }
    std::vector<std::size_t> szeles((std::size_t)u.oszlopdb + 1, 0);
    for (const auto& sor : cellak)
        for (std::size_t j = 0; j < sor.size(); ++j) szeles[j] = std::max(szeles[j], sor[j].size());
    for (const auto& sor : cellak) {
        std::string ki = "   ";
        for (std::size_t j = 0; j < sor.size(); ++j) ki += " " + sor[j] + std::string(szeles[j] - sor[j].size(), ' ');
        while (ki.back() == ' ') ki.pop_back();
        konzol << ki << '\n';
    }
}

}  // namespace

void veszteseg_kimaradt_ir(std::ostream& konzol, const std::string& eleje, const std::vector<int>& kihagyott,
                           const std::vector<int>& csonka) {
    if (!kihagyott.empty()) konzol << eleje << "left out, as a name of the left side is in no subschema: " << szamok(kihagyott) << '\n';
    if (!csonka.empty()) konzol << eleje << "names in no subschema dropped from the right side of " << szamok(csonka) << '\n';
}

std::string veszteseg_lepes(const uldozes& u, std::size_t i) {
    const uldoz_lepes& l = u.lepesek[i];
    // A step's changes run up to where the next step's begin, and the last step's to the end of
    // the log. With starts 0 and 2 and five changes in all, step 0 owns changes 0 and 1, step 1
    // owns 2 to 4.
    std::size_t vege = i + 1 < u.lepesek.size() ? u.lepesek[i + 1].eleje : u.valtozasok.size();
    // The step names the dependency as the chase takes it: its schema's attributes.
    int d = (int)(std::lower_bound(u.fugg.begin(), u.fugg.end(), l.fugg) - u.fugg.begin());
    // d is a place in u.fugg, which bal and jobb share, and not the dependency's number: with
    // u.fugg 0, 2, 3, dependency 2 has d = 1. The binary search relies on u.fugg being in
    // ascending order.
    std::string ki = "dependency " + std::to_string(l.fugg + 1) + " (" + szoveg_nevek(u.bal[d]) + " -> " + szoveg_nevek(u.jobb[d]) + "): rows " +
                     std::to_string(l.sor1) + " and " + std::to_string(l.sor2) + " agree on " + szoveg_nevek(u.bal[d]);
    for (std::size_t j = l.eleje; j < vege; ++j) {
        const uldoz_valtozas& v = u.valtozasok[j];
        ki += "; " + mutat_szo(tabla_cella(0, v.oszlop)) + ": " + veszteseg_jel(v.regi) + " becomes " + veszteseg_jel(v.uj);
    }
    return ki;
}

std::string veszteseg_jel(int jel) { return jel == 0 ? "a" : "b" + std::to_string(jel); }

void veszteseg_ir(std::ostream& konzol, bool magyaraz) {
    uldozes u;
    // Has to come first: the row and column counts and the two lists of affected dependencies are
    // read from u before the chase runs.
    uldoz_indit(u, magyaraz);
    if (magyaraz) konzol << '\n';
    if (u.sordb == 0) {
        if (magyaraz) konzol << "the lossless-join test: there is no subschema, so no tableau\n";
        konzol << "lossless join: no subschemas\n";
        konzol.flush();
        return;
    }
    if (magyaraz)
        konzol << "the lossless-join test, by the chase: a row for each subschema, a column for each attribute; a is\n"
                  "the distinguished symbol, bN row N's own, or one made equal to it. A dependency X -> Y makes two\n"
                  "rows that agree on X agree on Y, a winning, else the b with the lower number\n";
    // Without the explanation no heading precedes the remarks, so each line carries the name of
    // the test itself.
    std::string eleje = magyaraz ? "  " : "lossless join: ";
    veszteseg_kimaradt_ir(konzol, eleje, u.kihagyott, u.csonka);
    // Both dimensions must fit, so 31 rows with 3 columns are already told in words. The same
    // answer governs the start and the end tableau.
    bool egeszben = u.sordb <= pelda_legfeljebb && u.oszlopdb <= pelda_legfeljebb;
    if (magyaraz && egeszben) {
        konzol << "the tableau at the start:\n";
        tablo_ir(konzol, u, true);
    } else if (magyaraz) {
        konzol << "the tableau has " << u.sordb << " rows and " << u.oszlopdb << " columns, too many to show: each step shows what\n"
                  "it changed, and every cell that no step names keeps its start symbol\n";
    }
    // The chase runs in both modes, as the verdict depends on it. From here on u holds the end
    // state.
    bool van = uldoz_fut(u, magyaraz);
    if (magyaraz) {
        konzol << (u.lepesek.empty() ? "no step changes the tableau\n" : "the steps:\n");
        for (std::size_t i = 0; i < u.lepesek.size(); ++i) konzol << "  " << veszteseg_lepes(u, i) << '\n';
        if (egeszben) {
            konzol << "the tableau at the end:\n";
            tablo_ir(konzol, u, false);
        }
        // csupa_a is read only when the chase reports success, since otherwise there is no such
        // row to name.
        if (van)
            konzol << "row " << u.csupa_a << " is all a: the join of the projections holds no tuple that the relation lacks\n";
        else
            konzol << "no row is all a, and no step changes the tableau any more. The end tableau is a counterexample:\n"
                      "read as a relation of one tuple per row, each symbol a value, it satisfies every dependency taken;\n"
                      "its projection on each subschema holds that subschema's row, all a there, so the projections join\n"
                      "to the tuple of all a's, which is none of its rows\n";
    }
    // Written after any explanation and in the same words in both modes, so the verdict is the
    // last line either way.
    konzol << "lossless join: " << (van ? "yes" : "no") << '\n';
    konzol.flush();
}
