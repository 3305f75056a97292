// What the console shows of a decomposition made: where each subschema comes from, and with
// --explain every step, in the form a homework answer takes.

#include <algorithm>
#include <iterator>
#include <string>

#include "driver/bontas.h"
#include "driver/formak.h"
#include "driver/mutat.h"
#include "driver/szoveg.h"
#include "model/tabla.h"

namespace {

// The whole schema's attribute a is the input's column a + 1.
std::string nevei(const halmaz& x) {
    // An empty set is written as a word, so a dependency with an empty left side still shows
    // something before its arrow. Without the + 1 each attribute would take the name of the column
    // before its own.
    return x.empty() ? std::string("none") : szoveg_felsorol(x, [](int a) { return szoveg_nev(a + 1); });
}

std::string fugg(const halmaz& x, const halmaz& y) { return nevei(x) + " -> " + nevei(y); }

std::string attr_nev(int a) { return szoveg_nev(a + 1); }

// Retells the recorded steps in their order instead of computing the cover again, then lists what
// was left after them.
void fedes_ir(std::ostream& konzol, const felbontas& f) {
    konzol << "the minimal cover, from the dependencies read, one right attribute each:\n";
    if (f.fedes_lepesek.empty()) konzol << "  each left side is minimal, and no dependency is implied by the others\n";
    for (const fedes_lepes& l : f.fedes_lepesek) {
        konzol << "  " << fugg(l.bal, {l.jobb}) << ": ";
        halmaz marad;
        // Collects what stays of the left side: 0, 1, 2 with 1 dropped gives 0, 2. The binary
        // search needs the dropped attributes in increasing order.
        for (int a : l.bal)
            if (!std::binary_search(l.elhagyott.begin(), l.elhagyott.end(), a)) marad.push_back(a);
        // A step with attributes dropped from the left side shortens its dependency; one with none
        // removes a whole dependency, either as a repeat of an earlier one or as implied by the
        // others.
        if (!l.elhagyott.empty())
            konzol << nevei(l.elhagyott) << " dropped from its left side, as the closure of " << nevei(marad) << " holds " << attr_nev(l.jobb)
                   << '\n';
        else if (l.ujra) konzol << "what " << fugg(l.volt, {l.jobb}) << " became: dropped, as it is one before it again\n";
        else konzol << "dropped, as the others imply it: the closure of its left side under them holds " << attr_nev(l.jobb) << '\n';
    }
    konzol << "the cover:" << (f.fedes.jobb.empty() ? " none, as every dependency taken is trivial\n" : "\n");
    for (std::size_t d = 0; d < f.fedes.jobb.size(); ++d) {
        oldal x = f.fedes.bal[(int)d];
        konzol << "  " << fugg(halmaz(x.begin(), x.end()), {f.fedes.jobb[d]}) << '\n';
    }
}

void csoportok_ir(std::ostream& konzol, const felbontas& f) {
    if (f.csoportok.empty()) return;
    konzol << "its groups, the dependencies of one left side X -> Y, each the subschema X, Y:\n";
    for (const felbontas_csoport& cs : f.csoportok) {
        konzol << "  " << fugg(cs.bal, cs.jobb) << ": ";
        // A negative benne marks a group that has a subschema of its own. Otherwise benne is the
        // index of another group, and the subschema's number is read through that group's resz.
        // Indexes count from 0 and the console from 1, so resz 2 shows as subschema 3.
        if (cs.benne < 0) konzol << "subschema " << cs.resz + 1 << '\n';
        else konzol << "dropped, as subschema " << f.csoportok[(std::size_t)cs.benne].resz + 1 << " holds its attributes\n";
    }
}

void kulcs_ir(std::ostream& konzol, const felbontas& f) {
    const felbontas_kulcs& k = f.kulcs;
    konzol << "a key of the schema: {" << nevei(k.kulcs) << "}: the attributes that no dependency gives (" << nevei(k.mindben) << "),\n"
           << "  then each that their closure lacked, in order (" << nevei(k.hozzavett) << "), less each added one that the others give ("
           << nevei(k.elhagyott) << ")\n";
    // This resz is the index of a group, not of a subschema, so it takes a second step through
    // csoportok to reach the number shown. A negative one means that no subschema holds a key.
    if (k.resz >= 0)
        konzol << "subschema " << f.csoportok[(std::size_t)k.resz].resz + 1
               << " holds a key of the schema, as its closure holds every attribute: no key is added\n";
    else konzol << "no subschema holds a key of the schema, as none has a closure that holds every attribute: the key is added\n";
}

const char* mod_szo(vagas_mod m) {
    switch (m) {
        case vagas_mod::bemenet: return "found among the dependencies read";
        case vagas_mod::vetulet: return "found in a cover of the dependencies that hold on it";
        case vagas_mod::tsou_fischer: return "found by Tsou and Fischer's test";
    }
    // Reached only by a value that is none of the cases above; it keeps every path returning a
    // string that can be printed.
    return "";
}

void vagas_ir(std::ostream& konzol, const felbontas_vagas& v, std::size_t i, const halmaz& sema, const halmaz& egyik, const halmaz& masik,
              const halmaz& jobb) {
    konzol << "split " << i + 1 << ": " << nevei(sema) << ", by " << fugg(v.bal, jobb) << ", " << mod_szo(v.mod) << '\n';
    // The two branches justify the split differently: this one by the last attribute pair v.a and
    // v.b, the other by a closure that falls short of the schema being split.
    if (v.mod == vagas_mod::tsou_fischer) {
        konzol << "  its own dependencies (or, for the rest of such a split, those of what it was the rest of) were not found within "
               << helyi_keret_lezarasok << " closures,\n  so it is asked for two attributes a and b with a in the closure of the others less b.\n"
               << "  While there are such, it shrinks to what a derivation of a rests on, with a: the last pair was " << attr_nev(v.a)
               << " and " << attr_nev(v.b) << ", and " << nevei(egyik) << " has none, so it is in BCNF, and " << fugg(v.bal, jobb)
               << " holds\n";
    } else {
        konzol << "  the closure of " << nevei(v.bal) << " holds " << nevei(egyik) << " of it, not every attribute: " << nevei(v.bal)
               << " is no superkey of it\n";
    }
    konzol << "  into " << nevei(egyik) << " and " << nevei(masik) << '\n';
}

// Finishes the line that bontas_ir began with the subschema's number and attributes, so each path
// has to write the line feed. The origin decides which index is read: csoport for a group, vagas
// for a split, and neither for the other two.
void eredet_ir(std::ostream& konzol, const felbontas& f, const felbontas_resz& r) {
    switch (r.eredet) {
        case resz_eredet::csoport: {
            const felbontas_csoport& cs = f.csoportok[(std::size_t)r.csoport];
            konzol << "from the cover's " << fugg(cs.bal, cs.jobb) << '\n';
            return;
        }
        case resz_eredet::kulcs: konzol << "a key of the schema, added as no subschema holds one\n"; return;
        case resz_eredet::egesz: konzol << "the whole schema, in BCNF as it is\n"; return;
        case resz_eredet::vagas: break;
    }
    // The rest's line names the left side alone: what it loses is the part's, and may be large.
    const felbontas_vagas& v = f.vagasok[(std::size_t)r.vagas];
    halmaz jobb;
    // The right side is the part's attributes less the left side: 0, 1, 3 with left side 0 gives
    // 1, 3. Both ranges must be in the same increasing order for the difference to be right.
    std::set_difference(r.attr.begin(), r.attr.end(), v.bal.begin(), v.bal.end(), std::back_inserter(jobb));
    if (r.resze) konzol << "the part of split " << r.vagas + 1 << ", by " << fugg(v.bal, jobb) << ", " << mod_szo(v.mod) << '\n';
    else konzol << "the rest of split " << r.vagas + 1 << ", less what " << nevei(v.bal) << " gives beyond itself\n";
}

}  // namespace

