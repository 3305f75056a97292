// fedes: a minimal cover, made from the dependencies in place.

#include "engine/fedes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/reszek.h"
#include "engine/terkep.h"

namespace {

// Returns how many dependencies of h give each attribute.
std::vector<int> adok(const helyi& h) {
    std::vector<int> adja((std::size_t)h.u, 0);
    for (std::size_t d = 0; d < h.jobb.size(); ++d) ++adja[(std::size_t)h.jobb[d]];
    return adja;
}

// What can fire in a closure of h: an attribute that no dependency gives is in a closure only when
// its start holds it, so a dependency fires only from a start that holds every such attribute of
// its left side, its rest. Each dependency with a rest watches the attribute of it that the fewest
// rests hold; those giving attribute c are sorted by what they watch, those whose rest is empty
// first. It is built when first asked, at a few steps for each entry of the dependencies, and
// only when the budget has room for that.
struct tuzelhet {
    std::vector<int> kezd;           // the dependencies giving c: sorban[kezd[c] .. kezd[c + 1])
    std::vector<int> sorban;
    std::vector<int> figyel;         // figyel[d]: the attribute d watches; -1: its rest is empty
    const std::vector<int>* adja = nullptr;  // adja[a]: the dependencies giving a; null: not built
    bool probalt = false;                    // building it was tried
};

// Builds t for h's dependencies as they stand, unless that would pass h's budget: t is then left
// empty, and every closure is taken.
void tuzelhet_epit(helyi& h, const std::vector<int>& adja, tuzelhet& t) {
    std::size_t u = (std::size_t)h.u, nd = h.jobb.size();
    std::uint64_t ara = 3 * (h.bal.elemek.size() + nd + u + 1);
    if (h.munka + ara > h.keret) return;
    h.munka += ara;
    t.adja = &adja;
    t.figyel.assign(nd, -1);
    std::vector<int> hanyban(u, 0);
    for (int a : h.bal.elemek) hanyban[(std::size_t)a] += adja[(std::size_t)a] == 0;
    for (std::size_t d = 0; d < nd; ++d)
        for (int a : h.bal[(int)d])
            if (adja[(std::size_t)a] == 0 && (t.figyel[d] < 0 || hanyban[(std::size_t)a] < hanyban[(std::size_t)t.figyel[d]])) t.figyel[d] = a;
    // By what each watches, then by the attribute each gives: each one's list stays in the first order.
    std::vector<int> fkezd(u + 2, 0), elso(nd);
    for (std::size_t d = 0; d < nd; ++d) ++fkezd[(std::size_t)(t.figyel[d] + 2)];
    for (std::size_t a = 0; a + 1 < fkezd.size(); ++a) fkezd[a + 1] += fkezd[a];
    for (std::size_t d = 0; d < nd; ++d) elso[(std::size_t)fkezd[(std::size_t)(t.figyel[d] + 1)]++] = (int)d;
    t.kezd.assign(u + 1, 0);
    for (std::size_t d = 0; d < nd; ++d) ++t.kezd[(std::size_t)h.jobb[d] + 1];
    for (std::size_t c = 0; c < u; ++c) t.kezd[c + 1] += t.kezd[c];
    t.sorban.resize(nd);
    std::vector<int> hova(t.kezd.begin(), t.kezd.end() - 1);
    for (int d : elso) t.sorban[(std::size_t)hova[(std::size_t)h.jobb[(std::size_t)d]]++] = d;
}

// Returns false when no dependency but kihagy (-1: none) that gives cel can fire in a closure of
// z less its entry kiveve (-1: none), z increasing: that closure then lacks cel. Returns true when
// one may, or when finding out would cost more than a few steps for each entry of z. Builds t,
// for adja, when first asked.
bool tuzelhet_e(helyi& h, tuzelhet& t, const std::vector<int>& adja, oldal z, long kiveve, int cel, int kihagy) {
    if (!t.probalt) {
        t.probalt = true;
        tuzelhet_epit(h, adja, t);
    }
    if (!t.adja) return true;
    const int* eleje = t.sorban.data() + t.kezd[(std::size_t)cel];
    const int* vege = t.sorban.data() + t.kezd[(std::size_t)cel + 1];
    auto figyelo = [&](int d, int a) { return t.figyel[(std::size_t)d] < a; };
    // Those that nothing stops: any but kihagy.
    const int* szabadok = std::lower_bound(eleje, vege, 0, figyelo);
    h.munka += 2;
    if (szabadok - eleje > (kihagy >= 0 && t.figyel[(std::size_t)kihagy] < 0 && h.jobb[(std::size_t)kihagy] == cel)) return true;
    auto benne = [&](int a) {
        const int* p = std::lower_bound(z.begin(), z.end(), a);
        return p != z.end() && *p == a && p - z.begin() != kiveve;
    };
    std::uint64_t keret = 4 * ((std::uint64_t)z.size() + 16);
    for (long i = 0; i < (long)z.size(); ++i) {
        if (i == kiveve) continue;
        int a = z.begin()[i];
        h.munka += 1 + (std::uint64_t)std::log2((double)(vege - szabadok) + 2);
        for (const int* p = std::lower_bound(szabadok, vege, a, figyelo); p < vege && t.figyel[(std::size_t)*p] == a; ++p) {
            int d = *p;
            ++h.munka;
            if (keret-- == 0) return true;
            if (d == kihagy) continue;
            bool mind = true;
            for (int b : h.bal[d]) {
                ++h.munka;
                if ((*t.adja)[(std::size_t)b] == 0 && !benne(b)) {
                    mind = false;
                    break;
                }
            }
            if (mind) return true;
        }
    }
    return false;
}

// Makes each left side of h minimal, under the dependencies as they were, which the new ones are
// equivalent to, so that the index stays as it is until all are done. Returns false when it
// stopped at the budget, the sides made smaller so far in place.
bool balt_szukit(helyi& h, std::vector<fedes_lepes>* naplo) {
    bool dontott = true;
    std::size_t nd = h.jobb.size();
    std::vector<int> adja = adok(h);
    tuzelhet t;
    std::vector<halmaz> ujbal;
    std::vector<std::size_t> melyik;
    for (std::size_t d = 0; d < nd && dontott; ++d) {
        if (h.bal[(int)d].size() < 2) continue;
        halmaz y = h.bal[(int)d];
        h.munka += y.size();
        // When no other dependency gives the right attribute, this one must fire without y[i],
        // so y[i] must be given: one that no dependency gives stays. Stopped at the budget, the
        // left sides made smaller so far still give an equivalent set.
        // Nor is a closure taken that no dependency giving the right attribute can fire in.
        dontott = helyi_szukit(h, y, h.jobb[d], 1, true, [&](const halmaz& z, std::size_t i) {
            return (adja[(std::size_t)h.jobb[d]] == 1 && adja[(std::size_t)z[i]] == 0) ||
                   !tuzelhet_e(h, t, adja, oldal{z.data(), z.data() + z.size()}, (long)i, h.jobb[d], -1);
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

// The dependencies of one left side that give the same attribute, twins: iker[d], d's class, -1
// for none; ikrek[c], how many of class c are kept. A dependency whose twin is kept is implied by it.
void ikreket_keres(helyi& h, const bal_csoportok& cs, std::vector<int>& iker, std::vector<int>& ikrek) {
    iker.assign(h.jobb.size(), -1);
    std::vector<std::size_t> tagok;
    for (std::size_t g = 0; g + 1 < cs.kezdet.size(); ++g) {
        tagok.assign(cs.tagok.begin() + (long)cs.kezdet[g], cs.tagok.begin() + (long)cs.kezdet[g + 1]);
        std::sort(tagok.begin(), tagok.end(),
                  [&](std::size_t p, std::size_t q) { return std::make_pair(h.jobb[p], p) < std::make_pair(h.jobb[q], q); });
        h.munka += 2 * tagok.size();
        for (std::size_t i = 0, j; i < tagok.size(); i = j) {
            for (j = i + 1; j < tagok.size() && h.jobb[tagok[j]] == h.jobb[tagok[i]];) ++j;
            if (j - i < 2) continue;
            for (std::size_t q = i; q < j; ++q) iker[tagok[q]] = (int)ikrek.size();
            ikrek.push_back((int)(j - i));
        }
    }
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

// What the walks that drop dependencies have shown: t is in the closure of attribute y. The
// dependencies kept stay equivalent to the first ones, so a closure of one attribute is the same
// throughout. A walk for d that meets y with t = d's right attribute known may stop there when y
// leads to no part that some left attribute of d is in: d then never fires in y's closure, which
// is y's closure without d too. The parts are those of the arcs from each left attribute to its
// dependency's right one, built when the first fact is known, and only when the budget has room.
struct ismert {
    terkep tenyek;           // key (y, t): t is in y's closure
    std::vector<int> resz;   // every attribute's part: an attribute leads only to parts numbered no higher
    bool probalt = false;    // building the parts was tried
};

// The key of the fact (y, t); a terkep's keys are 2 and up.
std::uint64_t teny(int y, int t) { return 2 + ((std::uint64_t)(std::uint32_t)y << 32 | (std::uint32_t)t); }

// Builds i's parts for h's dependencies as they stand, unless that would pass h's budget.
void ismert_epit(helyi& h, ismert& i) {
    std::uint64_t ara = 2 * (h.bal.elemek.size() + (std::size_t)h.u + 1);
    if (h.munka + ara > h.keret) return;
    h.munka += ara;
    reszek_keres(h.u, 0, h.u, i.resz, [&](int a, std::size_t j, int& w) {
        if (j >= (std::size_t)(h.hkezd[(std::size_t)a + 1] - h.hkezd[(std::size_t)a])) return false;
        w = h.jobb[(std::size_t)h.hasznal[(std::size_t)h.hkezd[(std::size_t)a] + j]];
        return true;
    });
}

// Returns whether what i knows shows that the closure of d's left side without d, which holds y,
// holds d's right attribute; felso is the highest part of d's left attributes once looked up
// (-1 before).
bool ismert_e(helyi& h, ismert& i, std::size_t d, int y, int& felso) {
    if (i.tenyek.db == 0) return false;
    if (!i.probalt) {
        i.probalt = true;
        ismert_epit(h, i);
    }
    if (i.resz.empty()) return false;
    if (felso < 0) {
        for (int a : h.bal[(int)d]) felso = std::max(felso, i.resz[(std::size_t)a]);
        h.munka += h.bal[(int)d].size();
    }
    ++h.munka;
    return i.resz[(std::size_t)y] < felso && terkep_olvas(i.tenyek, teny(y, h.jobb[d])) >= 0;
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
    tuzelhet t;
    ismert tudott;
    // Those of one left side share a closure that tells which of them need one of their own.
    bal_csoportok cs = dontott && nd >= csoport_legalabb ? bal_szerint(h) : bal_csoportok{};
    bool csoportban = !cs.tagok.empty();
    std::vector<int> adott(csoportban ? (std::size_t)h.u : 0, 0);
    std::vector<char> lehet(csoportban ? nd : 0, 1), kesz(cs.kezdet.size() - 1, 0);
    std::vector<int> iker, ikrek;
    if (csoportban) ikreket_keres(h, cs, iker, ikrek);
    // d is dropped, implied by those kept.
    auto elhagyja = [&](std::size_t d) {
        if (h.bal[(int)d].size() == 1) terkep_hely(tudott.tenyek, teny(*h.bal[(int)d].begin(), h.jobb[d]), 0);
        h.elhagyva[d] = 1;
        if (naplo) naplo->push_back({h.bal[(int)d], h.jobb[d], {}, false, {}});
        --adja[(std::size_t)h.jobb[d]];
        if (csoportban && iker[d] >= 0) --ikrek[(std::size_t)iker[d]];
    };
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
        // A twin kept gives what d gives from the same left side: no closure needs to show it.
        if (csoportban && iker[d] >= 0 && ikrek[(std::size_t)iker[d]] >= 2) {
            ++h.munka;
            elhagyja(d);
            continue;
        }
        if (!tuzelhet_e(h, t, adja, h.bal[(int)d], -1, h.jobb[d], (int)d)) continue;
        int felso = -1;
        helyi_lezar_rovid(h, h.bal[(int)d], ki, (int)d, h.jobb[d], UINT64_MAX, [&](int y) { return ismert_e(h, tudott, d, y, felso); });
        if (!helyi_benne(h, h.jobb[d])) continue;
        elhagyja(d);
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
