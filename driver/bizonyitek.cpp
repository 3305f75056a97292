// Proofs shown and proofs read.

#include "driver/bizonyitek.h"

#include <algorithm>
#include <iterator>

#include "driver/dokiro.h"
#include "driver/formak.h"
#include "driver/mutat.h"
#include "driver/szoveg.h"
#include "model/tabla.h"
#include "model/valasz_szo.h"

namespace {

// Returns attributes x (columns less one) as names: "A, B".
std::string nevei(const biral_alap& b, const halmaz& x) {
    // Proofs count attributes from 0 and nevek counts columns from 1, hence the + 1.
    return szoveg_felsorol(x, [&](int a) { return mutat_szo(b.nevek[(std::size_t)a + 1]); });
}

std::string fugg(const biral_alap& b, const bizonyitas_fugg& f) { return nevei(b, f.bal) + " -> " + nevei(b, f.jobb); }

// Writes the lines of a derivation, numbered from 1.
void sorokat_ir(std::ostream& konzol, const biral_alap& b, const std::vector<bizonyitas_sor>& sorok) {
    for (std::size_t i = 0; i < sorok.size(); ++i) konzol << "  " << i + 1 << ". " << bizonyitek_sor(b, sorok[i]) << '\n';
}

}  // namespace

// Fills ki only when both sides read; on false ki is untouched and hiba tells of the first side
// that failed. biral_oszlopok gives its columns increasing and each once, and taking 1 from each
// keeps them so, which makes both sides fit for set operations.
bool bizonyitek_oldalak(const biral_alap& b, const valasz_fugg& f, bizonyitas_fugg& ki, std::string& hiba) {
    std::vector<int> bal, jobb;
    if (!biral_oszlopok(b, f.bal, bal, hiba) || !biral_oszlopok(b, f.jobb, jobb, hiba)) return false;
    ki = bizonyitas_fugg();
    for (int c : bal) ki.bal.push_back(c - 1);
    for (int c : jobb) ki.jobb.push_back(c - 1);
    return true;
}

// These words are also the keys of the rule table in biral_bizonyitas, so a derivation shown here
// names its rules as an answer must. A change to one has to be made in the other.
const char* bizonyitek_szabaly(bizonyitas_szabaly s) {
    switch (s) {
        case bizonyitas_szabaly::adott: return "given";
        case bizonyitas_szabaly::reflexiv: return "reflexivity";
        case bizonyitas_szabaly::bovit: return "augmentation";
        case bizonyitas_szabaly::tranzitiv: return "transitivity";
        case bizonyitas_szabaly::egyesit: return "union";
        case bizonyitas_szabaly::szetvalaszt: return "decomposition";
        case bizonyitas_szabaly::pszeudotranzitiv: return "pseudotransitivity";
    }
    return "";
}

std::string bizonyitek_sor(const biral_alap& b, const bizonyitas_sor& l) {
    return bizonyitek_sor(l, [&](int a) { return mutat_szo(b.nevek[(std::size_t)a + 1]); });
}

// Takes the naming as a function, so that both whole-schema attributes and a subschema's local
// ones can be shown. Citations are held from 0 and written from 1: a transitivity line with
// hivatkozas {0, 1} reads "A -> C  transitivity 1, 2".
std::string bizonyitek_sor(const bizonyitas_sor& l, const std::function<std::string(int)>& nev) {
    std::string ki = szoveg_felsorol(l.f.bal, nev) + " -> " + szoveg_felsorol(l.f.jobb, nev) + "  " + bizonyitek_szabaly(l.szabaly);
    for (std::size_t i = 0; i < l.hivatkozas.size(); ++i) ki += (i ? ", " : " ") + std::to_string(l.hivatkozas[i] + 1);
    return ki;
}

