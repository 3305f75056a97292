// fedes: a minimal cover, made from the dependencies in place.

#include "engine/fedes.h"

#include <algorithm>

void fedes_minimal(helyi& h, bool balra) {
    std::size_t nd = h.bal.size();
    std::vector<int> ki;
    halmaz x;
    if (balra) {
        // Each left side is made minimal under the dependencies as they were, which the new ones
        // are equivalent to, so that the index stays as it is until all are done.
        std::vector<halmaz> ujbal;
        std::vector<std::size_t> melyik;
        for (std::size_t d = 0; d < nd; ++d) {
            if (h.bal[d].size() < 2) continue;
            halmaz y = h.bal[d];
            for (std::size_t i = 0; y.size() > 1 && i < y.size();) {
                x = y;
                x.erase(x.begin() + (long)i);
                helyi_lezar(h, x, ki, -1, h.jobb[d]);
                if (helyi_benne(h, h.jobb[d])) y.swap(x);
                else ++i;
            }
            if (y.size() < h.bal[d].size()) {
                ujbal.push_back(std::move(y));
                melyik.push_back(d);
            }
        }
        for (std::size_t i = 0; i < melyik.size(); ++i) h.bal[melyik[i]] = std::move(ujbal[i]);
        if (!melyik.empty()) {
            helyi_index(h);
            // Two dependencies made the same: the later one goes.
            std::vector<std::size_t> sorrend(nd);
            for (std::size_t d = 0; d < nd; ++d) sorrend[d] = d;
            std::stable_sort(sorrend.begin(), sorrend.end(), [&](std::size_t p, std::size_t q) {
                return h.jobb[p] != h.jobb[q] ? h.jobb[p] < h.jobb[q] : h.bal[p] < h.bal[q];
            });
            for (std::size_t i = 1; i < nd; ++i)
                if (h.jobb[sorrend[i]] == h.jobb[sorrend[i - 1]] && h.bal[sorrend[i]] == h.bal[sorrend[i - 1]])
                    h.elhagyva[sorrend[i]] = 1;
        }
    }
    // Only a dependency whose right attribute some other one gives can be implied by the others.
    std::vector<int> adja((std::size_t)h.u, 0);
    for (std::size_t d = 0; d < nd; ++d)
        if (!h.elhagyva[d]) ++adja[(std::size_t)h.jobb[d]];
    for (std::size_t d = 0; d < nd; ++d) {
        if (h.elhagyva[d] || adja[(std::size_t)h.jobb[d]] < 2) continue;
        helyi_lezar(h, h.bal[d], ki, (int)d, h.jobb[d]);
        if (!helyi_benne(h, h.jobb[d])) continue;
        h.elhagyva[d] = 1;
        --adja[(std::size_t)h.jobb[d]];
    }
    std::size_t j = 0;
    for (std::size_t d = 0; d < nd; ++d)
        if (!h.elhagyva[d]) {
            if (j != d) {
                h.bal[j] = std::move(h.bal[d]);
                h.jobb[j] = h.jobb[d];
            }
            ++j;
        }
    h.bal.resize(j);
    h.jobb.resize(j);
    helyi_index(h);
}
