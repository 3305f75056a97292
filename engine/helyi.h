// helyi: a schema on its own attributes 0..k-1 (with the others its closures pass through, up to
// u-1) with dependencies of one right attribute each, and the closures that its keys and normal
// forms are found by, their work counted.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/oldal.h"

// A set of local attributes, increasing.
using halmaz = std::vector<int>;

// The budget of one question about one schema: the work of this many closures of all its
// dependencies. Past it the answer is "not decided".
constexpr std::uint64_t helyi_keret_lezarasok = 4096;

struct helyi {
    int k = 0;                      // the schema's own attributes: 0..k-1
    int u = 0;                      // with the others that its closures pass through: 0..u-1
    std::vector<int> oszlop;        // oszlop[a]: local attribute a's column in the table
    oldalak bal;                    // dependency d is bal[d] -> jobb[d]; bal[d], increasing, never holds jobb[d]
    std::vector<int> jobb;
    std::vector<char> elhagyva;     // elhagyva[d]: dependency d is dropped, and no closure uses it
    std::vector<int> hkezd;         // the dependencies whose left side holds a: hasznal[hkezd[a] .. hkezd[a + 1])
    std::vector<int> hasznal;
    std::vector<int> hiany;         // closure scratch: hiany[d], the left entries of d not yet in, when belyeg[d] == kor
    std::vector<unsigned> belyeg;
    std::vector<unsigned> bent;     // bent[a] == kor: a is in the last closure
    std::vector<int> lezart;        // the last closure of helyi_kulcsfelett
    unsigned kor = 0;
    std::uint64_t munka = 0;        // elementary steps so far (64 bits on every platform: the budget of a large schema passes 2^32)
    std::uint64_t keret = 0;        // munka past which a question is not decided
    std::uint64_t meret = 0;        // what one closure can cost at most: the attributes and the dependencies' entries
};

// Appends the dependency x -> a to h; x is increasing and does not hold a.
template <class L>
void helyi_fugg(helyi& h, const L& x, int a) {
    h.bal.elemek.insert(h.bal.elemek.end(), x.begin(), x.end());
    oldalak_befejez(h.bal);
    h.jobb.push_back(a);
}

// Keeps of h's dependencies those that marad holds, in order, with the left sides uj gives them
// (uj(d): the new left side of dependency d, any list); h's index is then to be built again.
template <class F>
void helyi_megtart(helyi& h, const std::vector<char>& marad, F&& uj) {
    oldalak bal;
    std::vector<int> jobb;
    for (std::size_t d = 0; d < h.jobb.size(); ++d) {
        if (!marad[d]) continue;
        const auto& x = uj(d);
        bal.elemek.insert(bal.elemek.end(), x.begin(), x.end());
        oldalak_befejez(bal);
        jobb.push_back(h.jobb[d]);
    }
    h.bal = std::move(bal);
    h.jobb = std::move(jobb);
}

// Returns whether the left sides of dependencies d and e are the same.
inline bool helyi_egyforma(const helyi& h, std::size_t d, std::size_t e) {
    oldal x = h.bal[(int)d], y = h.bal[(int)e];
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin());
}

// Drops every dependency of h that is one before it again, the same left side and right attribute.
// Returns whether it dropped any; h's index is then to be built again. With elhagyott, puts there
// the numbers the dropped ones had, increasing.
bool helyi_egyszer(helyi& h, std::vector<std::size_t>* elhagyott = nullptr);

// Builds h's index of left sides for its dependencies as they stand, and sets its budget afresh:
// helyi_keret_lezarasok closures of them.
void helyi_index(helyi& h);

// Gives h a new question's budget: lezarasok closures from where it stands.
inline void helyi_keret(helyi& h, std::uint64_t lezarasok = helyi_keret_lezarasok) { h.keret = h.munka + lezarasok * h.meret; }

