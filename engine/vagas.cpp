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
    bool resze = false;      // it is that split's part, the closure of its left side; else its rest
    bool kesz = false;       // in BCNF already, by Tsou and Fischer's test
    bool vetulet_nelkul = false;  // the rest of a split by that test, whose own dependencies were not found in the budget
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
    std::vector<int> jkezd, jfugg;  // the dependencies of h that give a: jfugg[jkezd[a] .. jkezd[a + 1])
    std::vector<int> oka;           // in a derivation: the dependency that gave an attribute; -1: given; -2: not yet
    std::vector<int> hiany;         // in a derivation: a dependency's left entries not yet given
    std::vector<char> latott;       // in a derivation's walk back: the attributes met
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
    bool sajatok = vetulet_sajat(v.t, p);
    if (sajatok)
        for (std::size_t d = 0; d < p.jobb.size(); ++d) sajat.push_back({halmaz(p.bal[(int)d].begin(), p.bal[(int)d].end()), p.jobb[d]});
    dontott = sajatok || vetulet_fedes(p, sajat);
    bool van = false;
    // A left side tested just before breaks nothing again. Its closure is not made, but the
    // budget counts it still (tukor, left out of the work done), so that the answer is the same.
    std::uint64_t ara = 0, tukor = 0;  // what the last closure cost, and the closures not made
    for (std::size_t i = 0; dontott && !van && i < sajat.size(); ++i) {
        std::uint64_t elotte = p.munka;
        if (helyi_tullep(p)) dontott = false;
        else if (i > 0 && sajat[i].first == sajat[i - 1].first) p.munka += ara, tukor += ara;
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
        ara = p.munka - elotte;
    }
    v.h.munka += p.munka - tukor;
    return van;
}

// Closes y less a in h, stopping once a is in; with a in, puts into tamasz the attributes of y
// that the derivation of a rests on, each dependency that gave an attribute first walked back.
bool levezet(vago& v, const halmaz& y, int a, halmaz& tamasz) {
    helyi& h = v.h;
    std::fill(v.oka.begin(), v.oka.end(), -2);
    for (int b : y)
        if (b != a) v.oka[(std::size_t)b] = -1;
    h.munka += 2 * (std::uint64_t)h.u;
    halmaz x;
    for (int b : y)
        if (b != a) x.push_back(b);
    // The closure by hand, so that each attribute keeps the dependency that gave it.
    std::vector<int> varo = x;
    std::vector<int>& hiany = v.hiany;
    hiany.resize(h.jobb.size());
    for (std::size_t d = 0; d < h.jobb.size(); ++d) hiany[d] = (int)h.bal[(int)d].size();
    h.munka += h.jobb.size();
    for (std::size_t i = 0; i < varo.size() && v.oka[(std::size_t)a] == -2; ++i)
        for (int p = h.hkezd[(std::size_t)varo[i]]; p < h.hkezd[(std::size_t)varo[i] + 1]; ++p) {
            int d = h.hasznal[(std::size_t)p];
            ++h.munka;
            int c = h.jobb[(std::size_t)d];
            if (--hiany[(std::size_t)d] > 0 || v.oka[(std::size_t)c] != -2) continue;
            v.oka[(std::size_t)c] = d;
            varo.push_back(c);
        }
    if (v.oka[(std::size_t)a] == -2) return false;
    tamasz.clear();
    std::vector<char>& latott = v.latott;
    latott.assign((std::size_t)h.u, 0);
    std::vector<int> vissza{a};
    latott[(std::size_t)a] = 1;
    while (!vissza.empty()) {
        int c = vissza.back();
        vissza.pop_back();
        int d = v.oka[(std::size_t)c];
        if (d == -1) {
            tamasz.push_back(c);
            continue;
        }
        for (int b : h.bal[d]) {
            ++h.munka;
            if (!latott[(std::size_t)b]) latott[(std::size_t)b] = 1, vissza.push_back(b);
        }
    }
    std::sort(tamasz.begin(), tamasz.end());
    return true;
}

// Two attributes a, b of y with a in the closure of y less a and b: Tsou and Fischer's test; with
// them, tamasz is a part of y less a and b whose closure holds a. Only an attribute that some
// dependency gives from within the closure of y can be such an a.
bool attrpar(vago& v, const halmaz& y, int& a, int& b, halmaz& tamasz) {
    helyi& h = v.h;
    helyi_lezar(h, y, v.ki);
    std::vector<int> eselyesek;
    for (int c : y)
        for (int p = v.jkezd[(std::size_t)c]; p < v.jkezd[(std::size_t)c + 1]; ++p) {
            oldal x = h.bal[v.jfugg[(std::size_t)p]];
            h.munka += 1 + x.size();
            if (std::all_of(x.begin(), x.end(), [&](int e) { return helyi_benne(h, e); })) {
                eselyesek.push_back(c);
                break;
            }
        }
    for (int c : eselyesek) {
        if (!levezet(v, y, c, tamasz)) continue;
        a = c;
        if (tamasz.size() + 1 < y.size()) {
            for (int e : y)
                if (e != a && !std::binary_search(tamasz.begin(), tamasz.end(), e)) {
                    b = e;
                    return true;
                }
        }
        // The derivation rests on every other attribute: each is tried without.
        for (int e : y) {
            if (e == a) continue;
            tamasz.clear();
            for (int g : y)
                if (g != a && g != e) tamasz.push_back(g);
            helyi_lezar(h, tamasz, v.ki, -1, a);
            if (!helyi_benne(h, a)) continue;
            b = e;
            return true;
        }
    }
    return false;
}

