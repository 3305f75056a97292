// reszek: the strongly connected parts of a graph given by its arcs, by Tarjan's method without
// recursion.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// Writes into resz the part of every node 0..n-1 reached from the nodes elso..vege-1: parts are
// numbered as they are found, so a node leads only to nodes whose part is numbered no higher;
// nodes not reached stay -1. kovetkezo(v, i, w) puts in w the i-th node that v leads to (w < 0:
// none there) and returns false past the last. Returns how many parts there are.
template <class Kovetkezo>
int reszek_keres(int n, int elso, int vege, std::vector<int>& resz, Kovetkezo&& kovetkezo) {
    std::vector<int> sorszam((std::size_t)n, -1), legkisebb((std::size_t)n, 0), verem, ut;
    std::vector<std::size_t> hol((std::size_t)n, 0);
    resz.assign((std::size_t)n, -1);
    int szamlalo = 0, db = 0;
    for (int s = elso; s < vege; ++s) {
        if (sorszam[(std::size_t)s] >= 0) continue;
        ut.push_back(s);
        sorszam[(std::size_t)s] = legkisebb[(std::size_t)s] = szamlalo++;
        verem.push_back(s);
        while (!ut.empty()) {
            int v = ut.back(), w = -1;
            if (kovetkezo(v, hol[(std::size_t)v]++, w)) {
                if (w < 0) continue;
                if (sorszam[(std::size_t)w] < 0) {
                    sorszam[(std::size_t)w] = legkisebb[(std::size_t)w] = szamlalo++;
                    verem.push_back(w);
                    ut.push_back(w);
                } else if (resz[(std::size_t)w] < 0) {
                    legkisebb[(std::size_t)v] = std::min(legkisebb[(std::size_t)v], sorszam[(std::size_t)w]);
                }
                continue;
            }
            ut.pop_back();
            if (!ut.empty()) legkisebb[(std::size_t)ut.back()] = std::min(legkisebb[(std::size_t)ut.back()], legkisebb[(std::size_t)v]);
            if (legkisebb[(std::size_t)v] != sorszam[(std::size_t)v]) continue;
            for (int x = -1; x != v;) {
                x = verem.back();
                verem.pop_back();
                resz[(std::size_t)x] = db;
            }
            ++db;
        }
    }
    return db;
}
