// The claims of an answer judged: the exercise examined once, then each claim against it.

#include "driver/biral.h"

#include <algorithm>

#include "driver/biral_belso.h"
#include "driver/formak.h"
#include "driver/konzol.h"
#include "driver/mutat.h"
#include "driver/sorolo.h"
#include "driver/szoveg.h"
#include "engine/fo_e.h"
#include "engine/uldoz.h"
#include "model/allapot.h"
#include "model/fuggoseg.h"
#include "model/tabla.h"

namespace {

// The claim is compared with the truth first. The reason then argues for the truth, not the claim:
// a false "no" gets ha_igen and a false "yes" gets ha_nem.
biralat igen_nem(bool allitott, bool valos, const std::string& ha_igen, const std::string& ha_nem) {
    if (allitott == valos) return biral_okokbol({});
    return biral_okokbol({valos ? ha_igen : ha_nem});
}

// The first lost dependency, for a claim that none is: "dependency 3 (A -> C) is lost".
std::string elso_elveszett(const biral_alap& b) {
    for (std::size_t k = 0; k < b.elveszett.size(); ++k)
        if (b.elveszett[k]) return "dependency " + std::to_string(k + 1) + " (" + b.fuggszoveg[k] + ") is lost: its Z ends as " + b.zje[k];
    // Reached only when no dependency is lost, which biral rules out before it asks.
    return std::string();
}

// Compares the claimed numbers with the lost ones in both directions and gathers every mismatch
// into one list. With four dependencies, 1 and 2 lost, the claim 3,1,3 becomes 1,3 and gets two
// reasons: 3 is preserved, and 2 is missed.
biralat elveszett_biral(const allitas& a, const biral_alap& b) {
    std::vector<std::string> ok;
    std::vector<long> allitott = a.szamok;
    // Sorted for unique, which drops only neighbouring repeats, and for the binary_search further
    // down.
    std::sort(allitott.begin(), allitott.end());
    allitott.erase(std::unique(allitott.begin(), allitott.end()), allitott.end());
    long db = (long)b.elveszett.size();
    for (long k : allitott) {
        // The range test has to come first, since k comes from the claim and k - 1 indexes
        // elveszett and fuggszoveg.
        if (k < 1 || k > db) ok.push_back("there is no dependency " + std::to_string(k) + ": the exercise has " + std::to_string(db));
        else if (!b.elveszett[(std::size_t)(k - 1)]) ok.push_back("dependency " + std::to_string(k) + " (" + b.fuggszoveg[(std::size_t)(k - 1)] + ") is preserved");
    }
    for (long k = 1; k <= db; ++k)
        if (b.elveszett[(std::size_t)(k - 1)] && !std::binary_search(allitott.begin(), allitott.end(), k))
            ok.push_back("misses dependency " + std::to_string(k) + " (" + b.fuggszoveg[(std::size_t)(k - 1)] + "), which is lost");
    return biral_okokbol(ok);
}

biralat forma_biral(const allitas& a, const sema& s) {
    std::string nev = biral_semanev(a.sema);
    const normalforma& nf = s.nf;
    // Level 0 means undecided, so it is answered before any comparison; levels 1 to 4 index nevei.
    if (nf.szint == 0) return biral_nem(formak_nem_dontott());
    if (a.szint == nf.szint) return biral_okokbol({});
    static const char* const nevei[] = {"", "1NF", "2NF", "3NF", "BCNF"};
    // Names the first form that fails, not the claimed one: a claim of BCNF (4) on a level of 2
    // reads "is in 2NF, not 3NF". As the claim is higher, nf.szint + 1 is at most a.szint.
    if (a.szint > nf.szint) return biral_okokbol({nev + " is in " + nevei[nf.szint] + ", not " + nevei[nf.szint + 1] + ": " + formak_miert(s)});
    // A claim that is too low is wrong as well: it has to name the highest form reached.
    return biral_okokbol({nev + " is in " + nevei[nf.szint] + ", higher than " + nevei[a.szint]});
}

}  // namespace

