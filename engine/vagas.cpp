// vagas: the BCNF decomposition by lossless splits, each found the cheapest way that answers.

#include <algorithm>
#include <iterator>

#include "engine/felbontas.h"
#include "engine/vetulet.h"

namespace {

// A subschema waiting to be looked at, or done.
struct varo_resz {
    halmaz attr;
    std::size_t kurzor = 0;  // the left sides read before this one do not break it (see elso_mod)
    int vagas = -1;          // the split that made it; -1: the whole schema
    bool kesz = false;       // in BCNF already, by Tsou and Fischer's test
};

// A violation found: bal -> (zart less bal), bal no superkey.
struct sertes {
    halmaz bal, zart;
    vagas_mod mod = vagas_mod::bemenet;
    int a = -1, b = -1;  // Tsou and Fischer's: the last pair
};

struct vago {
    helyi& h;
    felbontas& f;
    std::uint64_t lezarasok;
    vetulet_tar t;
    std::vector<char> benne;  // benne[a]: a is in the subschema at hand
    std::vector<int> ki;
};

// What the closure of x in h holds of the subschema at hand, increasing.
halmaz zartja(vago& v, const halmaz& x) {
    helyi_lezar(v.h, x, v.ki);
    halmaz z;
    for (int a : v.ki)
        if (a < v.h.k && v.benne[(std::size_t)a]) z.push_back(a);
    v.h.munka += v.ki.size();
    std::sort(z.begin(), z.end());
    return z;
}

// Whether x, of s's attributes, breaks s: its closure holds more of s than x and not all of s.
bool tor(vago& v, const halmaz& s, const halmaz& x, sertes& ki, vagas_mod mod) {
    halmaz z = zartja(v, x);
    if (z.size() == x.size() || z.size() == s.size()) return false;
    ki = {x, std::move(z), mod, -1, -1};
    return true;
}

// The first way: the left sides read that lie in s, from r.kurzor on. One that does not break s
// breaks none of its parts, so the parts go on from where s stopped.
bool elso_mod(vago& v, varo_resz& r, sertes& ki) {
    const helyi& h = v.h;
    for (; r.kurzor < h.jobb.size(); ++r.kurzor) {
        std::size_t d = r.kurzor;
        if (d > 0 && helyi_egyforma(h, d, d - 1)) continue;
        oldal x = h.bal[(int)d];
        v.h.munka += 1 + x.size();
        bool bent = std::all_of(x.begin(), x.end(), [&](int a) { return v.benne[(std::size_t)a] != 0; });
        if (bent && tor(v, r.attr, halmaz(x.begin(), x.end()), ki, vagas_mod::bemenet)) return true;
    }
    return false;
}

// The second way: a cover of the dependencies that hold on s, each left side tested by a closure
// of s's own part, all within the budget. Sets dontott to whether it answered within it.
bool masodik_mod(vago& v, const varo_resz& r, sertes& ki, bool& dontott) {
    lista oszlopok;
    for (int a : r.attr) oszlopok.push_back(v.h.oszlop[(std::size_t)a]);
    helyi p;
    vetulet_halmazra(v.t, p, oszlopok);
    helyi_keret(p, v.lezarasok);
    std::vector<vetulet_fugg> sajat;
    if (p.u == p.k)
        for (std::size_t d = 0; d < p.jobb.size(); ++d) sajat.push_back({halmaz(p.bal[(int)d].begin(), p.bal[(int)d].end()), p.jobb[d]});
    dontott = p.u == p.k || vetulet_fedes(p, sajat);
    bool van = false;
    for (std::size_t i = 0; dontott && !van && i < sajat.size(); ++i) {
        if (helyi_tullep(p)) dontott = false;
        else if (helyi_lezar(p, sajat[i].first, v.ki) < p.k) {
            // p's own attribute j is r.attr[j]: both are in column order. The dependency holds,
            // so the closure holds more than its left side.
            ki = {{}, {}, vagas_mod::vetulet, -1, -1};
            for (int j : sajat[i].first) ki.bal.push_back(r.attr[(std::size_t)j]);
            for (int j : v.ki)
                if (j < p.k) ki.zart.push_back(r.attr[(std::size_t)j]);
            std::sort(ki.zart.begin(), ki.zart.end());
            van = true;
        }
    }
    v.h.munka += p.munka;
    return van;
}

// Two attributes a, b of y with a in the closure of y less a and b: Tsou and Fischer's test.
bool par(vago& v, const halmaz& y, int& a, int& b) {
    std::vector<int> ki;
    for (std::size_t i = 0; i < y.size(); ++i) {
        halmaz x = y;
        x.erase(x.begin() + (long)i);
        helyi_lezar(v.h, x, ki, -1, y[i]);
        if (!helyi_benne(v.h, y[i])) continue;
        for (std::size_t j = 0; j < x.size(); ++j) {
            halmaz z = x;
            z.erase(z.begin() + (long)j);
            helyi_lezar(v.h, z, ki, -1, y[i]);
            if (!helyi_benne(v.h, y[i])) continue;
            a = y[i];
            b = x[j];
            return true;
        }
    }
    return false;
}

// The third way: with no pair, s is in BCNF; else it shrinks, b by b, while a pair is left, and
// the last pair's a, with the rest of what is left, splits off.
bool harmadik_mod(vago& v, const varo_resz& r, sertes& ki) {
    v.f.tsou_fischer.push_back(r.attr.size());
    int a = -1, b = -1;
    if (!par(v, r.attr, a, b)) return false;
    halmaz y = r.attr;
    do {
        y.erase(std::find(y.begin(), y.end(), b));
        ki.a = a;
        ki.b = b;
    } while (par(v, y, a, b));
    ki.bal = y;
    ki.bal.erase(std::find(ki.bal.begin(), ki.bal.end(), ki.a));
    ki.zart = y;
    ki.mod = vagas_mod::tsou_fischer;
    return true;
}

// Looks for what breaks r, the three ways in turn. Returns false when r is in BCNF.
bool keres(vago& v, varo_resz& r, sertes& ki) {
    for (int a : r.attr) v.benne[(std::size_t)a] = 1;
    bool dontott = false;
    bool van = elso_mod(v, r, ki) || masodik_mod(v, r, ki, dontott) || (!dontott && harmadik_mod(v, r, ki));
    for (int a : r.attr) v.benne[(std::size_t)a] = 0;
    return van;
}

// Splits r by s: the split is noted, and its two parts take r's place.
void vag(vago& v, std::vector<varo_resz>& varok, std::size_t i, const sertes& s) {
    felbontas_vagas g;
    g.sema = varok[i].attr;
    g.bal = s.bal;
    std::set_difference(s.zart.begin(), s.zart.end(), s.bal.begin(), s.bal.end(), std::back_inserter(g.jobb));
    g.zart = s.zart;
    g.egyik = s.zart;
    std::set_difference(g.sema.begin(), g.sema.end(), g.jobb.begin(), g.jobb.end(), std::back_inserter(g.masik));
    g.mod = s.mod;
    g.a = s.a;
    g.b = s.b;
    int n = (int)v.f.vagasok.size();
    std::size_t kurzor = varok[i].kurzor;
    varo_resz egyik{g.egyik, kurzor, n, s.mod == vagas_mod::tsou_fischer};
    varo_resz masik{g.masik, kurzor, n, false};
    v.f.vagasok.push_back(std::move(g));
    varok[i] = std::move(egyik);
    varok.insert(varok.begin() + (long)i + 1, std::move(masik));
}

}  // namespace