// The third way: with no pair, s is in BCNF; else it shrinks to what the derivation of the pair's
// a rests on, with a, while a pair is left, and that splits off with the last pair's a.
bool harmadik_mod(vago& v, const varo_resz& r, sertes& ki) {
    v.f.tsou_fischer.push_back(r.attr.size());
    int a = -1, b = -1;
    halmaz tamasz;
    if (!attrpar(v, r.attr, a, b, tamasz)) return false;
    halmaz y;
    do {
        y = tamasz;
        y.insert(std::upper_bound(y.begin(), y.end(), a), a);
        ki.a = a;
        ki.b = b;
        ki.bal = tamasz;
    } while (attrpar(v, y, a, b, tamasz));
    ki.zart = y;
    ki.mod = vagas_mod::tsou_fischer;
    return true;
}

// Looks for what breaks r, the three ways in turn. Returns false when r is in BCNF.
bool sertest_keres(vago& v, varo_resz& r, sertes& ki) {
    for (int a : r.attr) v.benne[(std::size_t)a] = 1;
    bool dontott = false;
    // What needed more than the budget is looked for in the rest by the third way at once.
    bool van = elso_mod(v, r, ki) || (!r.vetulet_nelkul && masodik_mod(v, r, ki, dontott)) || (!dontott && harmadik_mod(v, r, ki));
    for (int a : r.attr) v.benne[(std::size_t)a] = 0;
    return van;
}

// Splits r by s: the split is noted, and its two parts take r's place.
void kettevag(vago& v, std::vector<varo_resz>& varok, std::size_t i, const sertes& s) {
    felbontas_vagas g;
    g.bal = s.bal;
    halmaz jobb, kivul, masik;
    const halmaz& sema = varok[i].attr;
    std::set_difference(s.zart.begin(), s.zart.end(), s.bal.begin(), s.bal.end(), std::back_inserter(jobb));
    std::set_difference(sema.begin(), sema.end(), s.zart.begin(), s.zart.end(), std::back_inserter(kivul));
    std::set_union(s.bal.begin(), s.bal.end(), kivul.begin(), kivul.end(), std::back_inserter(masik));
    v.h.munka += 2 * sema.size();
    g.kivul = kivul.size() < jobb.size();
    g.tobbi = g.kivul ? std::move(kivul) : std::move(jobb);
    g.mod = s.mod;
    g.a = s.a;
    g.b = s.b;
    g.szulo = varok[i].vagas;
    g.resze = varok[i].resze;
    int n = (int)v.f.vagasok.size();
    std::size_t kurzor = varok[i].kurzor;
    bool parral = s.mod == vagas_mod::tsou_fischer;
    v.f.vagasok.push_back(std::move(g));
    varok[i] = {s.zart, kurzor, n, true, parral, false};
    varok.insert(varok.begin() + (long)i + 1, {std::move(masik), kurzor, n, false, false, parral});
}

}  // namespace

void felbontas_bcnf(helyi& h, felbontas& f, std::uint64_t lezarasok) {
    f = felbontas();
    f.bcnf = true;
    vago v{h, f, lezarasok, vetulet_tar(), std::vector<char>((std::size_t)h.k, 0), {}, std::vector<int>((std::size_t)h.u + 1, 0), {},
           std::vector<int>((std::size_t)h.u, -2), {}, {}};
    for (int c : h.jobb) ++v.jkezd[(std::size_t)c + 1];
    for (int c = 0; c < h.u; ++c) v.jkezd[(std::size_t)c + 1] += v.jkezd[(std::size_t)c];
    v.jfugg.resize(h.jobb.size());
    std::vector<int> hova(v.jkezd.begin(), v.jkezd.end() - 1);
    for (std::size_t d = 0; d < h.jobb.size(); ++d) v.jfugg[(std::size_t)hova[(std::size_t)h.jobb[d]]++] = (int)d;
    h.munka += 2 * (h.jobb.size() + (std::size_t)h.u);
    std::vector<varo_resz> varok(1);
    for (int a = 0; a < h.k; ++a) varok[0].attr.push_back(a);
    h.munka += (std::uint64_t)h.k;
    for (std::size_t i = 0; i < varok.size();) {
        sertes s;
        // Two attributes are always in BCNF.
        if (varok[i].kesz || varok[i].attr.size() <= 2 || !sertest_keres(v, varok[i], s)) {
            ++i;
            continue;
        }
        kettevag(v, varok, i, s);
    }
    for (const varo_resz& r : varok)
        if (!r.attr.empty()) f.reszek.push_back({r.attr, r.vagas < 0 ? resz_eredet::egesz : resz_eredet::vagas, -1, r.vagas, r.resze});
}

double felbontas_bcnf_korlat(const helyi& h, const felbontas& f, std::uint64_t lezarasok) {
    double m = (double)h.meret, e = (double)h.bal.elemek.size(), d = (double)h.jobb.size();
    double nezett = 2.0 * (double)f.vagasok.size() + 1, parral = 0;
    for (std::size_t s : f.tsou_fischer) parral += ((double)s + 1) * ((double)s + 1) * ((double)s + 1) * 2 * m;
    return nezett * ((d + (double)lezarasok + 8) * 2 * m + e + d) + parral + h.k;
}
