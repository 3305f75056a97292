// The claims about a schema's sets judged: its keys, a closure, a minimal cover; and an answer's
// words made into attributes.

#include <algorithm>
#include <set>
#include <utility>

#include "driver/biral_belso.h"
#include "driver/formak.h"
#include "driver/mutat.h"

namespace {

// How many of the keys a claim misses are named; the others are counted.
constexpr std::size_t kimaradt_legfeljebb = 5;

// The closure of x under s's dependencies, in ki; returns whether it holds them all.
bool lezarva(helyi& g, const halmaz& x, halmaz& ki) {
    std::vector<int> z;
    helyi_lezar(g, x, z);
    ki.clear();
    for (int a : z)
        if (a < g.k) ki.push_back(a);
    std::sort(ki.begin(), ki.end());
    return (int)ki.size() == g.k;
}

// The attributes of x that y lacks.
halmaz hianya(const halmaz& x, const halmaz& y) {
    halmaz ki;
    std::set_difference(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(ki));
    return ki;
}

// Returns the names of x, without braces: "A, B".
std::string felsorol(const biral_alap& b, const sema& s, const halmaz& x) {
    std::string ki = biral_halmaz(b, s, x);
    return ki.substr(1, ki.size() - 2);
}

// Makes the words of a set into s's attributes; says why not in ok.
bool helyire(const biral_alap& b, const sema& s, int sema, const valasz_lista& l, halmaz& ki, std::vector<std::string>& ok) {
    std::vector<int> oszlopok;
    std::string hiba;
    if (biral_oszlopok(b, l, oszlopok, hiba) && biral_helyi(b, s, biral_semanev(sema), oszlopok, ki, hiba)) return true;
    ok.push_back(hiba);
    return false;
}

// A dependency of one right attribute, as claimed.
struct allitott_fugg {
    halmaz bal;
    int jobb;
};

}  // namespace

biralat biral_kulcsok(const allitas& a, const biral_alap& b, const sema& s) {
    if (!s.fedes || !s.kulcs.teljes) return biral_nem(formak_nem_dontott());
    helyi g = s.g;
    helyi_keret(g);
    std::vector<std::string> ok;
    std::vector<halmaz> talalt;
    for (const valasz_lista& l : a.halmazok) {
        if (helyi_tullep(g)) return biral_nem(formak_nem_dontott());
        halmaz x, z;
        if (!helyire(b, s, a.sema, l, x, ok)) continue;
        if (!lezarva(g, x, z)) {
            halmaz mind;
            for (int c = 0; c < g.k; ++c) mind.push_back(c);
            ok.push_back(biral_halmaz(b, s, x) + " is no key: its closure " + biral_halmaz(b, s, z) + " lacks " + felsorol(b, s, hianya(mind, z)));
            continue;
        }
        halmaz kulcs = x;
        helyi_szukit(g, kulcs, -1, 0, false, [](const halmaz&, std::size_t) { return false; });
        if (kulcs.size() < x.size()) {
            ok.push_back(biral_halmaz(b, s, x) + " is a superkey but not minimal: " + biral_halmaz(b, s, kulcs) + " is a key");
            continue;
        }
        talalt.push_back(x);
    }
    if (helyi_tullep(g)) return biral_nem(formak_nem_dontott());
    std::sort(talalt.begin(), talalt.end());
    std::size_t kimaradt = 0;
    for (const halmaz& k : s.kulcs.lista) {
        if (std::binary_search(talalt.begin(), talalt.end(), k)) continue;
        if (++kimaradt <= kimaradt_legfeljebb) ok.push_back("misses the key " + biral_halmaz(b, s, k));
    }
    if (kimaradt > kimaradt_legfeljebb) ok.push_back("misses " + std::to_string(kimaradt - kimaradt_legfeljebb) + " other keys");
    return biral_okokbol(ok);
}

