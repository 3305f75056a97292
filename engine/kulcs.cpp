// kulcs: keys by the method of Lucchesi and Osborn: every key is reached from the first by
// trading the right attribute of a dependency for its left side, and making the set minimal.

#include "engine/kulcs.h"

#include <algorithm>
#include <iterator>

namespace {

// Sets up k's rest of h: the core, what its closure leaves, and the dependencies there.
void indit(helyi& h, kulcsok& k) {
    k.indult = true;
    std::vector<char> jobbon((std::size_t)h.k, 0), balon((std::size_t)h.k, 0);
    for (std::size_t d = 0; d < h.jobb.size(); ++d) {
        jobbon[(std::size_t)h.jobb[d]] = 1;
        for (int a : h.bal[(int)d]) balon[(std::size_t)a] = 1;
    }
    k.csak_jobb.assign((std::size_t)h.k, 0);
    k.primek.assign((std::size_t)h.k, 0);
    for (int a = 0; a < h.k; ++a) {
        if (!jobbon[(std::size_t)a]) k.mindben.push_back(a);
        else if (!balon[(std::size_t)a]) k.csak_jobb[(std::size_t)a] = 1;
    }
    std::vector<int> zart;
    helyi_lezar(h, k.mindben, zart);
    std::vector<int> helye((std::size_t)h.k, -1);
    helyi& r = k.maradek;
    r = helyi();
    // An attribute on no left side is given once the others are, so no key needs it.
    for (int a = 0; a < h.k; ++a)
        if (!helyi_benne(h, a) && balon[(std::size_t)a]) {
            helye[(std::size_t)a] = (int)k.maradek_attr.size();
            k.maradek_attr.push_back(a);
            r.oszlop.push_back(h.oszlop[(std::size_t)a]);
        }
    r.k = r.u = (int)k.maradek_attr.size();
    halmaz x;
    for (std::size_t d = 0; d < h.jobb.size(); ++d) {
        int a = h.jobb[d];
        if (helye[(std::size_t)a] < 0) continue;
        x.clear();
        for (int b : h.bal[(int)d])
            if (!helyi_benne(h, b)) x.push_back(helye[(std::size_t)b]);
        helyi_fugg(r, x, helye[(std::size_t)a]);
        k.maradek_fugg.push_back((int)d);
    }
    helyi_index(r);
}

// Returns x made minimal in the rest: every attribute whose dropping keeps a key of the rest,
// dropped in order.
halmaz szukit(helyi& r, halmaz x) {
    // x is a key of the rest, so x less x[i] is one when its closure gives back x[i]: the closure
    // stops there.
    helyi_szukit(r, x, -1, 0, true, [](const halmaz&, std::size_t) { return false; });
    return x;
}

void felvesz(kulcsok& k, halmaz x, kulcs_eredet e) {
    halmaz kulcs = k.mindben;
    for (int a : x) kulcs.push_back(k.maradek_attr[(std::size_t)a]);
    std::sort(kulcs.begin(), kulcs.end());
    if (k.maradek.k <= 64) {
        std::uint64_t m = 0;
        for (int a : x) m |= std::uint64_t(1) << a;
        k.maszk.push_back(m);
    }
    k.mlista.push_back(std::move(x));
    k.maradek.munka += kulcs.size();
    kulcs_tesz(k, std::move(kulcs), e);
}

// Returns whether a key found lies within s.
bool van_benne(kulcsok& k, const halmaz& s) {
    helyi& r = k.maradek;
    if (r.k <= 64) {
        std::uint64_t m = 0;
        for (int a : s) m |= std::uint64_t(1) << a;
        r.munka += k.maszk.size();
        for (std::uint64_t l : k.maszk)
            if ((l & ~m) == 0) return true;
        return false;
    }
    for (const halmaz& l : k.mlista) {
        r.munka += l.size() + 1;
        if (std::includes(s.begin(), s.end(), l.begin(), l.end())) return true;
    }
    return false;
}

void keres(kulcsok& k) {
    helyi& r = k.maradek;
    if (r.k == 0) {
        // The core gives everything: it is the only key.
        felvesz(k, {}, {kulcs_mod::mindben, -1, -1});
        k.teljes = true;
        return;
    }
    if (k.mlista.empty()) {
        halmaz x;
        for (int a = 0; a < r.k; ++a) x.push_back(a);
        x = szukit(r, x);
        if (helyi_tullep(r)) return;
        felvesz(k, std::move(x), {kulcs_mod::szukit, -1, -1});
    }
    halmaz s;
    for (; k.kovetkezo < k.mlista.size(); ++k.kovetkezo, k.fugg = 0) {
        for (; k.fugg < r.jobb.size(); ++k.fugg) {
            if (helyi_tullep(r)) return;
            const halmaz& kulcs = k.mlista[k.kovetkezo];
            int a = r.jobb[k.fugg];
            if (!std::binary_search(kulcs.begin(), kulcs.end(), a)) continue;
            s.clear();
            oldal x = r.bal[(int)k.fugg];
            std::set_union(x.begin(), x.end(), kulcs.begin(), kulcs.end(), std::back_inserter(s));
            s.erase(std::find(s.begin(), s.end(), a));
            r.munka += s.size();
            if (van_benne(k, s)) continue;
            halmaz uj = szukit(r, s);
            if (helyi_tullep(r)) return;
            felvesz(k, std::move(uj), {kulcs_mod::csere, (int)k.kovetkezo, k.maradek_fugg[k.fugg]});
        }
    }
    k.teljes = true;
}

}  // namespace

void kulcs_keres(helyi& h, kulcsok& k) {
    if (k.teljes) return;
    if (!k.indult) indit(h, k);
    std::uint64_t elotte = k.maradek.munka;
    keres(k);
    h.munka += k.maradek.munka - elotte;
}

void kulcs_tesz(kulcsok& k, halmaz x, kulcs_eredet e) {
    for (int a : x) {
        if ((std::size_t)a >= k.primek.size()) k.primek.resize((std::size_t)a + 1, 0);
        k.primek[(std::size_t)a] = 1;
    }
    k.lista.push_back(std::move(x));
    k.eredet.push_back(e);
}

bool kulcs_benne(const kulcsok& k, int a) { return (std::size_t)a < k.primek.size() && k.primek[(std::size_t)a]; }