// Takes the names from row 0 of the table, so the table must be loaded first. Columns count from
// 1; slot 0 of nevek stays empty so that a column number is its own index.
void biral_nevek(biral_alap& b) {
    b.nevek.assign((std::size_t)ymax, std::string());
    b.oszlopa.clear();
    b.leghosszabb = 0;
    for (int c = 1; c < ymax; ++c) {
        b.nevek[(std::size_t)c] = tabla_cella(0, c);
        b.oszlopa.emplace(b.nevek[(std::size_t)c], c);
        b.leghosszabb = std::max(b.leghosszabb, b.nevek[(std::size_t)c].size());
    }
}

// Loads the exercise into the engine's global tables, replacing what they held, and fills b from
// them. The order matters: the names need the table, and the texts and examinations need the
// dependencies too. When loading or reading fails it returns false, and b holds only sajat.
bool biral_alapoz(const std::string& sajat, biral_alap& b, hibajel& hiba) {
    b = biral_alap();
    b.sajat = sajat;
    allapot_kezd("", "");
    konzol_semmi semmi;
    std::ostream csendes(&semmi);
    if (!allapot_tolt(sajat, hiba) || !fuggoseg_beolvas(csendes, hiba)) return false;
    biral_nevek(b);
    // A name in no subschema is -1 to the engine: such a line's names are read again as written.
    sorolo sorai{sajat, 0, {}};
    sorolo_indit(sorai);
    std::vector<std::vector<std::string>> kivul;
    for (int k = 0; k < fuggszam; ++k) {
        // Taken for every k, even when the text comes from the table, or the lines would fall out
        // of step with the dependencies.
        nevsor n = sorolo_kovetkezo(sorai);
        bool mind_benne = !fuggoseg_kivul(baltomb[k]) && !fuggoseg_kivul(jobbtomb[k]);
        b.fuggszoveg.push_back(mind_benne ? szoveg_nevek(baltomb[k]) + " -> " + szoveg_nevek(jobbtomb[k])
                                          : szoveg_szavak(n.bal) + " -> " + szoveg_szavak(n.jobb));
        kivul.push_back(sorolo_kivuliek(n.bal));
    }
    std::vector<bizonyitas_fugg> vettek;
    biral_vettek(vettek, b.vett);
    for (std::size_t i = 0; i < vettek.size(); ++i) {
        const bizonyitas_fugg& f = vettek[i];
        std::string szovegsor, jobbra;
        // Attributes count from 0 here and columns from 1, so attribute 0 is named by column 1.
        for (int a : f.bal) szovegsor += (szovegsor.empty() ? "" : ",") + b.nevek[(std::size_t)a + 1];
        std::vector<std::string> jobbnevek;
        for (int a : f.jobb) jobbnevek.push_back(b.nevek[(std::size_t)a + 1]);
        // A line cannot end in a carriage return. When every name left on the right ends in one (the
        // input's line ended in a name in no subschema), a left name that does not goes last: X -> Y
        // and X -> Y, x say the same for x in X.
        if (!biral_sor(jobbnevek, jobbra)) {
            for (int a : f.bal) {
                const std::string& nev = b.nevek[(std::size_t)a + 1];
                if (nev.empty() || nev.back() != '\r') {
                    jobbnevek.push_back(nev);
                    break;
                }
            }
            // The examination goes on; the message is only kept in b.
            if (!biral_sor(jobbnevek, jobbra))
                b.irhatatlan = "dependency " + std::to_string(b.vett[i] + 1) + "'s names all end in a carriage return, which no line of an input can hold last";
        }
        b.fuggosegek += szovegsor + "->" + jobbra + "\n";
    }
    // Sized and cleared beforehand, because the callback returns early for a preserved dependency
    // and writes only the lost ones.
    b.elveszett.assign((std::size_t)fuggszam, 0);
    b.zje.assign((std::size_t)fuggszam, std::string());
    fo_e_magyaraz([&](int k, const nyom& m) {
        if (m.megorzott) return;
        b.elveszett[(std::size_t)k] = 1;
        // Only positive entries are columns; the -1 is left out here and its names are added after
        // the sorted ones.
        lista z;
        for (int a : m.z)
            if (a > 0) z.push_back(a);
        std::sort(z.begin(), z.end());
        std::vector<std::string> nevei;
        for (int a : z) nevei.push_back(tabla_cella(0, a));
        // Z starts with X, so X's names in no subschema are in it too.
        if (std::find(m.z.begin(), m.z.end(), -1) != m.z.end()) nevei.insert(nevei.end(), kivul[(std::size_t)k].begin(), kivul[(std::size_t)k].end());
        b.zje[(std::size_t)k] = "{" + szoveg_szavak(nevei) + "}";
    }, false, true);
    // Row 0 is the heading, so xmax of 1 means no subschemas, and veszteseg keeps its starting
    // value. Despite the name, 1 stands for a lossless join and 0 for a lossy one.
    if (xmax > 1) {
        uldozes u;
        uldoz_indit(u, false);
        b.veszteseg = uldoz_fut(u, false) ? 1 : 0;
    }
    vetulet_tar t;
    // Indexed by table row, heading included, so subschema i is semak[i] and the number of
    // subschemas is size() - 1.
    b.semak.resize((std::size_t)xmax);
    for (int sor = 0; sor < xmax; ++sor) sema_vizsgal(t, sor, b.semak[(std::size_t)sor]);
    return true;
}

