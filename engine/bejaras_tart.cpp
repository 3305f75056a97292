// bejaras_tart: the Zs the walks keep, whole or by naming the kept Zs they took whole.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/bejaras_belso.h"

std::size_t bejaras_egeszben = SIZE_MAX;

void bejaras_tkor_uj(bejaras& b) {
    if (++b.tkor != 0) return;
    std::fill(b.tlatott.begin(), b.tlatott.end(), 0u);
    b.tkor = 1;
}

std::size_t bejaras_tartott_olvas(bejaras& b, int hol, const int*& eleje, const int*& vege) {
    std::size_t h = (std::size_t)hol;
    std::pair<std::size_t, std::size_t> nevei = bejaras_nevei(b, h);
    if (nevei.first == nevei.second) {
        eleje = b.tartott.data() + b.tkezdet[h];
        vege = b.tartott.data() + b.tkezdet[h + 1];
        return 0;
    }
    bejaras_tkor_uj(b);
    lista& ki = b.tlapos;
    ki.clear();
    b.tsorban.assign(1, hol);
    b.tlatott[h] = b.tkor;
    std::size_t ara = 0;
    for (std::size_t i = 0; i < b.tsorban.size(); ++i) {
        std::size_t g = (std::size_t)b.tsorban[i];
        ki.insert(ki.end(), b.tartott.begin() + (long)b.tkezdet[g], b.tartott.begin() + (long)b.tkezdet[g + 1]);
        nevei = bejaras_nevei(b, g);
        for (std::size_t r = nevei.first; r < nevei.second; ++r) {
            std::size_t q = (std::size_t)b.trefek[r];
            if (b.tlatott[q] == b.tkor) continue;
            b.tlatott[q] = b.tkor;
            b.tsorban.push_back((int)q);
        }
        ara += 1 + (b.tkezdet[g + 1] - b.tkezdet[g]) + (nevei.second - nevei.first);
    }
    ara += ki.size() * (std::size_t)std::log2((double)ki.size() + 2);
    std::sort(ki.begin(), ki.end());
    ki.erase(std::unique(ki.begin(), ki.end()), ki.end());
    eleje = ki.data();
    vege = ki.data() + ki.size();
    return ara;
}

void bejaras_tart(bejaras& b, int x, bool vege) {
    if (x < 1) return;
    std::size_t eleje = b.tartott.size(), refek = b.trefek.size();
    // Half the room holds Zs whole; the rest, those that name the kept Zs they took whole, so that
    // Zs that hold one another, as along a chain, keep their size.
    if (eleje + refek + b.z.size() <= std::min(b.tkorlat / 2, bejaras_egeszben)) {
        b.tartott.insert(b.tartott.end(), b.z.begin(), b.z.end());
    } else {
        // Too large to keep whole: its own entries, and the kept Zs it took whole, by name. The
        // first time, the walks begin to note which kept Z gave each attribute: this Z is then
        // its own entries alone.
        if (b.tnevvel == SIZE_MAX) {
            b.tnevvel = b.tkezdet.size() - 1;
            b.trkezdet.assign(1, 0);
            b.tlatott.assign(b.tnevvel, 0);
            b.tolvett.assign(b.zhely.size(), -1);
            b.munka += b.tnevvel + b.zhely.size();
        }
        bejaras_tkor_uj(b);
        for (int y : b.z) {
            int t = y >= 1 ? b.tolvett[(std::size_t)y] : -1;
            if (t < 0) {
                b.tartott.push_back(y);
            } else if (b.tlatott[(std::size_t)t] != b.tkor) {
                b.tlatott[(std::size_t)t] = b.tkor;
                b.trefek.push_back(t);
            }
        }
        if (b.tartott.size() + b.trefek.size() > b.tkorlat) {
            b.tartott.resize(eleje);
            b.trefek.resize(refek);
            b.munka += b.z.size();
            return;
        }
    }
    b.tvege.push_back(vege);
    b.thol[(std::size_t)x] = (int)b.tkezdet.size() - 1;
    std::sort(b.tartott.begin() + (long)eleje, b.tartott.end());
    b.tkezdet.push_back(b.tartott.size());
    if (b.tnevvel != SIZE_MAX) {
        b.trkezdet.push_back(b.trefek.size());
        b.tmeret.push_back(b.z.size());
        b.tlatott.push_back(0);
    }
    b.munka += b.z.size();
}
