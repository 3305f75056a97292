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

// The dependencies of h that share their left side with another, a group for each side: group g's
// are tagok[kezdet[g] .. kezdet[g + 1]), in order; csoport[d] is d's group (-1: its left side is
// its own).
struct bal_csoportok {
    std::vector<int> csoport;
    std::vector<std::size_t> tagok, kezdet{0};
};

bal_csoportok bal_szerint(helyi& h) {
    std::size_t nd = h.jobb.size();
    std::vector<std::size_t> sorrend(nd);
    for (std::size_t d = 0; d < nd; ++d) sorrend[d] = d;
    std::stable_sort(sorrend.begin(), sorrend.end(), [&](std::size_t p, std::size_t q) {
        oldal x = h.bal[(int)p], y = h.bal[(int)q];
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
    });
    bal_csoportok cs{std::vector<int>(nd, -1), {}, {0}};
    for (std::size_t i = 1; i < nd; ++i) {
        h.munka += h.bal[(int)sorrend[i]].size();
        if (!helyi_egyforma(h, sorrend[i], sorrend[i - 1])) continue;
        if (cs.csoport[sorrend[i - 1]] < 0) {
            cs.csoport[sorrend[i - 1]] = (int)cs.kezdet.size() - 1;
            cs.tagok.push_back(sorrend[i - 1]);
            cs.kezdet.push_back(cs.tagok.size());
        }
        cs.csoport[sorrend[i]] = cs.csoport[sorrend[i - 1]];
        cs.tagok.push_back(sorrend[i]);
        ++cs.kezdet.back();
    }
    return cs;
}

// Marks in lehet those of the dependencies tagok[eleje .. vege), whose left side x is, that the
// others could imply: the closure of x fires another that gives the same attribute. Dropping
// dependencies only makes a closure smaller, so one that this closure, taken under the
// dependencies as they stand, leaves alone is implied by no others later either. The closure is
// taken only as far as a few steps for each of them, as each one's own may stop at once; past
// that all of them take their own.
void lehet_jelol(helyi& h, oldal x, const std::size_t* eleje, const std::size_t* vege, std::vector<char>& lehet, std::vector<int>& adott) {
    std::vector<int> ki;
    std::uint64_t elotte = h.munka, legfeljebb = 4 * (std::uint64_t)(vege - eleje) * (x.size() + 1);
    helyi_lezar(h, x, ki, -1, -1, legfeljebb);
    if (h.munka - elotte >= legfeljebb) return;
    // A dependency fired is counted at the first entry of its left side.
    auto gyujt = [&](int jel) {
        for (int a : ki)
            for (int p = h.hkezd[(std::size_t)a]; p < h.hkezd[(std::size_t)a + 1]; ++p) {
                int e = h.hasznal[(std::size_t)p];
                ++h.munka;
                if (*h.bal[e].begin() == a && h.belyeg[(std::size_t)e] == h.kor && h.hiany[(std::size_t)e] == 0 &&
                    !h.elhagyva[(std::size_t)e])
                    adott[(std::size_t)h.jobb[(std::size_t)e]] += jel;
            }
    };
    gyujt(1);
    for (const std::size_t* d = eleje; d < vege; ++d) lehet[*d] = adott[(std::size_t)h.jobb[*d]] >= 2;
    gyujt(-1);
}

// Below this many dependencies, each one's own closure costs too little to share.
constexpr std::size_t csoport_legalabb = 64;

// Drops from h, while dontott, every dependency that the others imply. Returns false when it
// stopped at the budget or did not start: each one dropped so far is implied by those kept, so
// they stay equivalent.
bool elhagy(helyi& h, bool dontott, std::vector<fedes_lepes>* naplo) {
    std::size_t nd = h.jobb.size();
    std::vector<int> ki;
    // Only a dependency whose right attribute some other one gives can be implied by the others.
    std::vector<int> adja = adok(h);
    // Those of one left side share a closure that tells which of them need one of their own.
    bal_csoportok cs = dontott && nd >= csoport_legalabb ? bal_szerint(h) : bal_csoportok{};
    bool csoportban = !cs.tagok.empty();
    std::vector<int> adott(csoportban ? (std::size_t)h.u : 0, 0);
    std::vector<char> lehet(csoportban ? nd : 0, 1), kesz(cs.kezdet.size() - 1, 0);
    for (std::size_t d = 0; d < nd && dontott; ++d) {
        if (adja[(std::size_t)h.jobb[d]] < 2) continue;
        if (helyi_tullep(h)) {
            dontott = false;
            break;
        }
        if (int g = csoportban ? cs.csoport[d] : -1; g >= 0 && !kesz[(std::size_t)g]) {
            kesz[(std::size_t)g] = 1;
            lehet_jelol(h, h.bal[(int)d], cs.tagok.data() + cs.kezdet[(std::size_t)g], cs.tagok.data() + cs.kezdet[(std::size_t)g + 1], lehet, adott);
        }
        if (csoportban && !lehet[d]) continue;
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
