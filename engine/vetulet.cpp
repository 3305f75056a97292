// vetulet: the part of the dependencies that a subschema's closures need, and the whole schema's
// dependencies as its own.

#include "engine/vetulet.h"

#include <algorithm>

#include "engine/kornyezet.h"
#include "engine/vetulet_bejar.h"
#include "engine/vetulet_rend.h"
#include "model/fuggoseg.h"
#include "model/tabla.h"

namespace {

// A dependency and one of its right attributes.
using par = std::pair<int, int>;

// Returns whether dependency k ends a pass over relays in the part built last.
bool atugro(const vetulet_tar& t, int k) { return t.helyett_kor[(std::size_t)k] == t.utan_kor; }

// The dependency whose left side dependency k has in the part built last: where k ends a pass
// over relays, the pass's first.
int balja(const vetulet_tar& t, int k) { return atugro(t, k) ? t.helyett[(std::size_t)k] : k; }

// Dependency k's left side in the part built last.
oldal bal(const vetulet_tar& t, int k) { return baltomb[balja(t, k)]; }

// Walks forward and back in turn from sora, each within a bound that grows, until one of them
// ends: the part needed lies within either. Returns whether the walk forward ended.
bool bejar_vegig(vetulet_tar& t, const lista& sora, std::vector<int>& attrs, std::vector<int>& fuggok, std::uint64_t& munka) {
    for (std::size_t hatar = 64;; hatar *= 4) {
        if (vetulet_bejar(t, sora, true, hatar, attrs, fuggok, munka)) return true;
        if (vetulet_bejar(t, sora, false, hatar, attrs, fuggok, munka)) return false;
    }
}

// Lays parok out by dependency for the walk back's closure: the pairs of the dependency found
// i-th are parok[pkezd[i] .. pkezd[i + 1]).
std::vector<int> parok_rendez(vetulet_tar& t, const std::vector<int>& attrs, const std::vector<int>& fuggok, std::vector<par>& parok) {
    for (int a : attrs)
        for (int p = t.jkezd[(std::size_t)a]; p < t.jkezd[(std::size_t)a + 1]; ++p) {
            int k = t.jfugg[(std::size_t)p];
            if (t.fugg_hely[(std::size_t)k] >= 0) parok.push_back({k, a});
        }
    std::stable_sort(parok.begin(), parok.end(),
                     [&t](const par& p, const par& q) { return t.fugg_hely[(std::size_t)p.first] < t.fugg_hely[(std::size_t)q.first]; });
    std::vector<int> pkezd(fuggok.size() + 1, 0);
    for (auto& p : parok) ++pkezd[(std::size_t)t.fugg_hely[(std::size_t)p.first] + 1];
    for (std::size_t i = 0; i < fuggok.size(); ++i) pkezd[i + 1] += pkezd[i];
    return pkezd;
}

// The closure of sora over the dependencies the walk back found, fuggok, on the attributes it
// found, attrs: marks in t.tuzelt what it fires, and puts into parok each one's right attributes
// found. Their left sides lie among attrs: the closure walks them alone, by an index of their
// own, not the columns' or sides' whole lists.
void vissza_lezar(vetulet_tar& t, const lista& sora, const std::vector<int>& attrs, const std::vector<int>& fuggok, std::vector<par>& parok,
                  std::uint64_t& munka) {
    const kornyezet_index& kx = kornyezet_epit();
    for (std::size_t i = 0; i < attrs.size(); ++i) t.helye[(std::size_t)attrs[i]] = (int)i;
    for (std::size_t i = 0; i < fuggok.size(); ++i) t.fugg_hely[(std::size_t)fuggok[i]] = (int)i;
    std::vector<int> pkezd = parok_rendez(t, attrs, fuggok, parok);
    // hasznal[kezd[i] .. kezd[i + 1]): the dependencies whose left side holds attrs[i].
    std::vector<int> kezd(attrs.size() + 1, 0), hasznal;
    for (int k : fuggok) {
        int b = balja(t, k);
        for (std::size_t p = kx.balkezd[(std::size_t)b]; p < kx.balkezd[(std::size_t)b + 1]; ++p) ++kezd[(std::size_t)t.helye[(std::size_t)kx.bal[p]] + 1];
    }
    for (std::size_t i = 0; i < attrs.size(); ++i) kezd[i + 1] += kezd[i];
    hasznal.resize((std::size_t)kezd.back());
    munka += 2 * (hasznal.size() + parok.size() + attrs.size() + fuggok.size());
    std::vector<int> hova(kezd.begin(), kezd.end() - 1);
    for (int k : fuggok) {
        int b = balja(t, k);
        t.fugg_hiany[(std::size_t)k] = (int)(kx.balkezd[(std::size_t)b + 1] - kx.balkezd[(std::size_t)b]);
        for (std::size_t p = kx.balkezd[(std::size_t)b]; p < kx.balkezd[(std::size_t)b + 1]; ++p)
            hasznal[(std::size_t)hova[(std::size_t)t.helye[(std::size_t)kx.bal[p]]]++] = k;
    }
    std::vector<int> sor_e(sora.begin(), sora.end());
    for (int a : sora) t.elert[(std::size_t)a] = t.utan_kor;
    for (std::size_t i = 0; i < sor_e.size(); ++i) {
        int hol = t.helye[(std::size_t)sor_e[i]];
        for (int p = kezd[(std::size_t)hol]; p < kezd[(std::size_t)hol + 1]; ++p) {
            int k = hasznal[(std::size_t)p];
            ++munka;
            if (--t.fugg_hiany[(std::size_t)k] > 0) continue;
            t.tuzelt[(std::size_t)k] = t.utan_kor;
            int f = t.fugg_hely[(std::size_t)k];
            for (int q = pkezd[(std::size_t)f]; q < pkezd[(std::size_t)f + 1]; ++q) {
                int b = parok[(std::size_t)q].second;
                ++munka;
                if (t.elert[(std::size_t)b] == t.utan_kor) continue;
                t.elert[(std::size_t)b] = t.utan_kor;
                sor_e.push_back(b);
            }
        }
    }
    for (int a : attrs) t.helye[(std::size_t)a] = -1;
    for (int k : fuggok) t.fugg_hely[(std::size_t)k] = -1;
}

// Of what the row's closure reaches, what leads back into the row: the row's attributes first,
// then the others in the order found.
std::vector<int> visszavezet(vetulet_tar& t, const lista& sora, std::uint64_t& munka) {
    std::vector<int> sorrend(sora.begin(), sora.end());
    for (int a : sora) t.vissza[(std::size_t)a] = t.utan_kor;
    // A dependency's left side is read once, however many of its right attributes lead back.
    vetulet_uj_kor(t);
    for (std::size_t i = 0; i < sorrend.size(); ++i)
        for (int p = t.jkezd[(std::size_t)sorrend[i]]; p < t.jkezd[(std::size_t)sorrend[i] + 1]; ++p) {
            int k = t.jfugg[(std::size_t)p];
            ++munka;
            if (t.tuzelt[(std::size_t)k] != t.utan_kor || t.fugg_belyeg[(std::size_t)k] == t.belyeg_kor) continue;
            t.fugg_belyeg[(std::size_t)k] = t.belyeg_kor;
            oldal x = bal(t, k);
            munka += x.size();
            for (int b : x)
                if (t.vissza[(std::size_t)b] != t.utan_kor) {
                    t.vissza[(std::size_t)b] = t.utan_kor;
                    sorrend.push_back(b);
                }
        }
    return sorrend;
}

// Makes h the row of k own attributes with the attributes sorrend and, of the dependencies of
// parok (grouped by dependency) that the closure fired, those whose sides lie within them.
void helyit_rak(vetulet_tar& t, helyi& h, int k, const std::vector<int>& sorrend, const std::vector<par>& parok, std::uint64_t munka) {
    h = helyi();
    h.k = k;
    for (int a : sorrend) {
        t.helye[(std::size_t)a] = (int)h.oszlop.size();
        h.oszlop.push_back(a);
    }
    h.u = (int)h.oszlop.size();
    halmaz x;
    for (std::size_t i = 0; i < parok.size();) {
        int d = parok[i].first;
        std::size_t vege = i;
        while (vege < parok.size() && parok[vege].first == d) ++vege;
        x.clear();
        bool bent = t.tuzelt[(std::size_t)d] == t.utan_kor;
        oldal bal_d = bal(t, d);
        munka += vege - i + (bent ? bal_d.size() : 0);
        // The relays a pass went over into the part stood in it before: the budget stays theirs.
        if (atugro(t, d) && t.helye[(std::size_t)parok[i].second] >= 0)
            t.atugrott += (std::size_t)t.helyett_db[(std::size_t)d];
        for (int a : bal_d) {
            if (!bent) break;
            if (t.helye[(std::size_t)a] < 0) bent = false;
            else x.push_back(t.helye[(std::size_t)a]);
        }
        if (bent) {
            std::sort(x.begin(), x.end());
            x.erase(std::unique(x.begin(), x.end()), x.end());
            for (std::size_t q = i; q < vege; ++q) {
                int b = t.helye[(std::size_t)parok[q].second];
                if (b >= 0 && !std::binary_search(x.begin(), x.end(), b)) helyi_fugg(h, x, b);
            }
        }
        i = vege;
    }
    for (int a : sorrend) t.helye[(std::size_t)a] = -1;
    h.munka = munka + parok.size() + sorrend.size();
    helyi_index(h);
    // Each relay passed was a column, a dependency and its left entry.
    h.meret += 3 * (std::uint64_t)t.atugrott;
    helyi_keret(h);
}

}  // namespace