std::string bizonyitek_hiba(bizonyitas_hiba h, const bizonyitas_sor& l, const std::vector<long>& szamok) {
    auto sor = [&](std::size_t i) { return "line " + std::to_string(szamok[(std::size_t)l.hivatkozas[i]]); };
    switch (h) {
        case bizonyitas_hiba::nincs: return std::string();
        case bizonyitas_hiba::nincs_ilyen: return "it cites a line that does not come before it";
        case bizonyitas_hiba::nem_adott: return "it is none of the dependencies given";
        case bizonyitas_hiba::nem_reszhalmaz:
            // Two rules share this error. Reflexivity cites no line, so the rule is looked at
            // before sor(0) is called.
            return l.szabaly == bizonyitas_szabaly::reflexiv ? "reflexivity needs the right side to lie in the left side"
                                                             : "decomposition needs the right side to lie in the right side of " + sor(0);
        case bizonyitas_hiba::tranzitiv_illesztes: return "transitivity needs the right side of " + sor(0) + " to be the left side of " + sor(1);
        case bizonyitas_hiba::tranzitiv_vegek:
            return "transitivity gives the left side of " + sor(0) + " and the right side of " + sor(1) + ", not these";
        case bizonyitas_hiba::bovit_nem: return "augmentation adds the same attributes to both sides of " + sor(0) + ", and no set does so here";
        case bizonyitas_hiba::egyesit_bal: return "union needs the lines it cites to have this line's left side";
        case bizonyitas_hiba::egyesit_jobb: return "union gives the right sides of the lines it cites together, not this right side";
        case bizonyitas_hiba::szetvalaszt_bal: return "decomposition keeps the left side of " + sor(0);
        case bizonyitas_hiba::pszeudo_nem: return "pseudotransitivity gives WX -> Z from X -> Y and WY -> Z, and no W does so here";
        case bizonyitas_hiba::hivatkozasok: return std::string(bizonyitek_szabaly(l.szabaly)) + " cites another number of lines";
        case bizonyitas_hiba::ures: return "the proof has no lines";
        case bizonyitas_hiba::mas_vege: return "every line is right, but the last is not the dependency to prove";
    }
    return std::string();
}

namespace {

// A dependency to prove, made into the schema's attributes, and what the closure finds of it.
struct feladvany {
    // Both sides as attributes from 0, increasing.
    bizonyitas_fugg cel;
    // Holds the derivation when cel follows, and the closure of its left side, from which a
    // counterexample is made when it does not.
    bizonyitas p;
};

// Reads and proves each dependency of bizonyitandok, its names held to the schema already.
std::vector<feladvany> bizonyitva(const biral_alap& b, const std::vector<std::string>& bizonyitandok,
                                  const std::vector<bizonyitas_fugg>& adottak) {
    std::vector<feladvany> ki;
    for (const std::string& szoveg : bizonyitandok) {
        valasz_fugg f;
        std::string miert;
        feladvany x;
        // The results of both calls are not looked at: bizonyitek_nevek puts the same texts
        // through the same two steps and refuses those that fail, so it has to run first.
        valasz_fuggoseg(szoveg, f, miert);
        bizonyitek_oldalak(b, f, x.cel, miert);
        // Column 0 is no attribute, so the schema has ymax - 1 of them.
        bizonyit(ymax - 1, adottak, x.cel.bal, x.cel.jobb, x.p);
        ki.push_back(std::move(x));
    }
    return ki;
}

// Writes attributes x as the document's attribute numbers.
void szamok_ir(dokiro& ki, const halmaz& x) {
    ki << '[';
    for (std::size_t i = 0; i < x.size(); ++i) ki << (i ? "," : "") << x[i] + 1;
    ki << ']';
}

}  // namespace

// Tries each text against the names of the table loaded, before any proving. It stops at the first
// that fails, with the reason from whichever step refused it: reading the text as a dependency, or
// finding its names.
bool bizonyitek_nevek(const std::vector<std::string>& bizonyitandok, hibajel& hiba) {
    biral_alap b;
    biral_nevek(b);
    for (const std::string& szoveg : bizonyitandok) {
        valasz_fugg f;
        bizonyitas_fugg cel;
        std::string miert;
        if (!valasz_fuggoseg(szoveg, f, miert) || !bizonyitek_oldalak(b, f, cel, miert)) {
            hiba = {"cannot prove '" + mutat_nev(szoveg) + "'", "", 0, mutat_nev(miert), false};
            return false;
        }
    }
    return true;
}

