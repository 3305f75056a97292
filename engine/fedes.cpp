// fedes: a minimal cover, made from the dependencies in place.

#include "engine/fedes.h"

#include <algorithm>
#include <iterator>

namespace {

// Returns how many dependencies of h give each attribute.
std::vector<int> adok(const helyi& h) {
    std::vector<int> adja((std::size_t)h.u, 0);
    for (std::size_t d = 0; d < h.jobb.size(); ++d) ++adja[(std::size_t)h.jobb[d]];
    return adja;
}

// Makes each left side of h minimal, under the dependencies as they were, which the new ones are
// equivalent to, so that the index stays as it is until all are done. Returns false when it
// stopped at the budget, the sides made smaller so far in place.
bool balt_szukit(helyi& h, std::vector<fedes_lepes>* naplo) {
    bool dontott = true;
    std::size_t nd = h.jobb.size();
    std::vector<int> adja = adok(h);
    std::vector<halmaz> ujbal;
    std::vector<std::size_t> melyik;
    for (std::size_t d = 0; d < nd && dontott; ++d) {
        if (h.bal[(int)d].size() < 2) continue;
        halmaz y = h.bal[(int)d];
        h.munka += y.size();
        // When no other dependency gives the right attribute, this one must fire without y[i],
        // so y[i] must be given: one that no dependency gives stays. Stopped at the budget, the
        // left sides made smaller so far still give an equivalent set.
        dontott = helyi_szukit(h, y, h.jobb[d], 1, true, [&](const halmaz& z, std::size_t i) {
            return adja[(std::size_t)h.jobb[d]] == 1 && adja[(std::size_t)z[i]] == 0;
        });
        if (y.size() < h.bal[(int)d].size()) {
            if (naplo) {
                fedes_lepes l{h.bal[(int)d], h.jobb[d], {}, false, {}};
                std::set_difference(l.bal.begin(), l.bal.end(), y.begin(), y.end(), std::back_inserter(l.elhagyott));
                naplo->push_back(std::move(l));
            }
            ujbal.push_back(std::move(y));
            melyik.push_back(d);
        }
    }
    if (melyik.empty()) return dontott;
    std::vector<int> hol(nd, -1);
    for (std::size_t i = 0; i < melyik.size(); ++i) hol[melyik[i]] = (int)i;
    helyi regi;
    if (naplo) regi.bal = h.bal;
    std::vector<char> mind(nd, 1);
    helyi_megtart(h, mind, [&](std::size_t d) {
        return hol[d] < 0 ? h.bal[(int)d] : oldal{ujbal[(std::size_t)hol[d]].data(), ujbal[(std::size_t)hol[d]].data() + ujbal[(std::size_t)hol[d]].size()};
    });
    // Two dependencies made the same: the later one goes.
    std::vector<std::size_t> ujra;
    helyi uj;
    if (naplo) uj.bal = h.bal, uj.jobb = h.jobb;
    helyi_egyszer(h, naplo ? &ujra : nullptr);
    for (std::size_t d : ujra) naplo->push_back({uj.bal[(int)d], uj.jobb[d], {}, true, regi.bal[(int)d]});
    helyi_index(h);
    return dontott;
}

// Drops from h, while dontott, every dependency that the others imply. Returns false when it
// stopped at the budget or did not start: each one dropped so far is implied by those kept, so
// they stay equivalent.
bool elhagy(helyi& h, bool dontott, std::vector<fedes_lepes>* naplo) {
    std::size_t nd = h.jobb.size();
    std::vector<int> ki;
    // Only a dependency whose right attribute some other one gives can be implied by the others.
    std::vector<int> adja = adok(h);
    for (std::size_t d = 0; d < nd && dontott; ++d) {
        if (adja[(std::size_t)h.jobb[d]] < 2) continue;
        if (helyi_tullep(h)) {
            dontott = false;
            break;
        }
        helyi_lezar(h, h.bal[(int)d], ki, (int)d, h.jobb[d]);
        if (!helyi_benne(h, h.jobb[d])) continue;
        h.elhagyva[d] = 1;
        if (naplo) naplo->push_back({h.bal[(int)d], h.jobb[d], {}, false, {}});
        --adja[(std::size_t)h.jobb[d]];
    }
    std::vector<char> marad(nd);
    for (std::size_t d = 0; d < nd; ++d) marad[d] = !h.elhagyva[d];
    helyi_megtart(h, marad, [&](std::size_t d) { return h.bal[(int)d]; });
    helyi_index(h);
    return dontott;
}

}  // namespace

bool fedes_minimal(helyi& h, bool balra, std::uint64_t lezarasok, std::vector<fedes_lepes>* naplo) {
    helyi_keret(h, lezarasok);
    return elhagy(h, !balra || balt_szukit(h, naplo), naplo);
}

std::uint64_t fedes_eleg(const helyi& h) { return 2 * (h.bal.elemek.size() + h.jobb.size() + 2); }
