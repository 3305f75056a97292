// fedes: a minimal cover, made from the dependencies in place.

#include "engine/fedes.h"

#include <algorithm>

bool fedes_minimal(helyi& h, bool balra) {
    helyi_keret(h);
    bool dontott = true;  // every step was taken within the budget
    std::size_t nd = h.jobb.size();
    std::vector<int> ki;
    halmaz x;
    std::vector<int> adja((std::size_t)h.u, 0);
    for (std::size_t d = 0; d < nd; ++d) ++adja[(std::size_t)h.jobb[d]];
    if (balra) {
        // Each left side is made minimal under the dependencies as they were, which the new ones
        // are equivalent to, so that the index stays as it is until all are done.
        std::vector<halmaz> ujbal;
        std::vector<std::size_t> melyik;
        for (std::size_t d = 0; d < nd && dontott; ++d) {
            if (h.bal[(int)d].size() < 2) continue;
            halmaz y = h.bal[(int)d];
            h.munka += y.size();
            for (std::size_t i = 0; y.size() > 1 && i < y.size();) {
                // Stopped here, the left sides made smaller so far still give an equivalent set.
                if (helyi_tullep(h)) {
                    dontott = false;
                    break;
                }
                // When no other dependency gives the right attribute, this one must fire without
                // y[i], so y[i] must be given: one that no dependency gives stays.
                if (adja[(std::size_t)h.jobb[d]] == 1 && adja[(std::size_t)y[i]] == 0) {
                    ++i;
                    continue;
                }
                x = y;
                x.erase(x.begin() + (long)i);
                h.munka += x.size();
                helyi_lezar(h, x, ki, -1, h.jobb[d]);
                if (helyi_benne(h, h.jobb[d])) y.swap(x);
                else ++i;
            }
            if (y.size() < h.bal[(int)d].size()) {
                ujbal.push_back(std::move(y));
                melyik.push_back(d);
            }
        }
        if (!melyik.empty()) {
            std::vector<int> hol(nd, -1);
            for (std::size_t i = 0; i < melyik.size(); ++i) hol[melyik[i]] = (int)i;
            std::vector<char> mind(nd, 1);
            helyi_megtart(h, mind, [&](std::size_t d) {
                return hol[d] < 0 ? h.bal[(int)d] : oldal{ujbal[(std::size_t)hol[d]].data(), ujbal[(std::size_t)hol[d]].data() + ujbal[(std::size_t)hol[d]].size()};
            });
            // Two dependencies made the same: the later one goes.
            helyi_egyszer(h);
            helyi_index(h);
            nd = h.jobb.size();
        }
    }
    // Only a dependency whose right attribute some other one gives can be implied by the others.
    adja.assign((std::size_t)h.u, 0);
    for (std::size_t d = 0; d < nd; ++d) ++adja[(std::size_t)h.jobb[d]];
    for (std::size_t d = 0; d < nd && dontott; ++d) {
        if (adja[(std::size_t)h.jobb[d]] < 2) continue;
        // Each one dropped so far is implied by those kept, so they stay equivalent.
        if (helyi_tullep(h)) {
            dontott = false;
            break;
        }
        helyi_lezar(h, h.bal[(int)d], ki, (int)d, h.jobb[d]);
        if (!helyi_benne(h, h.jobb[d])) continue;
        h.elhagyva[d] = 1;
        --adja[(std::size_t)h.jobb[d]];
    }
    std::vector<char> marad(nd);
    for (std::size_t d = 0; d < nd; ++d) marad[d] = !h.elhagyva[d];
    helyi_megtart(h, marad, [&](std::size_t d) { return h.bal[(int)d]; });
    helyi_index(h);
    return dontott;
}
