// zartar: the circles of the dependencies of one left attribute, and the closures kept for them.

#include "engine/zartar.h"

#include <algorithm>
#include <utility>

#include "model/fuggoseg.h"
#include "platform/memoria.h"

namespace {

// Finds the circle of x, and of every attribute it reaches: the strongly connected parts of the
// graph whose arcs are y -> z for each dependency whose left side is y alone and whose right side
// holds z (Tarjan's, without recursion, from x alone). Costs the attributes and arcs it reaches.
void korok(zartar& t, int x) {
    const kornyezet_index& ix = *t.ix;
    std::size_t n = (std::size_t)ix.felso + 2;  // attribute y is node y + 1
    if (t.kor.empty()) {
        t.kor.assign(n, -1);
        t.sorszam.assign(n, -1);
        t.also.assign(n, 0);
    }
    // Where a node stands in its arcs: at entry p of the right side of its q-th dependency.
    struct hely {
        std::size_t v;
        int q;
        std::size_t p;
    };
    std::vector<int> verem;
    std::vector<hely> hivas;
    auto belep = [&](std::size_t v) {
        t.sorszam[v] = t.also[v] = t.szamlalo++;
        verem.push_back((int)v);
        hivas.push_back({v, ix.egyeskezd[v], 0});
        ++t.munka;
    };
    belep((std::size_t)(x + 1));
    while (!hivas.empty()) {
        hely& h = hivas.back();
        std::size_t v = h.v;
        if (h.q < ix.egyeskezd[v + 1]) {
            oldal jobb = jobbtomb[ix.egyes[(std::size_t)h.q]];
            ++t.munka;
            if (h.p == jobb.size()) {
                ++h.q;
                h.p = 0;
                continue;
            }
            std::size_t w = (std::size_t)(jobb.begin()[h.p++] + 1);
            if (t.sorszam[w] < 0) belep(w);
            else if (t.kor[w] < 0) t.also[v] = std::min(t.also[v], t.sorszam[w]);
            continue;
        }
        if (t.also[v] == t.sorszam[v]) {
            int u;
            do {
                u = verem.back();
                verem.pop_back();
                t.kor[(std::size_t)u] = (int)t.hol.size();
            } while (u != (int)v);
            t.hol.push_back(-1);
        }
        hivas.pop_back();
        if (!hivas.empty()) t.also[hivas.back().v] = std::min(t.also[hivas.back().v], t.also[v]);
    }
}

// Makes the closure of x whole in t.ered, increasing.
void lezar(zartar& t, int x) {
    const kornyezet_index& ix = *t.ix;
    t.ered.assign(1, x);
    kornyezet_vesz(t.jegyek, 0, x);
    for (std::size_t i = 0; i < t.ered.size(); ++i)
        kornyezet_erkezik(ix, t.jegyek, 0, t.ered[i], t.munka, [&](int k) {
            for (int y : jobbtomb[k]) {
                ++t.munka;
                if (kornyezet_vesz(t.jegyek, 0, y)) t.ered.push_back(y);
            }
        });
    t.munka += allas_pont(t.jegyek) + t.ered.size();
    allas_vissza(t.jegyek, 0);
    std::sort(t.ered.begin(), t.ered.end());
}

}  // namespace

void zartar_indit(zartar& t, std::size_t korlat, std::size_t alap) {
    t.ix = &kornyezet_epit();
    t.kor.clear();
    t.sorszam.clear();
    t.also.clear();
    t.szamlalo = 0;
    t.kert.clear();
    t.jaras = 1;
    t.hol.clear();
    t.kezdet.assign(1, 0);
    t.zarak.clear();
    t.korlat = korlat;
    t.alap = alap;
    t.munka = 0;
    t.jegyek = allas{};
    t.ered.clear();
}

oldal zartar_keres(zartar& t, int x, bool csinal, std::size_t& munka) {
    if (x < -1 || x > t.ix->felso) return {};
    int c = zartar_kore(t, x);
    if (c >= 0 && t.hol[(std::size_t)c] >= 0) return zartar_zar(t, c);
    if (c >= 0 && t.hol[(std::size_t)c] == zartar_nagy) return {};
    if (!csinal) return {};
    // A closure is made for an attribute asked for by a second walk, as one that a single walk asks
    // for is most often never asked for again; and only while the closures made so far cost no
    // more than a 32nd of the rest, as making one costs at most the attributes and every
    // dependency's entries.
    if (t.kert.empty()) t.kert.assign((std::size_t)t.ix->felso + 2, 0);
    std::size_t& kert = t.kert[(std::size_t)(x + 1)];
    if (kert == 0 || kert == t.jaras) {
        kert = t.jaras;
        return {};
    }
    if (32 * t.munka > munka - t.munka + t.alap) return {};
    std::size_t elotte = t.munka;
    if (c < 0) {
        korok(t, x);
        c = zartar_kore(t, x);
    }
    lezar(t, x);
    munka += t.munka - elotte;
    if (t.zarak.size() + t.ered.size() > t.korlat) {
        t.hol[(std::size_t)c] = zartar_nagy;
        return {};
    }
    memoria_bovit(t.zarak, t.ered.size());
    t.hol[(std::size_t)c] = (int)t.kezdet.size() - 1;
    t.zarak.insert(t.zarak.end(), t.ered.begin(), t.ered.end());
    t.kezdet.push_back(t.zarak.size());
    return zartar_zar(t, c);
}