// Proves each dependency against those loaded and prints either a derivation or two tuples that
// show it does not follow. A derivation uses all the rules; magyaraz adds a second one by the
// three axioms alone.
void bizonyitek_ir(std::ostream& konzol, const std::vector<std::string>& bizonyitandok, bool magyaraz) {
    biral_alap b;
    biral_nevek(b);
    std::vector<bizonyitas_fugg> adottak;
    std::vector<int> szamuk;
    biral_vettek(adottak, szamuk);
    int n = ymax - 1;
    for (feladvany& x : bizonyitva(b, bizonyitandok, adottak)) {
        const bizonyitas_fugg& cel = x.cel;
        bizonyitas& p = x.p;
        konzol << "\nproof of " << fugg(b, cel) << ": ";
        if (p.kovetkezik) {
            konzol << "it follows from the dependencies read\n";
            sorokat_ir(konzol, b, p.sorok);
            if (magyaraz) {
                konzol << "  by the axioms alone (reflexivity, augmentation, transitivity):\n";
                // Rewrites p's lines in place, so the shorter derivation has to be printed before
                // this call.
                bizonyitas_kifejt(p);
                sorokat_ir(konzol, b, p.sorok);
            }
            continue;
        }
        halmaz hianyzik;
        // Both ranges must be increasing for set_difference. Something is left over here, as the
        // goal would follow if the closure held its whole right side.
        std::set_difference(cel.jobb.begin(), cel.jobb.end(), p.lezaras.begin(), p.lezaras.end(), std::back_inserter(hianyzik));
        konzol << "it does not follow: the closure of {" << nevei(b, cel.bal) << "} is {" << nevei(b, p.lezaras) << "}, which lacks "
               << nevei(b, hianyzik) << "\n  two tuples that agree on that closure alone satisfy every dependency read and break it:\n";
        // The first tuple is all 0; the second is 0 on the closure and 1 elsewhere. For A, B, C
        // with {A, B} the closure of {A}, they are 0, 0, 0 and 0, 0, 1, which break A -> C. A
        // dependency read holds in them: if its left side lies in the closure, so does its right
        // side, and if not, the tuples differ on the left.
        for (int t = 0; t < 2; ++t) {
            konzol << "  t" << t + 1 << ": ";
            for (int a = 0, j = 0; a < n; ++a) {
                // j moves through the closure in step with a, which works because the closure is
                // increasing. It is tested against the size first, as the closure may end before
                // the attributes do.
                bool benne = j < (int)p.lezaras.size() && p.lezaras[(std::size_t)j] == a;
                if (benne) ++j;
                konzol << (a ? ", " : "") << mutat_szo(b.nevek[(std::size_t)a + 1]) << " = " << (benne || t == 0 ? 0 : 1);
            }
            konzol << '\n';
        }
    }
    konzol.flush();
}