// Writes into ki the closure of x under h's dependencies, leaving out dependency kihagy (-1:
// none), and returns how many of the schema's own attributes 0..k-1 it holds; with cel >= 0 it
// stops once cel is in, and once it has cost legfeljebb, the closure then a part of it. Marks the
// closure for helyi_benne until the next one. Costs the dependencies it passes, counted in munka.
int helyi_lezar(helyi& h, oldal x, std::vector<int>& ki, int kihagy = -1, int cel = -1, std::uint64_t legfeljebb = UINT64_MAX);
inline int helyi_lezar(helyi& h, const halmaz& x, std::vector<int>& ki, int kihagy = -1, int cel = -1) {
    return helyi_lezar(h, oldal{x.data(), x.data() + x.size()}, ki, kihagy, cel);
}

// helyi_lezar, and with cel >= 0 it stops, cel taken in, at an attribute a of the closure for
// which rovid(a) says that the closure holds cel.
template <class Rovid>
int helyi_lezar_rovid(helyi& h, oldal x, std::vector<int>& ki, int kihagy, int cel, std::uint64_t legfeljebb, Rovid&& rovid) {
    if (++h.kor == 0) {
        h.belyeg.assign(h.belyeg.size(), 0);
        h.bent.assign(h.bent.size(), 0);
        h.kor = 1;
    }
    const std::uint64_t elotte = h.munka;
    h.munka += 1 + x.size();
    ki.clear();
    int sajat = 0;
    auto vesz = [&](int a) {
        if (h.bent[(std::size_t)a] == h.kor) return;
        h.bent[(std::size_t)a] = h.kor;
        ki.push_back(a);
        if (a < h.k) ++sajat;
    };
    for (int a : x) vesz(a);
    for (std::size_t i = 0; i < ki.size(); ++i) {
        if ((cel >= 0 && h.bent[(std::size_t)cel] == h.kor) || h.munka - elotte >= legfeljebb) break;
        int a = ki[i];
        if (cel >= 0 && rovid(a)) {
            vesz(cel);
            break;
        }
        for (int p = h.hkezd[(std::size_t)a]; p < h.hkezd[(std::size_t)a + 1]; ++p) {
            int d = h.hasznal[(std::size_t)p];
            ++h.munka;
            if (d == kihagy || h.elhagyva[(std::size_t)d]) continue;
            if (h.belyeg[(std::size_t)d] != h.kor) {
                h.belyeg[(std::size_t)d] = h.kor;
                h.hiany[(std::size_t)d] = (int)h.bal[d].size();
            }
            if (--h.hiany[(std::size_t)d] == 0) vesz(h.jobb[(std::size_t)d]);
        }
    }
    return sajat;
}

// Returns whether a is in the last closure.
inline bool helyi_benne(const helyi& h, int a) { return h.bent[(std::size_t)a] == h.kor; }

// Returns whether x's closure holds every one of the schema's own attributes.
bool helyi_kulcsfelett(helyi& h, oldal x);
inline bool helyi_kulcsfelett(helyi& h, const halmaz& x) { return helyi_kulcsfelett(h, oldal{x.data(), x.data() + x.size()}); }

// Returns whether h has used up its budget.
inline bool helyi_tullep(const helyi& h) { return h.munka > h.keret; }

// Makes x minimal for cel: drops each of its attributes in order while the closure of the rest
// still holds cel (-1: the attribute dropped itself), but keeps those that marad(x, i) keeps,
// until only legalabb are left. With keretben it stops once h has used up its budget and returns
// false, x made as small as it got; the rest is equivalent still.
template <class Marad>
bool helyi_szukit(helyi& h, halmaz& x, int cel, std::size_t legalabb, bool keretben, Marad&& marad) {
    std::vector<int> ki;
    halmaz y;
    for (std::size_t i = 0; i < x.size() && x.size() > legalabb;) {
        if (keretben && helyi_tullep(h)) return false;
        if (marad(x, i)) {
            ++i;
            continue;
        }
        int c = cel < 0 ? x[i] : cel;
        y = x;
        y.erase(y.begin() + (long)i);
        h.munka += y.size();
        helyi_lezar(h, y, ki, -1, c);
        if (helyi_benne(h, c)) x.swap(y);
        else ++i;
    }
    return true;
}
