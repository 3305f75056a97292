// normalforma: BCNF, 3NF and 2NF tested on a cover, the cheap witnesses first.

#include "engine/normalforma.h"

#include <algorithm>

namespace {

// Returns whether a is prime, 1, or not, 0, as far as k's keys tell; -1 when they do not.
int prim(const kulcsok& k, int a) {
    if (kulcs_benne(k, a)) return 1;
    if (k.teljes || k.csak_jobb[(std::size_t)a]) return 0;
    return -1;
}

// What the tests ask of the schema, the superkeys and the closures of sets of its attributes: by
// closures of h, or, where zart holds the closure of every set (bit i: attribute i), read there.
struct tudas {
    helyi& h;
    const std::vector<unsigned>* zart;
};

template <class L>
unsigned maszk(const L& x) {
    unsigned m = 0;
    for (int a : x) m |= 1u << a;
    return m;
}

bool kulcsfelett_e(tudas& q, oldal x) {
    if (!q.zart) return helyi_kulcsfelett(q.h, x);
    q.h.munka += 1 + x.size();
    return (*q.zart)[maszk(x)] == (unsigned)q.zart->size() - 1;
}

bool tullep(const tudas& q) { return !q.zart && helyi_tullep(q.h); }

// Writes into ki the closure of x, its own attributes at least.
void lezar(tudas& q, const halmaz& x, std::vector<int>& ki) {
    if (!q.zart) {
        helyi_lezar(q.h, x, ki);
        return;
    }
    q.h.munka += 1 + (std::size_t)q.h.k;
    ki.clear();
    unsigned z = (*q.zart)[maszk(x)];
    for (int a = 0; a < q.h.k; ++a)
        if (z >> a & 1) ki.push_back(a);
}

// Returns x less every attribute without which its closure still holds a, dropped in order.
halmaz celra(tudas& q, halmaz x, int a) {
    if (!q.zart) {
        helyi_szukit(q.h, x, a, 0, false, [](const halmaz&, std::size_t) { return false; });
        return x;
    }
    unsigned m = maszk(x);
    for (int b : x)
        if ((*q.zart)[m & ~(1u << b)] >> a & 1) m &= ~(1u << b);
    q.h.munka += 1 + x.size();
    halmaz y;
    for (int b : x)
        if (m >> b & 1) y.push_back(b);
    return y;
}

// Looks for a non-prime attribute that a proper part of a key gives: first among the cover's
// dependencies, then, once every key is known, by the closure of each key less one attribute.
// Returns 1 when it finds one, 0 when there is none, -1 when that is not decided.
int masodik(tudas& q, kulcsok& k, normalforma& nf) {
    helyi& h = q.h;
    for (std::size_t d = 0; d < h.jobb.size(); ++d) {
        if (prim(k, h.jobb[d]) != 0) continue;
        for (std::size_t i = 0; i < k.lista.size(); ++i) {
            const halmaz& l = k.lista[i];
            h.munka += l.size() + 1;
            if (h.bal[(int)d].size() < l.size() && std::includes(l.begin(), l.end(), h.bal[(int)d].begin(), h.bal[(int)d].end())) {
                nf = {1, normalforma_ok::kulcs_resze, h.bal[(int)d], h.jobb[d], (int)i};
                return 1;
            }
        }
    }
    kulcs_keres(h, k);
    if (!k.teljes) return -1;
    std::vector<int> ki;
    halmaz x;
    for (std::size_t i = 0; i < k.lista.size(); ++i)
        for (std::size_t j = 0; j < k.lista[i].size(); ++j) {
            if (tullep(q)) return -1;
            x = k.lista[i];
            x.erase(x.begin() + (long)j);
            h.munka += x.size();
            lezar(q, x, ki);
            for (int a : ki)
                if (a < h.k && prim(k, a) == 0) {
                    nf = {1, normalforma_ok::kulcs_resze, celra(q, x, a), a, (int)i};
                    return 1;
                }
        }
    return 0;
}

}  // namespace

void normalforma_dont(helyi& h, kulcsok& k, normalforma& nf, const std::vector<unsigned>* zart) {
    nf = normalforma();
    tudas q{h, zart};
    std::size_t nd = h.jobb.size(), elso = nd;
    // Whether each left side is a superkey, found as it is asked: a left side like the one before
    // it has its answer.
    std::vector<signed char> felett(nd, -1);
    auto kulcsfelett = [&](std::size_t d) {
        if (felett[d] < 0) felett[d] = d > 0 && felett[d - 1] >= 0 && helyi_egyforma(h, d, d - 1) ? felett[d - 1] : kulcsfelett_e(q, h.bal[(int)d]);
        return felett[d] == 1;
    };
    for (std::size_t d = 0; d < nd && elso == nd; ++d) {
        if (!kulcsfelett(d)) elso = d;
        if (tullep(q)) return;
    }
    if (elso == nd) {
        nf.szint = 4;
        return;
    }
    // 3NF: every dependency whose left side is no superkey gives a prime attribute.
    std::size_t harmadik = nd;
    for (int kor = 0; kor < 2 && harmadik == nd; ++kor) {
        bool nem_tudni = false;
        for (std::size_t d = elso; d < nd && harmadik == nd; ++d) {
            if (kulcsfelett(d)) continue;
            if (tullep(q)) return;
            int p = prim(k, h.jobb[d]);
            if (p == 0) harmadik = d;
            else if (p < 0) nem_tudni = true;
        }
        if (harmadik < nd || !nem_tudni) break;
        kulcs_keres(h, k);
        if (!k.teljes) return;
    }
    if (harmadik == nd) {
        nf = {3, normalforma_ok::nem_kulcsfelett, h.bal[(int)elso], h.jobb[elso], -1};
        return;
    }
    int m = masodik(q, k, nf);
    if (m < 0) {
        nf = normalforma();
        return;
    }
    if (m == 0) nf = {2, normalforma_ok::nem_prim, h.bal[(int)harmadik], h.jobb[harmadik], -1};
}
