// The decomposition made, in the document.

#include "driver/bontas_dok.h"

#include <algorithm>

#include "driver/dokiro.h"

namespace {

// Writes the file's numbers of the whole schema's attributes x.
void szamok(dokiro& ki, const std::vector<int>& oszlop, const halmaz& x) {
    std::vector<int> szamai;
    for (int a : x) szamai.push_back(oszlop[(std::size_t)a]);
    // Numbers follow first mention in the file, so attributes in ascending order can give numbers
    // out of order: with oszlop {3,1,2}, x holding 0 and 1 gives 3,1, written as 1,3.
    std::sort(szamai.begin(), szamai.end());
    dokiro_szamok(ki, szamai);
}

// Writes the steps of a 3NF synthesis as bare members: the caller has opened the object around
// them and closes it.
void fedes_dok(dokiro& ki, const std::vector<int>& o, const felbontas& fb) {
    ki << "\"cover_steps\":[";
    for (std::size_t i = 0; i < fb.fedes_lepesek.size(); ++i) {
        const fedes_lepes& l = fb.fedes_lepesek[i];
        ki << (i ? "," : "") << "{\"left\":";
        szamok(ki, o, l.bal);
        ki << ",\"right\":" << o[(std::size_t)l.jobb];
        // A step that names attributes left out shortened the left side; with none, the whole
        // dependency went, and ujra tells a repeat from one the others imply.
        if (!l.elhagyott.empty()) {
            ki << ",\"dropped_from_left\":";
            szamok(ki, o, l.elhagyott);
        } else {
            ki << ",\"dropped\":" << (l.ujra ? "\"repeated\"" : "\"implied\"");
        }
        ki << '}';
    }
    ki << "],\"cover\":[";
    for (std::size_t d = 0; d < fb.fedes.jobb.size(); ++d) {
        oldal x = fb.fedes.bal[(int)d];
        ki << (d ? "," : "") << "{\"left\":";
        szamok(ki, o, halmaz(x.begin(), x.end()));
        ki << ",\"right\":" << o[(std::size_t)fb.fedes.jobb[d]] << '}';
    }
    ki << "],\"groups\":[";
    for (std::size_t i = 0; i < fb.csoportok.size(); ++i) {
        const felbontas_csoport& cs = fb.csoportok[i];
        ki << (i ? "," : "") << "{\"left\":";
        szamok(ki, o, cs.bal);
        ki << ",\"right\":";
        szamok(ki, o, cs.jobb);
        // benne is an index into csoportok, not a subschema, so a held group takes its number from
        // its holder: benne 0 with that group's resz 2 writes 3. Only one hop is followed, so the
        // holder needs a resz of its own.
        if (cs.benne < 0) ki << ",\"subschema\":" << cs.resz + 1;
        else ki << ",\"held_by_subschema\":" << fb.csoportok[(std::size_t)cs.benne].resz + 1;
        ki << '}';
    }
    const felbontas_kulcs& k = fb.kulcs;
    ki << "],\"key\":{\"attributes\":";
    szamok(ki, o, k.kulcs);
    ki << ",\"given_by_no_dependency\":";
    szamok(ki, o, k.mindben);
    ki << ",\"added\":";
    szamok(ki, o, k.hozzavett);
    ki << ",\"dropped\":";
    szamok(ki, o, k.elhagyott);
    ki << ",\"held_by_subschema\":";
    // resz here indexes the groups, unlike a group's own resz, hence the second lookup; a negative
    // one writes null.
    if (k.resz >= 0) ki << fb.csoportok[(std::size_t)k.resz].resz + 1;
    else ki << "null";
    ki << '}';
}

const char* mod_nev(vagas_mod m) {
    switch (m) {
        case vagas_mod::bemenet: return "dependency_read";
        case vagas_mod::vetulet: return "projection_cover";
        case vagas_mod::tsou_fischer: return "tsou_fischer";
    }
    return "";
}

// Takes the right side from the callback, as k attributes are split again in turn; the commas come
// out right only if split 0 is visited first.
void vagasok_dok(dokiro& ki, const std::vector<int>& o, const felbontas& fb, int k) {
    ki << "\"splits\":[";
    felbontas_vagasonkent(fb, k, [&](std::size_t i, const halmaz&, const halmaz&, const halmaz&, const halmaz& jobb) {
        const felbontas_vagas& v = fb.vagasok[i];
        ki << (i ? "," : "") << "{\"number\":" << (int)i + 1 << ",\"of\":";
        // Splits count from 1 in the document: szulo 0 with resze set gives split 1, part
        // "closure".
        if (v.szulo < 0) ki << "null";
        else ki << "{\"split\":" << v.szulo + 1 << ",\"part\":" << (v.resze ? "\"closure\"" : "\"rest\"") << '}';
        ki << ",\"left\":";
        szamok(ki, o, v.bal);
        ki << ",\"right\":";
        szamok(ki, o, jobb);
        ki << ",\"found_by\":\"" << mod_nev(v.mod) << "\"}";
    });
    ki << ']';
}

// Which index of r is read depends on eredet: csoport for a group, vagas for a split, neither for
// the other two kinds.
void eredet_dok(dokiro& ki, const std::vector<int>& o, const felbontas& fb, const felbontas_resz& r) {
    ki << "{\"kind\":";
    switch (r.eredet) {
        case resz_eredet::csoport: {
            const felbontas_csoport& cs = fb.csoportok[(std::size_t)r.csoport];
            ki << "\"group\",\"left\":";
            szamok(ki, o, cs.bal);
            ki << ",\"right\":";
            szamok(ki, o, cs.jobb);
            break;
        }
        case resz_eredet::kulcs: ki << "\"key\""; break;
        case resz_eredet::egesz: ki << "\"whole\""; break;
        case resz_eredet::vagas:
            ki << "\"split\",\"split\":" << r.vagas + 1 << ",\"part\":"
               << (r.resze ? "\"closure\"" : "\"rest\"");
            break;
    }
    ki << '}';
}

}  // namespace

// The text starts with a comma and closes only what it opens, because bontas_fut puts it before
// the last brace of a finished document.
std::string bontas_dok(const felbontas& fb, const std::vector<int>& o) {
    dokiro ki;
    ki << ",\"decomposition\":{\"method\":\"" << (fb.bcnf ? "bcnf" : "3nf") << "\",\"subschemas\":[";
    for (std::size_t i = 0; i < fb.reszek.size(); ++i) {
        // In the order the console lists them, the input's; the file numbers them its own way.
        ki << (i ? "," : "") << "{\"number\":" << (int)i + 1 << ",\"attributes\":";
        // Kept out of szamok, which would sort: numbers 2,1 stay 2,1 here.
        std::vector<int> sorrendben;
        for (int a : fb.reszek[i].attr) sorrendben.push_back(o[(std::size_t)a]);
        dokiro_szamok(ki, sorrendben);
        ki << ",\"origin\":";
        eredet_dok(ki, o, fb, fb.reszek[i]);
        ki << '}';
    }
    ki << "],\"steps\":{";
    if (fb.bcnf) vagasok_dok(ki, o, fb, (int)o.size());
    else fedes_dok(ki, o, fb);
    ki << "}}";
    // A member of a local is not moved by a plain return, so without std::move the text would be
    // copied.
    return std::move(ki.puffer);
}
