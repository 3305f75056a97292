// A decomposition's claim judged: its subschemas written as an input with the exercise's
// dependencies as the chase takes them, loaded, and checked as --lossless --normal-forms checks it.

#include <algorithm>

#include "driver/biral_belso.h"
#include "driver/formak.h"
#include "driver/konzol.h"
#include "driver/mutat.h"
#include "engine/fo_e.h"
#include "engine/uldoz.h"
#include "model/allapot.h"
#include "model/fuggoseg.h"
#include "model/tabla.h"

// Judges a decomposition by building an input text from its subschemas and the exercise's
// dependencies, loading that over the run's state, and running the chase, the preservation test
// and the normal form test on it. Words that cannot be read and attributes left uncovered are
// reported before anything is loaded. Everything known of the exercise must therefore come from b,
// as the globals describe the decomposition once allapot_kezd has run.
biralat biral_felbontas(const allitas& a, const biral_alap& b) {
    std::vector<std::string> ok;
    std::vector<std::vector<int>> reszek;
    std::vector<std::string> nevek;
    std::vector<char> benne(b.nevek.size(), 0);
    for (std::size_t i = 0; i < a.reszek.size(); ++i) {
        const valasz_resz& r = a.reszek[i];
        nevek.push_back(r.nev.empty() ? "R" + std::to_string(i + 1) : mutat_szo(r.nev));
        std::vector<int> oszlopok;
        std::string hiba;
        if (!biral_oszlopok(b, r.attr, oszlopok, hiba)) {
            ok.push_back(nevek.back() + ": " + hiba);
            continue;
        }
        for (int c : oszlopok) benne[(std::size_t)c] = 1;
        reszek.push_back(oszlopok);
    }
    // A subschema that failed to read has its name in nevek but no entry in reszek. Returning here
    // keeps the two in step, so below nevek[i] names reszek[i].
    if (!ok.empty()) return biral_okokbol(ok);
    std::string hianyzik;
    for (std::size_t c = 1; c < b.nevek.size(); ++c)
        if (!benne[c]) hianyzik += (hianyzik.empty() ? "" : ", ") + mutat_szo(b.nevek[c]);
    if (!hianyzik.empty()) return biral_okokbol({"no subschema holds " + hianyzik + ": a decomposition holds every attribute of the schema"});
    if (!b.irhatatlan.empty()) return biral_nem("the decomposition cannot be checked: " + b.irhatatlan);
    std::string szoveg;
    for (std::size_t i = 0; i < reszek.size(); ++i) {
        std::vector<std::string> sora;
        std::string szovegsor;
        for (int c : reszek[i]) sora.push_back(b.nevek[(std::size_t)c]);
        if (!biral_sor(sora, szovegsor)) return biral_nem(nevek[i] + "'s names all end in a carriage return, which no line of an input can hold last");
        szoveg += szovegsor + '\n';
    }
    // The empty line parts the subschemas from the dependencies.
    szoveg += '\n' + b.fuggosegek;
    allapot_kezd("", "");
    hibajel hiba;
    konzol_semmi semmi;
    std::ostream csendes(&semmi);
    // The exercise read, so its dependencies and these names read too.
    if (!allapot_tolt(szoveg, hiba) || !fuggoseg_beolvas(csendes, hiba)) return biral_nem("the decomposition cannot be checked: " + hiba.mi);
    uldozes u;
    uldoz_indit(u, false);
    if (!uldoz_fut(u, false)) ok.push_back("the join is lossy: no row of the chase ends all a");
    bool nf3 = a.szint == 3;
    // Lost dependencies count against a 3NF claim only: a BCNF decomposition that preserves them
    // all does not always exist.
    if (nf3)
        fo_e_magyaraz([&](int k, const nyom& m) {
            // k counts the lines of fuggosegek, not the exercise's dependencies. With vett {0, 2},
            // k = 1 gives eredeti 2, shown as dependency 3.
            int eredeti = b.vett[(std::size_t)k];
            if (!m.megorzott) ok.push_back("dependency " + std::to_string(eredeti + 1) + " (" + b.fuggszoveg[(std::size_t)eredeti] + ") is lost");
        }, false, false);
    vetulet_tar t;
    static const char* const nevei[] = {"", "1NF", "2NF", "3NF", "BCNF"};
    for (int sor = 1; sor < xmax; ++sor) {
        sema s;
        sema_vizsgal(t, sor, s);
        // Level 0 means not decided, and one such subschema leaves the whole claim ungraded,
        // whatever reasons ok holds by then.
        if (s.nf.szint == 0) return biral_nem(nevek[(std::size_t)(sor - 1)] + "'s normal form " + formak_nem_dontott());
        if (s.nf.szint < a.szint)
            ok.push_back(nevek[(std::size_t)(sor - 1)] + " is in " + nevei[s.nf.szint] + ", not " + nevei[s.nf.szint + 1] + ": " + formak_miert(s));
    }
    return biral_okokbol(ok);
}