// The explanation depends on the method: a 3NF synthesis is told by cover, groups and key, a BCNF
// decomposition split by split. The subschemas and the closing line are written with or without
// it.
void bontas_ir(std::ostream& konzol, const felbontas& f, const helyi& h, bool magyaraz, const std::string& nev) {
    konzol << '\n'
           << (f.bcnf ? "decomposition into BCNF, by lossless splits\n" : "decomposition into 3NF, by synthesis from a minimal cover\n");
    halmaz mind;
    for (int a = 0; a < h.k; ++a) mind.push_back(a);
    konzol << "the schema: ";
    // xmax is one more than the number of the input's subschemas: 3 means two of them. With one or
    // none the phrase is left out.
    if (xmax > 2) konzol << "every attribute of the input's " << xmax - 1 << " subschemas: ";
    konzol << (mind.empty() ? "no attributes" : nevei(mind)) << '\n';
    if (magyaraz && !f.bcnf) {
        fedes_ir(konzol, f);
        csoportok_ir(konzol, f);
        kulcs_ir(konzol, f);
    }
    if (magyaraz && f.bcnf) {
        if (f.vagasok.empty()) konzol << "no dependency breaks BCNF on it\n";
        // The sets of each split are handed to the callback rather than read from the stored
        // split; i ties them to the entry of f.vagasok that holds the left side and how it was
        // found.
        felbontas_vagasonkent(f, h.k, [&](std::size_t i, const halmaz& sema, const halmaz& egyik, const halmaz& masik, const halmaz& jobb) {
            vagas_ir(konzol, f.vagasok[i], i, sema, egyik, masik, jobb);
        });
    }
    for (std::size_t i = 0; i < f.reszek.size(); ++i) {
        konzol << "subschema " << i + 1 << ": " << nevei(f.reszek[i].attr) << ": ";
        eredet_ir(konzol, f, f.reszek[i]);
    }
    konzol << "written to '" << mutat_nev(nev) << "' as an input, and checked as one:\n";
}
