// vetulet_rend: the dependency list by column and the columns' order, built once for a list.

#include "engine/vetulet_rend.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/reszek.h"
#include "model/fuggoseg.h"
#include "model/tabla.h"

namespace {

// Lays the pairs (column, dependency) out by column: column c's are elemek[kezd[c] .. kezd[c + 1]).
void csr(std::vector<int>& kezd, std::vector<int>& elemek, const std::vector<std::pair<int, int>>& parok, int n) {
    kezd.assign((std::size_t)n + 2, 0);
    for (auto& p : parok) ++kezd[(std::size_t)p.first + 1];
    for (int c = 0; c <= n; ++c) kezd[(std::size_t)c + 1] += kezd[(std::size_t)c];
    elemek.assign(parok.size(), 0);
    std::vector<int> hova(kezd.begin(), kezd.end() - 1);
    for (auto& p : parok) elemek[(std::size_t)hova[(std::size_t)p.first]++] = p.second;
}

// Orders the columns, in t.rend, by the strongly connected parts of the graph whose nodes are the
// columns and the dependencies taken, a left column leading to its dependency and a dependency to
// its right columns: a column that leads to another comes no later. Tarjan's method, without
// recursion.
void rendez(vetulet_tar& t) {
    int oszlopok = ymax, n = ymax + fuggszam;  // node c < ymax: column c; node ymax + k: dependency k
    std::vector<int> resz;
    int reszek = reszek_keres(n, 1, oszlopok, resz, [&](int v, std::size_t i, int& w) {
        if (v < oszlopok) {
            if (i >= (std::size_t)(t.bkezd[(std::size_t)v + 1] - t.bkezd[(std::size_t)v])) return false;
            w = oszlopok + t.bfugg[(std::size_t)t.bkezd[(std::size_t)v] + i];
            return true;
        }
        oldal y = jobbtomb[v - oszlopok];
        if (t.baldb[(std::size_t)(v - oszlopok)] == 0 || i >= y.size()) return false;
        w = y.begin()[i] >= 1 ? y.begin()[i] : -1;
        return true;
    });
    // The parts come out the last first.
    t.rend.assign((std::size_t)oszlopok, 0);
    for (int c = 1; c < oszlopok; ++c) t.rend[(std::size_t)c] = reszek - 1 - resz[(std::size_t)c];
}

// Finds the relays and lays them out in chains, each followed from one that no relay leads to,
// then the circles of relays alone, each from any of its relays.
void lancok(vetulet_tar& t) {
    int n = ymax;
    t.lanc.assign((std::size_t)n + 1, -1);
    t.lanc_hely.assign((std::size_t)n + 1, -1);
    t.lanc_ki.assign((std::size_t)n + 1, -1);
    t.lanc_elott.clear();
    t.lanc_hatra_elott.clear();
    t.lanc_hatra_ara.clear();
    t.lanc_kezd.assign(1, 0);
    t.lanc_elemek.clear();
    t.lanc_vege.clear();
    t.lanc_ara.clear();
    std::vector<int> kov((std::size_t)n + 1, -1);  // kov[c]: the column after relay c
    std::vector<char> utan((std::size_t)n + 1, 0); // utan[c]: a relay leads to relay c
    for (int c = 1; c < n; ++c) {
        if (t.jkezd[(std::size_t)c + 1] - t.jkezd[(std::size_t)c] != 1 || t.bkezd[(std::size_t)c + 1] - t.bkezd[(std::size_t)c] != 1) continue;
        int be = t.jfugg[(std::size_t)t.jkezd[(std::size_t)c]], ki = t.bfugg[(std::size_t)t.bkezd[(std::size_t)c]];
        if (be == ki || t.baldb[(std::size_t)ki] != 1) continue;
        int d = -1;
        bool egy = true;
        for (int b : jobbtomb[ki])
            if (b >= 1 && b != c) {
                if (d >= 0 && b != d) egy = false;
                d = b;
            }
        if (!egy || d < 0) continue;
        kov[(std::size_t)c] = d;
        t.lanc_ki[(std::size_t)c] = ki;
    }
    for (int c = 1; c < n; ++c)
        if (kov[(std::size_t)c] >= 0 && kov[(std::size_t)kov[(std::size_t)c]] >= 0) utan[(std::size_t)kov[(std::size_t)c]] = 1;
    auto kovet = [&](int c, bool kor) {
        int l = (int)t.lanc_vege.size();
        std::uint64_t ara = 0;
        for (int d = c; d >= 0 && kov[(std::size_t)d] >= 0 && t.lanc[(std::size_t)d] < 0; d = kov[(std::size_t)d]) {
            t.lanc[(std::size_t)d] = l;
            t.lanc_hely[(std::size_t)d] = (int)(t.lanc_elemek.size() - (std::size_t)t.lanc_kezd.back());
            t.lanc_elemek.push_back(d);
            t.lanc_elott.push_back(ara);
            // A walk's step on a relay: its dependency out, fired with its right side.
            ara += 1 + jobbtomb[t.lanc_ki[(std::size_t)d]].size();
        }
        t.lanc_ara.push_back(ara);
        t.lanc_vege.push_back(kor ? -1 : kov[(std::size_t)t.lanc_elemek.back()]);
        // A walk's step back on a relay: the dependency into it, its left side read; the first of a
        // chain's is no relay's.
        std::uint64_t vissza = 0;
        int kezd = t.lanc_kezd.back(), hossz = (int)t.lanc_elemek.size() - kezd;
        for (int j = 0; j < hossz; ++j) {
            t.lanc_hatra_elott.push_back(vissza);
            if (j > 0 || kor) vissza += 1 + baltomb[t.lanc_ki[(std::size_t)t.lanc_elemek[(std::size_t)(kezd + (j + hossz - 1) % hossz)]]].size();
        }
        t.lanc_hatra_ara.push_back(vissza);
        t.lanc_kezd.push_back((int)t.lanc_elemek.size());
    };
    for (int c = 1; c < n; ++c)
        if (kov[(std::size_t)c] >= 0 && !utan[(std::size_t)c]) kovet(c, false);
    for (int c = 1; c < n; ++c)
        if (kov[(std::size_t)c] >= 0 && t.lanc[(std::size_t)c] < 0) kovet(c, true);
}

}  // namespace