void felbont_bcnf(helyi& h, felbontas& f, std::uint64_t lezarasok) {
    f = felbontas();
    f.bcnf = true;
    vago v{h, f, lezarasok, vetulet_tar(), std::vector<char>((std::size_t)h.k, 0), {}};
    std::vector<varo_resz> varok(1);
    for (int a = 0; a < h.k; ++a) varok[0].attr.push_back(a);
    h.munka += (std::uint64_t)h.k;
    for (std::size_t i = 0; i < varok.size();) {
        sertes s;
        // Two attributes are always in BCNF.
        if (varok[i].kesz || varok[i].attr.size() <= 2 || !keres(v, varok[i], s)) {
            ++i;
            continue;
        }
        vag(v, varok, i, s);
    }
    for (const varo_resz& r : varok)
        if (!r.attr.empty()) f.reszek.push_back({r.attr, r.vagas < 0 ? resz_eredet::egesz : resz_eredet::vagas, -1, r.vagas});
}

double felbont_bcnf_korlat(const helyi& h, const felbontas& f, std::uint64_t lezarasok) {
    double m = (double)h.meret, e = (double)h.bal.elemek.size(), d = (double)h.jobb.size();
    double nezett = 2.0 * (double)f.vagasok.size() + 1, tf = 0;
    for (std::size_t s : f.tsou_fischer) tf += ((double)s + 1) * ((double)s + 1) * ((double)s + 1) * 2 * m;
    return nezett * ((d + (double)lezarasok + 8) * 2 * m + e + d) + tf + h.k;
}
