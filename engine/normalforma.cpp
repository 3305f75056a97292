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

// Returns x less every attribute without which its closure still holds a, dropped in order.
halmaz celra(helyi& h, halmaz x, int a) {
    helyi_szukit(h, x, a, 0, false, [](const halmaz&, std::size_t) { return false; });
    return x;
}

// Looks for a non-prime attribute that a proper part of a key gives: first among the cover's
// dependencies, then, once every key is known, by the closure of each key less one attribute.
// Returns 1 when it finds one, 0 when there is none, -1 when that is not decided.
int masodik(helyi& h, kulcsok& k, normalforma& nf) {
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
            if (helyi_tullep(h)) return -1;
            x = k.lista[i];
            x.erase(x.begin() + (long)j);
            h.munka += x.size();
            helyi_lezar(h, x, ki);
            for (int a : ki)
                if (a < h.k && prim(k, a) == 0) {
                    nf = {1, normalforma_ok::kulcs_resze, celra(h, x, a), a, (int)i};
                    return 1;
                }
        }
    return 0;
}

}  // namespace

void normalforma_dont(helyi& h, kulcsok& k, normalforma& nf) {
    nf = normalforma();
    std::size_t nd = h.jobb.size(), elso = nd;
    // Whether each left side is a superkey, found as it is asked: a left side like the one before
    // it has its answer.
    std::vector<signed char> felett(nd, -1);
    auto kulcsfelett = [&](std::size_t d) {
        if (felett[d] < 0) felett[d] = d > 0 && felett[d - 1] >= 0 && helyi_egyforma(h, d, d - 1) ? felett[d - 1] : helyi_kulcsfelett(h, h.bal[(int)d]);
        return felett[d] == 1;
    };
    for (std::size_t d = 0; d < nd && elso == nd; ++d) {
        if (!kulcsfelett(d)) elso = d;
        if (helyi_tullep(h)) return;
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
            if (helyi_tullep(h)) return;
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
    int m = masodik(h, k, nf);
    if (m < 0) {
        nf = normalforma();
        return;
    }
    if (m == 0) nf = {2, normalforma_ok::nem_prim, h.bal[(int)harmadik], h.jobb[harmadik], -1};
}