// Labels a proof or a closure by the table's column names. Other kinds, and claims whose names
// cannot be resolved to columns, keep a.fej; the error text is dropped here.
std::string biral_azonosito(const allitas& a, const biral_alap& b) {
    auto nev = [&](int c) { return mutat_szo(b.nevek[(std::size_t)c]); };
    if (a.fajta == allitas_fajta::bizonyitas) {
        std::vector<int> bal, jobb;
        std::string hiba;
        if (!biral_oszlopok(b, a.bizonyitando.bal, bal, hiba) || !biral_oszlopok(b, a.bizonyitando.jobb, jobb, hiba)) return a.fej;
        return "proof " + szoveg_felsorol(bal, nev) + " -> " + szoveg_felsorol(jobb, nev);
    }
    if (a.fajta != allitas_fajta::lezaras || a.halmazok.empty()) return a.fej;
    std::vector<int> oszlopok;
    std::string hiba;
    if (!biral_oszlopok(b, a.halmazok[0], oszlopok, hiba)) return a.fej;
    return "closure {" + szoveg_felsorol(oszlopok, nev) + "}";
}

// Unreadable claims are answered first, then a subschema number beyond the table, so that semak is
// indexed only after both tests.
biralat biral(const allitas& a, const biral_alap& b) {
    biralat ki;
    if (a.fajta == allitas_fajta::hibas) {
        ki = biral_okokbol({"cannot read it: " + mutat_nev(a.hiba)});
    } else if (a.sema >= (int)b.semak.size()) {
        ki = biral_okokbol({"there is no subschema " + a.semanev + ": the exercise has " + std::to_string(b.semak.size() - 1)});
    } else {
        const sema& s = b.semak[(std::size_t)a.sema];
        switch (a.fajta) {
            case allitas_fajta::orzo: {
                // With no dependencies at all nothing is found, and the answer is "preserved".
                bool orzo = std::find(b.elveszett.begin(), b.elveszett.end(), 1) == b.elveszett.end();
                ki = igen_nem(a.igen, orzo, "every dependency is preserved", orzo ? "" : elso_elveszett(b));
                break;
            }
            case allitas_fajta::elveszett: ki = elveszett_biral(a, b); break;
            case allitas_fajta::veszteseg:
                // Tested apart, because a negative value would otherwise fail the comparison with
                // 1 and be reported as lossy.
                if (b.veszteseg < 0) ki = biral_nem("the exercise has no subschemas to join");
                else ki = igen_nem(a.igen, b.veszteseg == 1, "the join is lossless: a row of the chase ends all a",
                                   "the join is lossy: no row of the chase ends all a");
                break;
            case allitas_fajta::kulcsok: ki = biral_kulcsok(a, b, s); break;
            case allitas_fajta::forma: ki = forma_biral(a, s); break;
            case allitas_fajta::fedes: ki = biral_fedes(a, b, s); break;
            case allitas_fajta::lezaras: ki = biral_lezaras(a, b); break;
            case allitas_fajta::felbontas: ki = biral_felbontas(a, b); break;
            case allitas_fajta::bizonyitas: ki = biral_bizonyitas(a, b); break;
            // Already answered before the switch.
            case allitas_fajta::hibas: break;
        }
    }
    // Set last, since each branch above assigns ki as a whole and would overwrite it.
    ki.azonosito = biral_azonosito(a, b);
    return ki;
}
