// zartar: the circles of the dependencies of one left attribute, and the closures kept for them.

#include "engine/zartar.h"

#include <algorithm>
#include <utility>

#include "model/fuggoseg.h"
#include "platform/memoria.h"

namespace {

// Finds every attribute's circle: the strongly connected parts of the graph whose arcs are x -> y
// for each dependency whose left side is x alone and whose right side holds y (Tarjan's, without
// recursion). Costs the attributes and the arcs.
void korok(zartar& t) {
    const kornyezet_index& ix = *t.ix;
    std::size_t n = (std::size_t)ix.felso + 2;  // attribute x is node x + 1
    // Where a node stands in its arcs: at entry p of the right side of its q-th dependency.
    struct hely {
        std::size_t v;
        int q;
        std::size_t p;
    };
    t.kor.assign(n, -1);
    std::vector<int> sorszam(n, -1), also(n, 0), verem;
    std::vector<hely> hivas;
    int szamlalo = 0, korszam = 0;
    auto belep = [&](std::size_t v) {
        sorszam[v] = also[v] = szamlalo++;
        verem.push_back((int)v);
        hivas.push_back({v, ix.egyeskezd[v], 0});
        ++t.munka;
    };
    for (std::size_t s = 0; s < n; ++s) {
        if (sorszam[s] >= 0) continue;
        belep(s);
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
                if (sorszam[w] < 0) belep(w);
                else if (t.kor[w] < 0) also[v] = std::min(also[v], sorszam[w]);
                continue;
            }
            if (also[v] == sorszam[v]) {
                int u;
                do {
                    u = verem.back();
                    verem.pop_back();
                    t.kor[(std::size_t)u] = korszam;
                } while (u != (int)v);
                ++korszam;
            }
            hivas.pop_back();
            if (!hivas.empty()) also[hivas.back().v] = std::min(also[hivas.back().v], also[v]);
        }
    }
    t.hol.assign((std::size_t)korszam, -1);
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
    // Making a closure costs at most the attributes and every dependency's entries: it is begun
    // only while the closures made so far cost no more than the rest.
    if (!csinal || t.munka > munka - t.munka + t.alap) return {};
    std::size_t elotte = t.munka;
    if (c < 0) {
        korok(t);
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
