// The keys and normal forms as the console shows them.

#include "driver/formak.h"

#include <algorithm>

#include "driver/bizonyitek.h"
#include "driver/mutat.h"
#include "driver/szoveg.h"
#include "driver/veszteseg.h"
#include "model/fuggoseg.h"
#include "model/tabla.h"

namespace {

// Here a is the schema's own attribute number; g.oszlop turns it into the number that szoveg_nev
// knows. The helpers below all name attributes through this mapping, so a table column must not be
// passed in directly.
std::string nev(const helyi& g, int a) { return szoveg_nev(g.oszlop[(std::size_t)a]); }

std::string neveik(const helyi& g, const halmaz& x) {
    return szoveg_felsorol(x, [&](int a) { return nev(g, a); });
}

// The braces keep the commas inside a key apart from those between keys.
std::string kulcs_szo(const helyi& g, const halmaz& x) { return "{" + neveik(g, x) + "}"; }

std::string fugg_szo(const helyi& g, const halmaz& x, int a) { return neveik(g, x) + " -> " + nev(g, a); }

// Separates three outcomes: no key found within the budget, a complete list, and a list cut short
// by the budget.
void kulcsok_ir(std::ostream& konzol, const sema& s) {
    const kulcsok& k = s.kulcs;
    std::size_t db = k.lista.size(), mutat = std::min(db, formak_legfeljebb);
    // Every schema has at least one key, so an empty list can only mean that the search did not
    // finish.
    if (db == 0) {
        konzol << "  keys: " << formak_nem_dontott() << '\n';
        return;
    }
    std::string lista;
    for (std::size_t i = 0; i < mutat; ++i) lista += (i ? ", " : "") + kulcs_szo(s.g, k.lista[i]);
    // Complete with 25 keys, the line reads "keys (25, the first 20 shown)"; incomplete with 7, it
    // reads "keys (7 found, the first 7 shown; the others not decided...)".
    if (k.teljes && db == mutat) konzol << "  keys: " << lista << '\n';
    else if (k.teljes) konzol << "  keys (" << db << ", the first " << mutat << " shown): " << lista << '\n';
    else
        konzol << "  keys (" << db << " found, the first " << mutat << " shown; the others " << formak_nem_dontott() << "): " << lista
               << '\n';
}

void forma_ir(std::ostream& konzol, const sema& s) {
    const normalforma& nf = s.nf;
    konzol << "  normal form: ";
    if (nf.szint == 0) {
        konzol << formak_nem_dontott() << '\n';
        return;
    }
    konzol << formak_nev(nf);
    if (nf.szint == 4) {
        konzol << '\n';
        return;
    }
    // Indexed by the level reached, so level 2 gives "3NF". Levels 0 and 4 have returned above; 4
    // would read past the end.
    static const char* const kovetkezo[] = {"", "2NF", "3NF", "BCNF"};
    konzol << ", not " << kovetkezo[nf.szint] << ": " << formak_miert(s) << '\n';
}

// g.bal and g.jobb run in parallel, with a single attribute on each right side, so what was given
// as A -> B,C can only appear here as separate lines.
void fedes_ir(std::ostream& konzol, const helyi& g, const char* behuz) {
    for (std::size_t d = 0; d < g.jobb.size(); ++d) konzol << behuz << fugg_szo(g, g.bal[(int)d], g.jobb[d]) << '\n';
}

// How each key shown was found.
void eredet_ir(std::ostream& konzol, const sema& s) {
    const kulcsok& k = s.kulcs;
    if (k.lista.empty()) return;
    // Keys found by trying every set have no individual origin to tell, so this must come before
    // k.eredet is read.
    if (s.mind) {
        konzol << "  its keys: found by trying every set of its attributes, as the quicker way needed more than the budget\n";
        return;
    }
    konzol << "  how its keys were found:\n";
    for (std::size_t i = 0; i < std::min(k.lista.size(), formak_legfeljebb); ++i) {
        // eredet is read at the same index as lista: reordering one without the other would credit
        // keys to the wrong origin.
        const kulcs_eredet& e = k.eredet[i];
        konzol << "    " << kulcs_szo(s.g, k.lista[i]) << ": ";
        if (e.mod == kulcs_mod::mindben)
            konzol << "no dependency gives these, and they give every other attribute, so every key holds them: the only key\n";
        else if (e.mod == kulcs_mod::szukit)
            konzol << "the attributes that no dependency gives (" << (k.mindben.empty() ? "none" : neveik(s.g, k.mindben))
                   << "), with those that some left side holds and they do not give, less each one that is not needed\n";
        else
            konzol << "from key " << kulcs_szo(s.g, k.lista[(std::size_t)e.kulcs]) << " and "
                   << fugg_szo(s.g, s.g.bal[e.fugg], s.g.jobb[(std::size_t)e.fugg]) << ": its left side with the key less "
                   << nev(s.g, s.g.jobb[(std::size_t)e.fugg]) << ", less what the core gives and each attribute that is not needed\n";
    }
}

}  // namespace

void formak_kimaradt(std::vector<int>& kihagyott, std::vector<int>& csonka) {
    kihagyott.clear();
    csonka.clear();
    for (int k = 0; k < fuggszam; ++k) {
        oldal x = baltomb[k], y = jobbtomb[k];
        // The left side is tested first, so a dependency with unknown names on both sides is
        // counted only as left out. If no subschema holds Z, A,Z -> B goes to kihagyott and A ->
        // B,Z to csonka.
        if (fuggoseg_kivul(x)) kihagyott.push_back(k);
        else if (fuggoseg_kivul(y)) csonka.push_back(k);
    }
}

