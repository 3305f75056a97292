// zartar: the circles of the dependencies of one left attribute, and the closures kept for them.

#include "engine/zartar.h"

#include <algorithm>
#include <utility>

#include "engine/lezar.h"
#include "model/fuggoseg.h"
#include "platform/memoria.h"

namespace {

// Finds the circle of x, and of every attribute it reaches: the strongly connected parts of the
// graph whose arcs are y -> z for each dependency whose left side is y alone and whose right side
// holds z (Tarjan's, without recursion, from x alone). Costs the attributes and arcs it reaches.
void korok(zartar& t, int x) {
    const kornyezet_index& ix = *t.ix;
    // Where an attribute stands in its arcs: at entry p of the right side of its q-th dependency.
    struct hely {
        int v, q;
        std::size_t p;
    };
    std::vector<int> verem;
    std::vector<hely> hivas;
    if (t.latott.empty()) t.latott.assign((std::size_t)ix.felso + 2, false);
    auto belep = [&](int v) {
        t.latott[(std::size_t)(v + 1)] = true;
        zartar_csucs& c = t.csucsok[v];
        c.sorszam = c.also = t.szamlalo++;
        verem.push_back(v);
        hivas.push_back({v, ix.egyeskezd[(std::size_t)(v + 1)], 0});
        ++t.munka;
    };
    belep(x);
    while (!hivas.empty()) {
        hely& h = hivas.back();
        int v = h.v;
        if (h.q < ix.egyeskezd[(std::size_t)(v + 2)]) {
            oldal jobb = jobbtomb[ix.egyes[(std::size_t)h.q]];
            ++t.munka;
            if (h.p == jobb.size()) {
                ++h.q;
                h.p = 0;
                continue;
            }
            int w = jobb.begin()[h.p++];
            auto hol = t.csucsok.find(w);
            if (hol == t.csucsok.end()) belep(w);
            else if (hol->second.kor < 0) t.csucsok[v].also = std::min(t.csucsok[v].also, hol->second.sorszam);
            continue;
        }
        zartar_csucs& c = t.csucsok[v];
        if (c.also == c.sorszam) {
            int u;
            do {
                u = verem.back();
                verem.pop_back();
                t.csucsok[u].kor = (int)t.hol.size();
            } while (u != v);
            t.hol.push_back(-1);
        }
        int also = c.also;
        hivas.pop_back();
        if (!hivas.empty()) {
            zartar_csucs& f = t.csucsok[hivas.back().v];
            f.also = std::min(f.also, also);
        }
    }
}

}  // namespace

void zartar_indit(zartar& t, std::size_t korlat, std::size_t alap) {
    t.ix = &kornyezet_epit();
    t.csucsok.clear();
    t.latott.clear();
    t.szamlalo = 0;
    t.kert.clear();
    t.jaras = 1;
    t.tartja = t.nem_tartja = 0;
    t.hol.clear();
    t.kezdet.assign(1, 0);
    t.zarak.clear();
    t.korlat = korlat;
    t.alap = alap;
    t.munka = 0;
    t.ered.clear();
}

oldal zartar_keres(zartar& t, int x, bool csinal, std::size_t& munka) {
    if (x < -1 || x > t.ix->felso) return {};
    int c = zartar_kore(t, x);
    if (c >= 0 && t.hol[(std::size_t)c] >= 0) return zartar_zar(t, c);
    if (c >= 0 && t.hol[(std::size_t)c] == zartar_nagy) return {};
    // Closures that mostly fail to hold the rows' parts are not worth making more of; and they are
    // made only while those made so far cost no more than a 32nd of the rest, as making one costs
    // at most the attributes and every dependency's entries.
    if (!csinal || t.nem_tartja > 2 * t.tartja + 8 || 32 * t.munka > munka - t.munka + t.alap) return {};
    // A closure is made for an attribute asked for by a second walk, as one that a single walk asks
    // for is most often never asked for again.
    std::size_t& kert = t.kert[x];
    if (kert == 0 || kert == t.jaras) {
        kert = t.jaras;
        return {};
    }
    std::size_t elotte = t.munka;
    if (c < 0) {
        korok(t, x);
        c = zartar_kore(t, x);
    }
    lezar_munkaval(t.ered, lista{x}, t.munka);
    std::sort(t.ered.begin(), t.ered.end());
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