biralat biral_lezaras(const allitas& a, const biral_alap& b) {
    const sema& s = b.semak[0];
    std::vector<std::string> ok;
    halmaz x, y, z;
    if (!helyire(b, s, 0, a.halmazok[0], x, ok) || !helyire(b, s, 0, a.halmazok[1], y, ok)) return biral_okokbol(ok);
    if (!s.fedes) return biral_nem(formak_nem_dontott());
    helyi g = s.g;
    lezarva(g, x, z);
    halmaz nincs = hianya(z, y), tobb = hianya(y, z);
    if (nincs.empty() && tobb.empty()) return biral_okokbol({});
    std::string miert = "the closure of " + biral_halmaz(b, s, x) + " is " + biral_halmaz(b, s, z);
    if (!nincs.empty()) miert += ": it lacks " + felsorol(b, s, nincs);
    if (!tobb.empty()) miert += std::string(nincs.empty() ? ": " : "; ") + felsorol(b, s, tobb) + (tobb.size() == 1 ? " is" : " are") + " not in it";
    return biral_okokbol({miert});
}

biralat biral_fedes(const allitas& a, const biral_alap& b, const sema& s) {
    if (!s.fedes) return biral_nem(formak_nem_dontott());
    std::vector<std::string> ok;
    std::vector<allitott_fugg> fuggok;
    std::vector<std::string> minimum;
    std::set<std::pair<halmaz, int>> lattam;
    for (const valasz_fugg& f : a.fuggok) {
        halmaz x, y;
        if (!helyire(b, s, a.sema, f.bal, x, ok) || !helyire(b, s, a.sema, f.jobb, y, ok)) continue;
        for (int c : y) {
            if (std::binary_search(x.begin(), x.end(), c)) minimum.push_back(biral_fugg(b, s, x, c) + " is trivial");
            // A set of dependencies: one written twice is one.
            else if (lattam.insert({x, c}).second)
                fuggok.push_back({x, c});
        }
    }
    if (!ok.empty()) return biral_okokbol(ok);
    helyi g = s.g, h;
    h.k = h.u = g.k;
    h.oszlop = g.oszlop;
    for (const allitott_fugg& f : fuggok) helyi_fugg(h, f.bal, f.jobb);
    helyi_index(h);
    helyi_keret(g);
    halmaz z;
    std::vector<int> ki;
    // What it claims holds: each of its dependencies follows from the exercise's.
    auto tul = [&] { return helyi_tullep(g) || helyi_tullep(h); };
    for (const allitott_fugg& f : fuggok) {
        if (tul()) return biral_nem(formak_nem_dontott());
        lezarva(g, f.bal, z);
        if (!std::binary_search(z.begin(), z.end(), f.jobb))
            ok.push_back(biral_fugg(b, s, f.bal, f.jobb) + " does not hold: the closure of " + biral_halmaz(b, s, f.bal) + " is " + biral_halmaz(b, s, z));
    }
    // And it gives all that holds: each of the exercise's dependencies follows from it.
    for (std::size_t d = 0; d < g.jobb.size(); ++d) {
        if (tul()) return biral_nem(formak_nem_dontott());
        halmaz x(g.bal[(int)d].begin(), g.bal[(int)d].end());
        lezarva(h, x, z);
        if (!std::binary_search(z.begin(), z.end(), g.jobb[d]))
            ok.push_back(biral_fugg(b, s, x, g.jobb[d]) + " does not follow from it (the closure of " + biral_halmaz(b, s, x) + " under it is " +
                         biral_halmaz(b, s, z) + ")");
    }
    // Minimal: no dependency follows from the others, no left attribute can go.
    for (std::size_t d = 0; d < fuggok.size(); ++d) {
        const allitott_fugg& f = fuggok[d];
        if (tul()) return biral_nem(formak_nem_dontott());
        helyi_lezar(h, f.bal, ki, (int)d, f.jobb);
        if (helyi_benne(h, f.jobb)) {
            minimum.push_back(biral_fugg(b, s, f.bal, f.jobb) + " follows from the others");
            continue;
        }
        for (std::size_t i = 0; i < f.bal.size() && f.bal.size() > 1; ++i) {
            halmaz x = f.bal;
            x.erase(x.begin() + (long)i);
            helyi_lezar(h, x, ki, -1, f.jobb);
            if (helyi_benne(h, f.jobb)) {
                minimum.push_back(biral_fugg(b, s, f.bal, f.jobb) + " holds without " + mutat_szo(b.nevek[(std::size_t)g.oszlop[(std::size_t)f.bal[i]]]));
                break;
            }
        }
    }
    if (tul()) return biral_nem(formak_nem_dontott());
    for (const std::string& m : minimum) ok.push_back("not minimal: " + m);
    return biral_okokbol(ok);
}