std::string formak_nem_dontott() { return "not decided: more than " + std::to_string(helyi_keret_lezarasok) + " closures"; }

std::string formak_miert(const sema& s) {
    const normalforma& nf = s.nf;
    // Built before the switch, so levels 0 and 4, which have no breaking dependency to name, must
    // skip fugg_szo here.
    std::string ki = nf.szint == 0 || nf.szint == 4 ? std::string() : fugg_szo(s.g, nf.bal, nf.jobb) + ": ";
    switch (nf.ok) {
        case normalforma_ok::nincs: return std::string();
        case normalforma_ok::nem_kulcsfelett: return ki + neveik(s.g, nf.bal) + " is not a superkey";
        case normalforma_ok::nem_prim: return ki + nev(s.g, nf.jobb) + " is not prime";
        // nf.kulcs indexes the full list of keys, so the key named may be one that the console's
        // list, cut at formak_legfeljebb, does not show.
        case normalforma_ok::kulcs_resze: return ki + neveik(s.g, nf.bal) + " is part of key " + kulcs_szo(s.g, s.kulcs.lista[(std::size_t)nf.kulcs]);
    }
    return std::string();
}

// Names no attributes, unlike formak_miert, so the words stay the same for every schema.
const char* formak_ok(normalforma_ok ok) {
    switch (ok) {
        case normalforma_ok::nincs: return "";
        case normalforma_ok::nem_kulcsfelett: return "left side is not a superkey";
        case normalforma_ok::nem_prim: return "right side is not prime";
        case normalforma_ok::kulcs_resze: return "left side is part of a key";
    }
    return "";
}

const char* formak_nev(const normalforma& nf) {
    static const char* const nevei[] = {"", "1NF", "2NF", "3NF", "BCNF"};
    return nevei[nf.szint];
}

void formak_ir(std::ostream& konzol, bool magyaraz, std::vector<sema>* semak, std::size_t hany, bool egesz, bool levezet) {
    // Slot 0 is reserved now for the whole schema, which is examined last; subschema i then lands
    // at index i. Without egesz the slot stays a default sema.
    if (semak) semak->assign(1, sema());
    konzol << "\nnormal forms: each subschema under the dependencies that hold on it" << (egesz ? ", then the whole schema\n" : "\n");
    std::vector<int> kihagyott, csonka;
    formak_kimaradt(kihagyott, csonka);
    veszteseg_kimaradt_ir(konzol, "  ", kihagyott, csonka);
    sema s;
    vetulet_tar t;
    for (int sor = 1; sor < xmax; ++sor) {
        sema_vizsgal(t, sor, s);
        // From the table, as the schema examined is empty when its own dependencies were not found.
        std::string sora = szoveg_nevek(tabla.sorok[sor]);
        konzol << "subschema " << sor << ": " << sora << '\n';
        if (magyaraz) {
            // The failed states are tested before the empty cover: an unfinished search may leave
            // g.jobb empty too, and would otherwise be reported as having only trivial
            // dependencies.
            if (!s.fedes) konzol << "  its own dependencies: " << formak_nem_dontott() << '\n';
            else if (!s.minimalis) konzol << "  its own dependencies, a minimal cover of those that hold on it: " << formak_nem_dontott() << '\n';
            else if (s.g.jobb.empty()) konzol << "  its own dependencies: none, only the trivial ones hold on it\n";
            else {
                konzol << "  its own dependencies, a minimal cover of those that hold on it: what it can check by itself\n";
                fedes_ir(konzol, s.g, "    ");
            }
        }
        kulcsok_ir(konzol, s);
        if (magyaraz) eredet_ir(konzol, s);
        forma_ir(konzol, s);
        // Derivations need the dependencies, their minimal cover and the keys all complete;
        // otherwise they are left out without a message, as the lines above already say what was
        // not decided.
        if (levezet && s.fedes && s.minimalis && s.kulcs.teljes) bizonyitek_sema(konzol, s);
        // With hany 2 and four subschemas, semak ends with three entries; the other two are still
        // examined and printed.
        if (semak && (std::size_t)sor <= hany) semak->push_back(s);
    }
    if (!egesz) {
        konzol.flush();
        return;
    }
    // Row 0 asks for the whole schema; the table's subschemas start at row 1.
    sema_vizsgal(t, 0, s);
    if (semak) (*semak)[0] = s;
    halmaz mind;
    // A schema's attributes are numbered from 0 to k - 1, so this set is all of them, ready for
    // neveik.
    for (int a = 0; a < s.g.k; ++a) mind.push_back(a);
    konzol << "the whole schema: " << (mind.empty() ? "no attributes" : neveik(s.g, mind)) << '\n';
    kulcsok_ir(konzol, s);
    if (magyaraz) eredet_ir(konzol, s);
    forma_ir(konzol, s);
    if (levezet && s.fedes && s.minimalis && s.kulcs.teljes) bizonyitek_sema(konzol, s);
    if (!s.minimalis) konzol << "a minimal cover of the dependencies: " << formak_nem_dontott() << '\n';
    else if (s.g.jobb.empty()) konzol << "a minimal cover of the dependencies: none, as every dependency taken is trivial\n";
    else {
        konzol << "a minimal cover of the dependencies (one of those there may be):\n";
        fedes_ir(konzol, s.g, "  ");
    }
    konzol.flush();
}