void vetulet_rend_epit(vetulet_tar& t) {
    if (t.valtozas == fuggvaltozas && t.oszlopdb == ymax - 1) return;
    t.valtozas = fuggvaltozas;
    t.oszlopdb = ymax - 1;
    std::vector<std::pair<int, int>> bp, jp;
    t.baldb.assign((std::size_t)fuggszam, 0);
    std::vector<int> latott((std::size_t)ymax + 1, -1);
    for (int k = 0; k < fuggszam; ++k) {
        oldal x = baltomb[k];
        if (fuggoseg_kivul(x)) continue;
        for (int a : x)
            if (latott[(std::size_t)a] != k) {
                latott[(std::size_t)a] = k;
                bp.push_back({a, k});
                ++t.baldb[(std::size_t)k];
            }
        for (int a : jobbtomb[k])
            if (a >= 1 && latott[(std::size_t)a] != k) {
                latott[(std::size_t)a] = k;
                jp.push_back({a, k});
            }
    }
    csr(t.bkezd, t.bfugg, bp, ymax);
    csr(t.jkezd, t.jfugg, jp, ymax);
    t.attr_belyeg.assign((std::size_t)ymax + 1, 0);
    t.fugg_belyeg.assign((std::size_t)fuggszam, 0);
    t.fugg_hiany.assign((std::size_t)fuggszam, 0);
    t.helye.assign((std::size_t)ymax + 1, -1);
    t.fugg_hely.assign((std::size_t)fuggszam, -1);
    t.tuzelt.assign((std::size_t)fuggszam, 0);
    t.elert.assign((std::size_t)ymax + 1, 0);
    t.vissza.assign((std::size_t)ymax + 1, 0);
    t.helyett_kor.assign((std::size_t)fuggszam, 0);
    t.helyett.assign((std::size_t)fuggszam, -1);
    t.helyett_db.assign((std::size_t)fuggszam, 0);
    t.belyeg_kor = t.utan_kor = 0;
    t.sajatok.clear();
    rendez(t);
    lancok(t);
}