// Works in the schema's local attributes, 0 to g.k - 1, with its own dependencies as the given
// ones. Names are looked up through g.oszlop by szoveg_nev, which is handed no biral_alap.
void bizonyitek_sema(std::ostream& konzol, const sema& s) {
    const helyi& g = s.g;
    std::vector<bizonyitas_fugg> adottak;
    // In g each dependency has a single right attribute, so each makes a given one with a right
    // side of one.
    for (std::size_t d = 0; d < g.jobb.size(); ++d) adottak.push_back({halmaz(g.bal[(int)d].begin(), g.bal[(int)d].end()), {g.jobb[d]}});
    auto nev = [&](int a) { return szoveg_nev(g.oszlop[(std::size_t)a]); };
    auto ir = [&](const halmaz& x, const halmaz& y, const std::string& cim) {
        bizonyitas p;
        bizonyit(g.k, adottak, x, y, p);
        konzol << "    " << cim << '\n';
        for (std::size_t i = 0; i < p.sorok.size(); ++i) konzol << "      " << i + 1 << ". " << bizonyitek_sor(p.sorok[i], nev) << '\n';
    };
    halmaz mind;
    for (int a = 0; a < g.k; ++a) mind.push_back(a);
    konzol << "  derivations from its own dependencies:\n";
    // At most formak_legfeljebb keys get a derivation, however many the list holds.
    for (std::size_t i = 0; i < s.kulcs.lista.size() && i < formak_legfeljebb; ++i) {
        const halmaz& k = s.kulcs.lista[i];
        ir(k, mind, "key {" + szoveg_felsorol(k, nev) + "} gives every attribute:");
    }
    // Only levels 1 to 3 have a dependency that bars the next form: at 0 the form was not decided,
    // and at 4 there is no higher one.
    if (s.nf.szint >= 1 && s.nf.szint <= 3) ir(s.nf.bal, {s.nf.jobb}, "the dependency that keeps it from the next form:");
}

// Returns a piece of a JSON object, not a whole one: it opens with a comma, so it has to be put
// after another member. Attributes, premises and dependencies are all numbered from 1 in it, while
// they are held from 0 here.
std::string bizonyitek_dok(const std::vector<std::string>& bizonyitandok) {
    biral_alap b;
    biral_nevek(b);
    std::vector<bizonyitas_fugg> adottak;
    std::vector<int> szamuk;
    biral_vettek(adottak, szamuk);
    dokiro ki;
    ki << ",\"proofs\":[";
    bool elso = true;
    for (feladvany& x : bizonyitva(b, bizonyitandok, adottak)) {
        ki << (elso ? "" : ",") << "{\"left\":";
        elso = false;
        szamok_ir(ki, x.cel.bal);
        ki << ",\"right\":";
        szamok_ir(ki, x.cel.jobb);
        ki << ",\"follows\":" << (x.p.kovetkezik ? "true" : "false") << ",\"closure\":";
        szamok_ir(ki, x.p.lezaras);
        if (!x.p.kovetkezik) {
            // The second tuple differs from the first outside the closure.
            ki << ",\"counterexample\":[[";
            for (int a = 0; a < ymax - 1; ++a) ki << (a ? "," : "") << 0;
            ki << "],[";
            for (int a = 0, j = 0; a < ymax - 1; ++a) {
                bool benne = j < (int)x.p.lezaras.size() && x.p.lezaras[(std::size_t)j] == a;
                if (benne) ++j;
                ki << (a ? "," : "") << (benne ? 0 : 1);
            }
            // Closes the second tuple, the pair and the object, so a goal that does not follow has
            // a counterexample and no lines.
            ki << "]]}";
            continue;
        }
        ki << ",\"lines\":[";
        for (std::size_t i = 0; i < x.p.sorok.size(); ++i) {
            const bizonyitas_sor& l = x.p.sorok[i];
            ki << (i ? "," : "") << "{\"left\":";
            szamok_ir(ki, l.f.bal);
            ki << ",\"right\":";
            szamok_ir(ki, l.f.jobb);
            ki << ",\"rule\":\"" << bizonyitek_szabaly(l.szabaly) << "\",\"premises\":[";
            for (std::size_t j = 0; j < l.hivatkozas.size(); ++j) ki << (j ? "," : "") << l.hivatkozas[j] + 1;
            ki << ']';
            // Only a given line has adott at 0 or above. It is an index into adottak, which leaves
            // some dependencies out, so szamuk turns it back: with szamuk {0, 2}, adott 1 is
            // written as dependency 3.
            if (l.adott >= 0) ki << ",\"dependency\":" << szamuk[(std::size_t)l.adott] + 1;
            ki << '}';
        }
        ki << "]}";
    }
    ki << ']';
    return ki.puffer;
}
