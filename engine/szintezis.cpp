// szintezis: the 3NF decomposition by synthesis from a minimal cover.

#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_map>

#include "engine/felbontas.h"

namespace {

// A closure of h that grows as attributes are added to it, each dependency fired once: all the
// additions together cost one closure. With naplozva, what the additions change is noted, so that
// novelo_vissza takes them back at the cost of what they did.
struct novelo {
    helyi& h;
    std::vector<char> bent;
    std::vector<int> hiany;
    int db = 0;  // the schema's own attributes in it
    bool naplozva = false;
    std::vector<int> bent_naplo, hiany_naplo;
    std::vector<int> varo;  // the attributes to add, kept from one addition to the next
};

novelo novelo_kezd(helyi& h) {
    novelo z{h, std::vector<char>((std::size_t)h.u, 0), std::vector<int>(h.jobb.size()), 0, false, {}, {}, {}};
    for (std::size_t d = 0; d < h.jobb.size(); ++d) z.hiany[d] = (int)h.bal[(int)d].size();
    h.munka += (std::uint64_t)h.u + h.jobb.size();
    return z;
}

// Adds a; with cel >= 0 it stops once cel is in.
void novelo_tesz(novelo& z, int a, int cel = -1) {
    helyi& h = z.h;
    std::vector<int>& varo = z.varo;
    varo.assign(1, a);
    while (!varo.empty() && (cel < 0 || !z.bent[(std::size_t)cel])) {
        int b = varo.back();
        varo.pop_back();
        ++h.munka;
        if (z.bent[(std::size_t)b]) continue;
        z.bent[(std::size_t)b] = 1;
        if (z.naplozva) z.bent_naplo.push_back(b);
        if (b < h.k) ++z.db;
        for (int p = h.hkezd[(std::size_t)b]; p < h.hkezd[(std::size_t)b + 1]; ++p) {
            int d = h.hasznal[(std::size_t)p];
            ++h.munka;
            if (z.naplozva) z.hiany_naplo.push_back(d);
            if (--z.hiany[(std::size_t)d] == 0) varo.push_back(h.jobb[(std::size_t)d]);
        }
    }
}

void novelo_vissza(novelo& z) {
    z.h.munka += z.bent_naplo.size() + z.hiany_naplo.size();
    for (int b : z.bent_naplo) {
        z.bent[(std::size_t)b] = 0;
        if (b < z.h.k) --z.db;
    }
    for (int d : z.hiany_naplo) ++z.hiany[(std::size_t)d];
    z.bent_naplo.clear();
    z.hiany_naplo.clear();
}

// Groups the cover's dependencies by left side, in the order of each side's first dependency.
void csoportosit(const helyi& g, felbontas& f) {
    std::unordered_map<std::string, int> hol;
    for (std::size_t d = 0; d < g.jobb.size(); ++d) {
        oldal x = g.bal[(int)d];
        std::string kulcs((const char*)x.begin(), x.size() * sizeof(int));
        auto [it, uj] = hol.emplace(std::move(kulcs), (int)f.csoportok.size());
        if (uj) f.csoportok.push_back({halmaz(x.begin(), x.end()), {}, -1, -1});
        f.csoportok[(std::size_t)it->second].jobb.push_back(g.jobb[d]);
    }
    for (auto& cs : f.csoportok) std::sort(cs.jobb.begin(), cs.jobb.end());
}

halmaz attributumai(const felbontas_csoport& cs) {
    halmaz s;
    std::merge(cs.bal.begin(), cs.bal.end(), cs.jobb.begin(), cs.jobb.end(), std::back_inserter(s));
    s.erase(std::unique(s.begin(), s.end()), s.end());
    return s;
}

// Keeps of the groups' subschemas those that no other holds, the first of equal ones, looking
// only at the subschemas that hold the rarest of its attributes.
void tartalmazottat_elhagy(helyi& h, felbontas& f, const std::vector<halmaz>& semak) {
    std::vector<std::vector<int>> kik((std::size_t)h.k);
    for (std::size_t i = 0; i < semak.size(); ++i)
        for (int a : semak[i]) kik[(std::size_t)a].push_back((int)i);
    for (std::size_t i = 0; i < semak.size(); ++i) {
        const halmaz& s = semak[i];
        int ritka = s[0];
        for (int a : s)
            if (kik[(std::size_t)a].size() < kik[(std::size_t)ritka].size()) ritka = a;
        felbontas_csoport& cs = f.csoportok[i];
        for (int j : kik[(std::size_t)ritka]) {
            const halmaz& t = semak[(std::size_t)j];
            h.munka += s.size();
            bool tagabb = t.size() > s.size() || (t.size() == s.size() && (std::size_t)j < i);
            if ((std::size_t)j == i || !tagabb || !std::includes(t.begin(), t.end(), s.begin(), s.end())) continue;
            cs.benne = j;
            break;
        }
    }
    for (std::size_t i = 0; i < semak.size(); ++i) {
        felbontas_csoport& cs = f.csoportok[i];
        // What holds a dropped one may be dropped itself: the one that holds them both stays.
        while (cs.benne >= 0 && f.csoportok[(std::size_t)cs.benne].benne >= 0) cs.benne = f.csoportok[(std::size_t)cs.benne].benne;
        if (cs.benne >= 0) continue;
        cs.resz = (int)f.reszek.size();
        f.reszek.push_back({semak[i], resz_eredet::csoport, (int)i, -1});
    }
}

// A key of the cover g: the attributes that no dependency gives, then each that the closure
// lacks, in order, then less each added one that the others give.
void kulcsot_keres(helyi& g, felbontas_kulcs& k) {
    std::vector<char> adja((std::size_t)g.k, 0);
    for (int a : g.jobb) adja[(std::size_t)a] = 1;
    novelo z = novelo_kezd(g);
    for (int a = 0; a < g.k; ++a)
        if (!adja[(std::size_t)a]) {
            k.mindben.push_back(a);
            novelo_tesz(z, a);
        }
    // The closure of what no dependency gives, kept for the tests below.
    novelo torzs = z;
    for (int a = 0; a < g.k && z.db < g.k; ++a)
        if (!z.bent[(std::size_t)a]) {
            k.hozzavett.push_back(a);
            novelo_tesz(z, a);
        }
    // Each added one, in order, goes while the closure of the rest holds it; those that no
    // dependency gives stay, as no closure of the others can hold them. Each test grows the
    // closure kept beyond the core and takes it back, at the cost of what it added.
    halmaz marad = k.hozzavett;
    torzs.naplozva = true;
    for (std::size_t i = 0; i < marad.size();) {
        int a = marad[i];
        for (std::size_t j = 0; j < marad.size() && !torzs.bent[(std::size_t)a]; ++j)
            if (j != i) novelo_tesz(torzs, marad[j], a);
        bool kell = !torzs.bent[(std::size_t)a];
        novelo_vissza(torzs);
        if (kell) {
            ++i;
        } else {
            k.elhagyott.push_back(a);
            marad.erase(marad.begin() + (long)i);
        }
    }
    std::merge(k.mindben.begin(), k.mindben.end(), marad.begin(), marad.end(), std::back_inserter(k.kulcs));
}

// Whether a subschema holds a key: only one that holds every attribute no dependency gives can,
// and it does when its closure holds every attribute.
void kulcsost_keres(helyi& g, felbontas& f) {
    felbontas_kulcs& k = f.kulcs;
    std::vector<int> ki;
    for (const felbontas_resz& r : f.reszek) {
        g.munka += r.attr.size() + k.mindben.size();
        if (!std::includes(r.attr.begin(), r.attr.end(), k.mindben.begin(), k.mindben.end())) continue;
        if (helyi_lezar(g, r.attr, ki) == g.k) {
            k.resz = r.csoport;
            return;
        }
    }
}

}  // namespace

double felbontas_3nf_korlat(const helyi& h) {
    double m = (double)h.meret, e = (double)h.bal.elemek.size(), d = (double)h.jobb.size(), n = h.k;
    return (2 * e + 3 * d + 2 * n + 6) * m + d * (e + d + n) + 3 * (e + d) + n;
}

void felbontas_3nf(helyi& h, felbontas& f) {
    f = felbontas();
    f.fedes = h;
    std::uint64_t elotte = h.munka;
    f.fedes.munka = 0;
    fedes_minimal(f.fedes, true, fedes_eleg(h), &f.fedes_lepesek);
    helyi& g = f.fedes;
    csoportosit(g, f);
    std::vector<halmaz> semak;
    for (const auto& cs : f.csoportok) semak.push_back(attributumai(cs));
    g.munka += g.bal.elemek.size() + g.jobb.size();
    tartalmazottat_elhagy(g, f, semak);
    kulcsot_keres(g, f.kulcs);
    kulcsost_keres(g, f);
    // A schema of no attributes has no subschema.
    if (f.kulcs.resz < 0 && h.k > 0) f.reszek.push_back({f.kulcs.kulcs, resz_eredet::kulcs, -1, -1});
    h.munka = elotte + g.munka;
}