void vetulet_epit(vetulet_tar& t, helyi& h, int sor) { vetulet_halmazra(t, h, tabla.sorok[sor]); }

void vetulet_halmazra(vetulet_tar& t, helyi& h, const lista& sora) {
    vetulet_rend_epit(t);
    std::uint64_t munka = 0;  // the elementary steps, h's from the start
    std::vector<int> attrs, fuggok;
    bool elorol = bejar_vegig(t, sora, attrs, fuggok, munka);
    if (++t.utan_kor == 0) {
        for (auto* v : {&t.tuzelt, &t.elert, &t.vissza, &t.helyett_kor}) std::fill(v->begin(), v->end(), 0);
        t.utan_kor = 1;
    }
    t.atugrott = 0;
    for (const vetulet_ugras& u : t.ugrasok) {
        t.helyett_kor[(std::size_t)u.utolso] = t.utan_kor;
        t.helyett[(std::size_t)u.utolso] = u.elso;
        t.helyett_db[(std::size_t)u.utolso] = u.db;
    }
    // Within that part: the dependencies that the row's closure fires, and of each the right
    // attributes that matter, as pairs grouped by dependency.
    std::vector<par> parok;
    if (elorol) {
        for (int k : fuggok) {
            t.tuzelt[(std::size_t)k] = t.utan_kor;
            for (int b : jobbtomb[k])
                if (b >= 1) parok.push_back({k, b});
        }
    } else {
        vissza_lezar(t, sora, attrs, fuggok, parok, munka);
    }
    std::vector<int> sorrend = visszavezet(t, sora, munka);
    helyit_rak(t, h, (int)sora.size(), sorrend, parok, munka);
}

void vetulet_egesz(helyi& h) {
    h = helyi();
    h.k = h.u = ymax - 1;
    for (int c = 1; c < ymax; ++c) h.oszlop.push_back(c);
    halmaz x;
    for (int k = 0; k < fuggszam; ++k) {
        oldal bal = baltomb[k];
        if (fuggoseg_kivul(bal)) continue;
        x.assign(bal.begin(), bal.end());
        for (int& a : x) --a;
        std::sort(x.begin(), x.end());
        x.erase(std::unique(x.begin(), x.end()), x.end());
        for (int b : jobbtomb[k])
            if (b >= 1 && !std::binary_search(x.begin(), x.end(), b - 1)) helyi_fugg(h, x, b - 1);
    }
    // A dependency read again, or a right attribute named twice, is kept once: the first time.
    helyi_egyszer(h);
    h.bal.elemek.shrink_to_fit();
    h.bal.kezdet.shrink_to_fit();
    h.jobb.shrink_to_fit();
    helyi_index(h);
}

