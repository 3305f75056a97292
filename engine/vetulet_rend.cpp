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
    t.belyeg_kor = t.utan_kor = 0;
    t.sajatok.clear();
    rendez(t);
}

